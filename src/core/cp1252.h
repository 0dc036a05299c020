#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rh::cp1252 {

// Windows-1252 bytes of a text; characters it cannot hold become "?".
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

// Lines joined with CR LF after each line (the form of every text file,
// listing and text blob the system writes).
QByteArray encodeLines(const QStringList& lines);
// Splits CR LF (or a lone LF) separated bytes into lines; a final line end
// does not make an extra empty line.
QStringList decodeLines(const QByteArray& bytes);

}  // namespace rh::cp1252

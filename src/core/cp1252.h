#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rh::cp1252 {

// Windows-1252 bytes of a text; characters it cannot hold become "?". The
// five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to U+0081 …
// and encode back to themselves, so every byte survives a round trip.
// encode() of `text` appended to `out` (a line added to a file's buffer
// without a text of its own).
void appendEncoded(QByteArray& out, QStringView text);
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

// Lines joined with CR LF after each line (the form of every text file,
// listing and text blob the system writes).
QByteArray encodeLines(const QStringList& lines);
// Splits bytes into lines ended by CR LF, a lone CR or a lone LF; a final
// line end does not make an extra empty line.
QStringList decodeLines(const QByteArray& bytes);

}  // namespace rh::cp1252

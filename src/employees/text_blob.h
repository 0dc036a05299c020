#pragma once
#include <QByteArray>
#include <QString>

namespace rh::text_blob {

// The bytes of a multi-line box's text: each line in Windows-1252 followed
// by CR LF; an empty box gives no bytes. Lines are separated by "\n".
QByteArray fromText(const QString& text);
// The text of stored bytes: lines end at CR LF, a lone CR or a lone LF; a
// final line end adds no empty line. Lines are joined with "\n".
QString toText(const QByteArray& bytes);

}  // namespace rh::text_blob

#pragma once
#include <QString>

class QFileDevice;

namespace rh {

// Why a file could not be opened, read or written, in the system's words
// ("não há espaço no disco", "permissão negada"): Qt and the C library
// describe failures in English ("No such file or directory", "Unknown
// error", "Filename refers to a directory"), and those texts never reach
// the user.
//
//   if (!f.open(QIODevice::ReadOnly))
//       *error = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, fileErrorText(f));
// `errorNumber` (errno read at once after the failing call) tells the reason
// when Qt has none of its own: a write the file-size limit (ulimit -f) cut
// short returns fewer bytes and no error.
QString fileErrorText(const QFileDevice& file, int errorNumber = 0);
// The same from the C library's error number (errno).
QString systemErrorText(int errorNumber);

}  // namespace rh

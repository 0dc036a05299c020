/*
 * Reads a Windows-1252 file, one line per row, in the single column LINHA. open must succeed
 * before next returns any rows.
 */
#include "report/text_line_row_source.h"

#include "core/cp1252.h"
#include "core/file_error.h"

namespace rh::report {

TextLineRowSource::TextLineRowSource(const QString& path) : file_(path) {}

bool TextLineRowSource::open(QString* error)
{
    if (file_.open(QIODevice::ReadOnly))
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(file_.fileName(), fileErrorText(file_));
    return false;
}

bool TextLineRowSource::next()
{
    // If open failed, next returns false straight away, so the report simply has no rows.
    if (!file_.isOpen() || file_.atEnd())
        return false;
    QByteArray bytes = file_.readLine();
    // '\n' is stripped first and then '\r', which handles both LF and CRLF endings.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line_ = cp1252::decode(bytes);
    return true;
}

}  // namespace rh::report

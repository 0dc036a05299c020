#include "employees/text_blob.h"

#include "core/cp1252.h"

#include <QStringList>

namespace rh::text_blob {

QByteArray fromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    return cp1252::encodeLines(text.split(u'\n'));
}

QString toText(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        lines << cp1252::decode(bytes.mid(start, end - start));
        if (end >= n)
            break;
        // CR LF is one line end; a lone CR or LF is one as well.
        start = end + ((bytes.at(end) == '\r' && end + 1 < n && bytes.at(end + 1) == '\n') ? 2 : 1);
    }
    return lines.join(u'\n');
}

}  // namespace rh::text_blob

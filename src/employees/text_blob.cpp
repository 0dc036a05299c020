/*
 * Converts multi-line text to and from stored Windows-1252 bytes, splitting and joining the lines
 * on "\n" around the cp1252 line helpers.
 */
#include "employees/text_blob.h"

#include "core/cp1252.h"

#include <QStringList>

namespace rh::text_blob {

QByteArray fromText(const QString& text)
{
    // An empty text would otherwise split into one empty line and be stored as a lone CR LF.
    if (text.isEmpty())
        return {};
    return cp1252::encodeLines(text.split(u'\n'));
}

QString toText(const QByteArray& bytes)
{
    return cp1252::decodeLines(bytes).join(u'\n');
}

}  // namespace rh::text_blob

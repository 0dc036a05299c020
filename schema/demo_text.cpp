/*
 * Turns UTF-16 literals into QString and formats amounts in cents as decimal text.
 */
#include "schema/demo_text.h"

namespace rh::demo {

QString u16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

QString money(qint64 cents)
{
    // Example: -5 cents gives sign "-", units 0 and "05", so "-0.05".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    cents = cents < 0 ? -cents : cents;
    return sign + QString::number(cents / 100) + u'.' + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace rh::demo

#include "report/formatters.h"

#include "core/money.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace rh::report {

namespace {

// "#,##0" with `decimals` decimals, half away from zero.
QString grouped(const Money& value, int decimals)
{
    const Money r = value.roundHalfUp(decimals);
    const std::int64_t a = r.raw() < 0 ? -r.raw() : r.raw();
    QString ints = QString::number(a / Money::kScale);
    for (qsizetype i = ints.size() - 3; i > 0; i -= 3)
        ints.insert(i, u',');
    QString s = (r.raw() < 0 ? QStringLiteral("-") : QString()) + ints;
    if (decimals > 0) {
        const QString frac = QStringLiteral("%1").arg(a % Money::kScale, 4, 10, QChar(u'0'));
        s += QLatin1Char('.') + frac.left(decimals);
    }
    return s;
}

}  // namespace

QString formatInteger(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return grouped(Money::fromVariant(v), 0);
}

QString formatMoney(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return grouped(Money::fromVariant(v), 2);
}

QString formatDate(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    QDate d;
    switch (v.typeId()) {
    case QMetaType::QDate:
        d = v.toDate();
        break;
    case QMetaType::QDateTime:
        d = v.toDateTime().date();
        break;
    default: {
        const QString t = v.toString().trimmed();
        if (t.isEmpty())
            return {};
        d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return t;
    }
    }
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Formatter decimalFormat(int decimals)
{
    decimals = std::clamp(decimals, 0, 4);
    return [decimals](const QVariant& v) -> QString {
        if (v.isNull() || !v.isValid())
            return {};
        return grouped(Money::fromVariant(v), decimals);
    };
}

}  // namespace rh::report

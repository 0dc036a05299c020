/*
 * Provides the messages and reversal checks for two-field ranges, where a blank or invalid bound
 * never counts as reversed.
 */
#include "core/range_check.h"

namespace rh {

QString reversedRangeMessage(RangeKind kind)
{
    switch (kind) {
    case RangeKind::Date: return QStringLiteral("Data final anterior à inicial");
    case RangeKind::Registration: return QStringLiteral("Registro final menor que o inicial");
    case RangeKind::CostCentre: return QStringLiteral("Centro de custo final menor que o inicial");
    case RangeKind::Name: return QStringLiteral("Nome final anterior ao inicial");
    case RangeKind::Pis: return QStringLiteral("Pis final menor que o inicial");
    case RangeKind::JobTitle: return QStringLiteral("Função final menor que a inicial");
    case RangeKind::Code: break;
    }
    // RangeKind::Code, and any value outside the listed enumerators, falls through to the code
    // message.
    return QStringLiteral("Código final menor que o inicial");
}

QString nameUpperBound(const QString& finalName)
{
    const QString name = finalName.trimmed();
    if (name.isEmpty())
        return {};
    // For example, "MAR" becomes "MAR" followed by 37 Z's. A final name longer than 40 characters
    // is cut to 40.
    return QString(name + QString(kNameWidth, u'Z')).left(kNameWidth);
}

bool isReversed(const QDate& from, const QDate& to)
{
    return from.isValid() && to.isValid() && to < from;
}

bool isReversed(const QString& fromText, const QString& toText, RangeKind kind)
{
    const QString from = fromText.trimmed(), to = toText.trimmed();
    if (from.isEmpty() || to.isEmpty())
        return false;
    // For names the padded bound is what gets compared. So "MARIA" to "MAR" is not reversed,
    // because "MARZZ…" sorts after "MARIA".
    if (kind == RangeKind::Name)
        return nameUpperBound(to) < from;
    return to < from;
}

}  // namespace rh

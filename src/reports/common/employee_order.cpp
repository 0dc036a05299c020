#include "reports/common/employee_order.h"

#include "ui/text_edit.h"

namespace rh::reports {

std::optional<EmployeeOrder> orderFromName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"registro")
        return EmployeeOrder::Registro;
    if (n == u"ccreg")
        return EmployeeOrder::CcRegistro;
    if (n == u"ccnome")
        return EmployeeOrder::CcNome;
    if (n == u"nome")
        return EmployeeOrder::Nome;
    if (n == u"date" || n == u"data")
        return EmployeeOrder::Data;
    return std::nullopt;
}

EmployeeRange rangeFromFields(EmployeeOrder order, const QStringList& f)
{
    auto at = [&f](int i) { return f.value(i - 1).trimmed(); };
    EmployeeRange r;
    switch (order) {
    case EmployeeOrder::Registro:
        r.codFrom = at(1);
        r.codTo = at(2);
        break;
    case EmployeeOrder::CcRegistro:
        r.ccFrom = at(3);
        r.ccTo = at(5);
        r.codFrom = at(4);
        r.codTo = at(6);
        break;
    case EmployeeOrder::CcNome:
        r.ccFrom = at(3);
        r.ccTo = at(5);
        r.nameFrom = at(7);
        r.nameTo = at(8);
        break;
    case EmployeeOrder::Nome:
        r.nameFrom = at(7);
        r.nameTo = at(8);
        break;
    case EmployeeOrder::Data:
        break;
    }
    return r;
}

std::optional<ReversedField> reversedField(EmployeeOrder order, const QStringList& f)
{
    struct Pair {
        int from, to;
        RangeKind kind;
    };
    QList<Pair> pairs;
    switch (order) {
    case EmployeeOrder::Registro: pairs = {{1, 2, RangeKind::Registration}}; break;
    case EmployeeOrder::CcRegistro: pairs = {{3, 5, RangeKind::CostCentre}, {4, 6, RangeKind::Registration}}; break;
    case EmployeeOrder::CcNome: pairs = {{3, 5, RangeKind::CostCentre}, {7, 8, RangeKind::Name}}; break;
    case EmployeeOrder::Nome: pairs = {{7, 8, RangeKind::Name}}; break;
    case EmployeeOrder::Data: break;
    }
    for (const Pair& p : pairs)
        if (isReversed(f.value(p.from - 1), f.value(p.to - 1), p.kind))
            return ReversedField{p.to, p.kind};
    return std::nullopt;
}

std::optional<RangeKind> reversedRange(const EmployeeRange& r)
{
    if (isReversed(r.ccFrom, r.ccTo, RangeKind::CostCentre))
        return RangeKind::CostCentre;
    if (isReversed(r.codFrom, r.codTo, RangeKind::Registration))
        return RangeKind::Registration;
    if (isReversed(r.nameFrom, r.nameTo, RangeKind::Name))
        return RangeKind::Name;
    return std::nullopt;
}

QString nameUpperBound(const QString& name)
{
    if (name.isEmpty())
        return name;
    QString out = name;
    while (out.size() < 40)
        out += QLatin1Char('Z');
    return out;
}

QString filterFieldsProblem(const QStringList& f)
{
    // Tag and length of each field, as the form sets them.
    static const struct {
        int maxLength;
        int tag;
        const char* takes;
    } fields[8] = {{6, 0, "até 6 algarismos"}, {6, 0, "até 6 algarismos"}, {7, -1, "até 7 caracteres"},
                   {6, 0, "até 6 algarismos"}, {7, -1, "até 7 caracteres"}, {6, 0, "até 6 algarismos"},
                   {40, 1, "até 40 caracteres"}, {40, 1, "até 40 caracteres"}};
    for (int i = 0; i < 8; ++i) {
        const QString v = f.value(i);
        if (!TTextEdit::takes(v, fields[i].maxLength, fields[i].tag))
            return QStringLiteral("--f%1: \"%2\" não cabe no campo (%3).").arg(i + 1).arg(v.trimmed(),
                                                                                   QString::fromUtf8(fields[i].takes));
    }
    return {};
}

}  // namespace rh::reports

/*
 * Links the order chosen on a form to its row of the range-field table, and turns the eight filter
 * fields into an EmployeeRange. It also checks the ranges for reversed bounds and checks each
 * field's text against that field's limits. Which of f1 … f8 feed a bound is decided by
 * rangeFieldsOf for the order, so a field number can mean a different bound under another order.
 */
#include "reports/common/employee_order.h"

#include "core/text_field_rule.h"


namespace rh::reports {

RangeOrder rangeOrderOf(EmployeeOrder order)
{
    switch (order) {
    case EmployeeOrder::Registro: return RangeOrder::Registro;
    case EmployeeOrder::CcRegistro: return RangeOrder::CcRegistro;
    case EmployeeOrder::CcNome: return RangeOrder::CcNome;
    case EmployeeOrder::Nome: return RangeOrder::Nome;
    // The date order has no range fields, so it falls through to Unranged.
    case EmployeeOrder::Data: break;
    }
    return RangeOrder::Unranged;
}

EmployeeRange rangeFromFields(EmployeeOrder order, const QStringList& f)
{
    EmployeeRange r;
    for (const RangeField& field : rangeFieldsOf(rangeOrderOf(order))) {
        QString* bound = nullptr;
        switch (field.column) {
        // field.upper picks the final bound rather than the initial one.
        case RangeColumn::Code: bound = field.upper ? &r.codTo : &r.codFrom; break;
        case RangeColumn::CostCentre: bound = field.upper ? &r.ccTo : &r.ccFrom; break;
        case RangeColumn::Name: bound = field.upper ? &r.nameTo : &r.nameFrom; break;
        case RangeColumn::Pis:
        // These columns get no bound, so their fields are ignored.
        case RangeColumn::JobTitle: break;   // no order of these listings
        }
        if (bound)
            *bound = f.value(field.number - 1).trimmed();
    }
    return r;
}

std::optional<RangeKind> reversedRange(const EmployeeRange& r)
{
    // Pairs are checked in the order cost centre, registration, name; the first reversed pair is
    // reported even if a later one is reversed too.
    if (isReversed(r.ccFrom, r.ccTo, RangeKind::CostCentre))
        return RangeKind::CostCentre;
    if (isReversed(r.codFrom, r.codTo, RangeKind::Registration))
        return RangeKind::Registration;
    if (isReversed(r.nameFrom, r.nameTo, RangeKind::Name))
        return RangeKind::Name;
    return std::nullopt;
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
        // A list shorter than eight is checked as if the missing fields were empty.
        const QString v = f.value(i);
        if (!TextFieldRule::takes(v, fields[i].maxLength, fields[i].tag))
            return QStringLiteral("--f%1: \"%2\" não cabe no campo (%3).").arg(i + 1).arg(v.trimmed(),
                                                                                   QString::fromUtf8(fields[i].takes));
    }
    // An empty result means every field fits.
    return {};
}

}  // namespace rh::reports

/*
 * Maps each RangeOrder to the range fields it enables and turns the form's f1 … f12 texts into
 * bounds and reversed-range checks. rangeFieldsOf holds the one table; rangeFieldEnabled,
 * rangeBounds and reversedField all walk it in listing order, so editing a row changes all three
 * at once.
 */
#include "employees/employee_range.h"

namespace rh {

const QList<RangeField>& rangeFieldsOf(RangeOrder order)
{
    using C = RangeColumn;
    // Rows are indexed by the RangeOrder value, so their order must follow the enum's; the last,
    // empty row serves Unranged.
    static const QList<RangeField> orders[] = {
        {{1, C::Code, false}, {2, C::Code, true}},
        {{3, C::CostCentre, false}, {5, C::CostCentre, true}, {4, C::Code, false}, {6, C::Code, true}},
        {{3, C::CostCentre, false}, {5, C::CostCentre, true}, {7, C::Name, false}, {8, C::Name, true}},
        {{7, C::Name, false}, {8, C::Name, true}},
        {{9, C::Pis, false}, {10, C::Pis, true}},
        {{3, C::CostCentre, false}, {5, C::CostCentre, true}, {11, C::JobTitle, false}, {12, C::JobTitle, true}},
        {},
    };
    return orders[int(order)];
}

bool rangeFieldEnabled(RangeOrder order, int number)
{
    for (const RangeField& f : rangeFieldsOf(order))
        if (f.number == number)
            return true;
    return false;
}

QList<RangeBound> rangeBounds(RangeOrder order, const QStringList& fields)
{
    QList<RangeBound> out;
    for (const RangeField& f : rangeFieldsOf(order)) {
        // A number past the end of `fields` reads as an empty text, so a short list is accepted.
        QString value = fields.value(f.number - 1).trimmed();
        if (f.column == RangeColumn::Name && f.upper)
            value = nameUpperBound(value);
        // The final name is completed before this test. E.g. CcNome with f3 "010", f5 blank and f7
        // "ANA" gives CostCentre >= "010" and Name >= "ANA"; the blank f5 adds nothing.
        if (!value.isEmpty())
            out.append({f.column, f.upper, value});
    }
    return out;
}

std::optional<ReversedField> reversedField(RangeOrder order, const QStringList& fields)
{
    static const RangeKind kinds[] = {RangeKind::Registration, RangeKind::CostCentre, RangeKind::Name, RangeKind::Pis,
                                      RangeKind::JobTitle};
    const QList<RangeField>& enabled = rangeFieldsOf(order);
    for (const RangeField& to : enabled) {
        if (!to.upper)
            continue;
        // Each final field is paired with the initial field of its own column; in CcRegistro,
        // field 6 pairs with 4, never with the cost centre's 3.
        for (const RangeField& from : enabled)
            if (!from.upper && from.column == to.column) {
                const RangeKind kind = kinds[int(to.column)];
                if (isReversed(fields.value(from.number - 1), fields.value(to.number - 1), kind))
                    return ReversedField{to.number, kind};
            }
    }
    return std::nullopt;
}

}  // namespace rh

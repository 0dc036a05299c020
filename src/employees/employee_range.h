#pragma once
// The order and range fields of the employee selections: the " Ordem " and
// " Filtro " groups of the report and export forms (the due-date, admissions
// and dismissals, configurable report and both export forms) and the
// search dialog's name range. One table says which fields an order enables
// and what each bounds, so the forms, their stores and rh-cli agree:
//
//   for (const RangeBound& b : rangeBounds(RangeOrder::CcNome, fields))   // fields: f1 … f12
//       sql += " AND " + column(b.column) + (b.upper ? " <= ?" : " >= ?"), params << b.value;
//
// f1, f2 registration; f3, f5 cost centre; f4, f6 registration within the
// cost centre; f7, f8 name; f9, f10 PIS; f11, f12 job title.

#include "core/range_check.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rh {

// The final name of a range is completed by nameUpperBound
// (core/range_check.h).

// The orders with range fields, in the order of the configurable report's
// radio buttons ("Registro" … "C/Custo e Função"). `Unranged` is an order
// that enables no field (the admissions and dismissals' date order).
enum class RangeOrder { Registro, CcRegistro, CcNome, Nome, Pis, CcFuncao, Unranged };

// What a range field bounds.
enum class RangeColumn { Code, CostCentre, Name, Pis, JobTitle };

struct RangeField {
    int number;           // 1 … 12
    RangeColumn column;
    bool upper;           // the final field (<=) or the initial one (>=)
};

// The fields an order enables, in the order the form lists them.
const QList<RangeField>& rangeFieldsOf(RangeOrder order);
bool rangeFieldEnabled(RangeOrder order, int number);

// One condition of the selection: column >= value (or <= for `upper`).
struct RangeBound {
    RangeColumn column;
    bool upper;
    QString value;        // trimmed; a final name completed by nameUpperBound

    bool operator==(const RangeBound&) const = default;
};

// The conditions of the fields the order enables and that hold a value;
// `fields` holds f1 … f12 (missing ones are blank). Fields of other orders
// are ignored, as the form clears and disables them.
QList<RangeBound> rangeBounds(RangeOrder order, const QStringList& fields);

// A range of the order's fields whose final bound comes before its
// initial one (isReversed, core/range_check.h): the number of its final
// field and its kind, for the message and the focus.
struct ReversedField {
    int field;
    RangeKind kind;
};
// The first reversed range among the fields the order enables, in the
// order the form lists them; nothing when every range holds.
std::optional<ReversedField> reversedField(RangeOrder order, const QStringList& fields);

}  // namespace rh

#pragma once
// The standard formats of printed values, for ReportItem::setFormat and
// report columns (column_table.h):
//
//   d.field("sal", {400, 0, 80, 12}, "FP_SAL", Qt::AlignRight).setFormat(formatMoney);
//   columns.add("SALÁRIO", "FP_SAL", 400, 80, Qt::AlignRight, formatMoney);
//
// A null value prints as nothing in every format.

#include <QString>
#include <QVariant>
#include <functional>

namespace rh::report {

using Formatter = std::function<QString(const QVariant&)>;

// "#,##0": whole number with thousands commas, half away from zero.
QString formatInteger(const QVariant& v);
// "#,##0.00" through the Money type (NUMERIC columns, exact decimals).
QString formatMoney(const QVariant& v);
// "dd/mm/yyyy" (dates, date-times, and ISO date texts as SQLite gives them).
QString formatDate(const QVariant& v);
// "#,##0" followed by `decimals` (0 to 4) decimals, through the Money type.
Formatter decimalFormat(int decimals);

}  // namespace rh::report

#pragma once
// The standard formats of printed values, for ReportItem::setFormat and
// report columns (column_table.h):
//
//   d.field("adm", {400, 0, 60, 12}, "FP_ADM").setFormat(formatDate);
//   columns.add("ADMISSÃO", "FP_ADM", 400, 60, Qt::AlignLeft, formatDate);
//
// Amounts print through Money::format (core/money.h).

#include <QString>
#include <QVariant>
#include <functional>

namespace rh::report {

using Formatter = std::function<QString(const QVariant&)>;

// "dd/mm/yyyy" (dates, date-times, and ISO date texts as SQLite gives them);
// a null value or empty text prints as nothing.
QString formatDate(const QVariant& v);

}  // namespace rh::report

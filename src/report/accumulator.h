#pragma once
// Totals of a banded report, kept by the engine instead of counters in
// hooks. A total adds up the rows whose detail band printed (every row
// when the detail band is disabled or missing; not the rows a detail
// hook hid) and starts again after the band that shows it:
//
//   ReportGroup& g = r.addGroup("FP_CCU");
//   Accumulator& soma = g.addTotal(Accumulator::sumOf("FP_SAL"));     // zero again after g's footer
//   Accumulator& pessoas = r.addTotal(Accumulator::countRows());         // the whole report
//   Accumulator& ativos = r.addTotal(Accumulator::countIf(
//       [](const Row& row) { return row.value("C_AT").toInt() == 0; }));
//   g.footer(14).expression("soma", {400, 0, 80, 14}, soma.textFn(formatMoney), Qt::AlignRight);
//   r.summary(14).expression("total", {400, 0, 80, 14}, pessoas.textFn(formatInteger));
//
// Sums are exact (Money); a detail band sees the totals without its own row.

#include "core/money.h"
#include "report/formatters.h"
#include "report/report_item.h"
#include "report/row.h"

#include <functional>

namespace rh::report {

class Accumulator {
public:
    using ValueFn = std::function<Money(const Row&)>;
    using Condition = std::function<bool(const Row&)>;

    // How many rows.
    static Accumulator countRows();
    // How many rows meet the condition.
    static Accumulator countIf(Condition when);
    // The sum of a column (NUMERIC, integer or text; null adds nothing).
    static Accumulator sumOf(const QString& field);
    // The sum of what the function gives for each row.
    static Accumulator sumOf(ValueFn value);

    void add(const Row& row);
    void reset();

    // Rows added (those that met the condition, for countIf).
    qint64 count() const { return count_; }
    Money total() const { return total_; }
    // The count for counting totals, the sum for sums.
    QVariant value() const;
    // value() through a formatter (formatInteger, formatMoney, …).
    QString text(const Formatter& format) const { return format(value()); }
    // For an expression item showing this total.
    ReportItem::TextFn textFn(Formatter format) const;

private:
    Accumulator() = default;
    ValueFn value_;       // empty: a count
    Condition when_;
    qint64 count_ = 0;
    Money total_;
};

}  // namespace rh::report

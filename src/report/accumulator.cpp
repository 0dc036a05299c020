/*
 * Builds a count, a conditional count or a money sum. add() passes each row through the optional
 * condition and then the optional value function. value() gives the sum as text when summing,
 * otherwise the count.
 */
#include "report/accumulator.h"

namespace rh::report {

Accumulator Accumulator::countRows()
{
    return Accumulator();
}

Accumulator Accumulator::countIf(Condition when)
{
    Accumulator a;
    a.when_ = std::move(when);
    return a;
}

Accumulator Accumulator::sumOf(const QString& field)
{
    return sumOf([field](const Row& row) { return Money::fromVariant(row.value(field)); });
}

Accumulator Accumulator::sumOf(ValueFn value)
{
    Accumulator a;
    a.value_ = std::move(value);
    return a;
}

void Accumulator::add(const Row& row)
{
    if (when_ && !when_(row))
        return;
    ++count_;
    if (value_)
        total_ += value_(row);
}

void Accumulator::reset()
{
    count_ = 0;
    total_ = Money();
}

QVariant Accumulator::value() const
{
    if (value_)
        return total_.toString();
    return QVariant(count_);
}

ReportItem::TextFn Accumulator::textFn(Formatter format) const
{
    // The function captures this, so the accumulator must outlive every item that shows it.
    return [this, format = std::move(format)](const PrintContext&) { return format(value()); };
}

}  // namespace rh::report

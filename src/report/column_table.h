#pragma once
// The columns of a tabular banded report, declared once: each column's
// title goes into the column header (or page header) and its value into
// the detail band, at the same position and width.
//
//   ColumnTable cols;
//   cols.add("HORA", "AC_HOR", 0, 32)
//       .add("NUMERO", "AC_NUM", 36, 48, Qt::AlignRight)
//       .add("SALÁRIO", "FP_SAL", 400, 80, Qt::AlignRight, amountText)
//       .add("ADMISSÃO", "FP_ADM", 490, 60, Qt::AlignHCenter, formatDate);
//       .add("OBSERVAÇÃO", "AC_OBS", 560, 154).overflow(ReportItem::Overflow::Wrap);
//   cols.placeTitles(r.columnHeader(16), 2, 14, sansFont(7, true));   // labels "t_ac_hor", …
//   cols.placeFields(r.detail(13), 1, 11, sansFont(7));               // fields "ac_hor", …
//
// A column without a field prints what its `value` function returns
// (texts looked up in a code table, several fields together). Each column
// says what a value wider than it does (ReportItem::Overflow): ends with
// "…" (the default), shrinks, or wraps and makes its line taller; titles
// shrink.

#include "report/formatters.h"
#include "report/print_context.h"
#include "report/report_item.h"

#include <QFont>
#include <QString>
#include <vector>

namespace rh::report {

class Band;

struct ReportColumn {
    QString title{};
    QString field{};                     // column of the row source
    double x = 0;                        // from the left margin, report units
    double width = 0;
    Qt::Alignment align = Qt::AlignLeft;
    Formatter format{};                  // empty: Row::displayText
    ReportItem::TextFn value{};          // instead of a field
    QString name{};                      // item name; empty: the field in lower case
    ReportItem::Overflow overflow = ReportItem::Overflow::Ellipsis;

    QString itemName() const { return name.isEmpty() ? field.toLower() : name; }
    QString titleName() const { return QStringLiteral("t_") + itemName(); }
};

class ColumnTable {
public:
    ColumnTable& add(ReportColumn column);
    ColumnTable& add(const QString& title, const QString& field, double x, double width,
                     Qt::Alignment align = Qt::AlignLeft, Formatter format = {});
    // A column whose text comes from a function; `name` names its items.
    ColumnTable& addComputed(const QString& name, const QString& title, double x, double width,
                             ReportItem::TextFn value, Qt::Alignment align = Qt::AlignLeft);
    // What the last column added does with a value wider than it.
    ColumnTable& overflow(ReportItem::Overflow how);

    const std::vector<ReportColumn>& columns() const { return columns_; }
    // The column whose item is `name`; throws std::invalid_argument.
    const ReportColumn& column(const QString& name) const;
    // Right edge of the last column.
    double right() const;

    // The titles as labels "t_<name>" at `y` of the band, `height` high;
    // a title wider than its column shrinks.
    void placeTitles(Band& band, double y, double height, const QFont& font) const;
    // The values as items "<name>" at `y` of the band, `height` high.
    void placeFields(Band& band, double y, double height, const QFont& font) const;

private:
    std::vector<ReportColumn> columns_;
};

}  // namespace rh::report

#pragma once
#include "core/money.h"
#include "report/field_widths.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace rh::configurable {

// Counts and salary sums of one summary key, by the condition state of the
// employees: active (0), dismissed (1), on leave (2).
struct SummaryFigures {
    int count[3] = {0, 0, 0};
    Money sum[3];
    int totalCount() const { return count[0] + count[1] + count[2]; }
    Money totalSum() const { return sum[0] + sum[1] + sum[2]; }
    SummaryFigures& operator+=(const SummaryFigures& o);
};

// The fixed-width lines of the employee listing and its summary.
namespace listing {

// The page header of the listing (after the control-code line), for the
// ruler length L: company, system and date, heading and page, `regua1`, rule.
QStringList pageHeader(const QString& nomeEmpresa, const QDate& today, const QString& cabec, const QString& regua1,
                       int page);
// The widths of the eight figures of the summary (count and sum of active,
// dismissed, on leave and total, in this order): 5 and 12 in the layout,
// wider for a run whose figures need more. The text summary and the figures
// file of a run use the same widths on every line.
report::FieldWidths figureLayout();
report::FieldWidths figureWidths(const QList<SummaryFigures>& rows, const SummaryFigures& total);

// The summary page header (after the control-code line).
QStringList summaryHeader(const QString& nomeEmpresa, const QDate& today, int page, int summaryKind,
                          const report::FieldWidths& w = figureLayout());
QString separator(const report::FieldWidths& w = figureLayout());
// "-" repeated L − 1 times.
QString rule(const QString& regua1);

// A summary line of the listing file (124 characters in the layout).
QString summaryLine(int summaryKind, const QString& code, const QString& description, const SummaryFigures& f,
                    const report::FieldWidths& w = figureLayout());
QString totalLine(const SummaryFigures& f, const report::FieldWidths& w = figureLayout());
// A line of the summary figures file (104 characters in the layout) and its
// total line.
QString figuresLine(const QString& code, const QString& description, const SummaryFigures& f,
                    const report::FieldWidths& w = figureLayout());
QString figuresTotalLine(const SummaryFigures& f, const report::FieldWidths& w = figureLayout());

// The spacing lines after an employee for "Salto de Linhas" n.
QStringList spacing(int n, const QString& regua1);

}  // namespace listing

}  // namespace rh::configurable

#pragma once
#include "core/money.h"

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
// The summary page header (after the control-code line).
QStringList summaryHeader(const QString& nomeEmpresa, const QDate& today, int page, int summaryKind);
QString separator();
// "-" repeated L − 1 times.
QString rule(const QString& regua1);

// A summary line of the listing file (124 characters).
QString summaryLine(int summaryKind, const QString& code, const QString& description, const SummaryFigures& f);
QString totalLine(const SummaryFigures& f);
// A line of the summary figures file (104 characters) and its total line.
QString figuresLine(const QString& code, const QString& description, const SummaryFigures& f);
QString figuresTotalLine(const SummaryFigures& f);

// The spacing lines after an employee for "Salto de Linhas" n.
QStringList spacing(int n, const QString& regua1);

}  // namespace listing

}  // namespace rh::configurable

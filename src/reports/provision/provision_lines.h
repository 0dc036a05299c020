#pragma once
#include "reports/provision/provision_types.h"

#include <QStringList>

namespace rh::provision {

// The lines of the 130-column provision listing "FOL_<usuario>.333".
class ProvisionLines {
public:
    static constexpr int kWidth = 130;

    // " (Vencidas e Proporcionais)", " (Vencidas)" or " (Proporcionais)".
    static QString kindText(bool vencidas, bool proporcionais);
    // The header lines after the control-code line: company, system and
    // date, title with the page, column titles, rule.
    static QStringList header(Kind kind, const QString& nomeEmpresa, const QDate& today,
                              const QString& referenceText, bool vencidas, bool proporcionais, int page);
    // Code, name (30), job title (10) and admission, each followed by a
    // blank: 60 characters.
    static QString lineStart(const EmployeeInput& e);
    // The whole detail line: the start, the avos and, when computed, the
    // amounts (130 characters).
    static QString detailLine(const EmployeeInput& e, const Result& r, Kind kind);
    // The amount columns after the 64-character label part of a line.
    static QString amountColumns(const Amounts& a, Kind kind);
    static QString costCentreTotal(const QString& costCentre, const Amounts& a, Kind kind);
    static QString grandTotal(const Amounts& a, Kind kind);
    static QString rule() { return QString(kWidth, QLatin1Char('-')); }
};

}  // namespace rh::provision

#pragma once
#include "report/field_widths.h"
#include "reports/provision/provision_types.h"

#include <QStringList>

namespace rh::provision {

// The lines of the 130-column provision listing "FOL_<usuario>.333".
// The figures (avos and the six amounts) have the layout's widths, 3 and
// 10; a run whose figures need more gives `widths()` wider fields, and then
// every line of that listing (titles and rules included) is wider by as
// much, so no figure is cut or shifted.
class ProvisionLines {
public:
    static constexpr int kWidth = 130;
    enum Field { Avos, Gross, Third, Allowance, Inss, Irrf, Net };

    // The layout's widths of the seven figure fields.
    static report::FieldWidths layout();
    // The widths that hold the avos and amounts of every line of a run:
    // the listed employees' and the totals'.
    static report::FieldWidths widths(const QList<Result>& results, const QList<Amounts>& totals);

    // " (Vencidas e Proporcionais)", " (Vencidas)" or " (Proporcionais)".
    static QString kindText(bool vencidas, bool proporcionais);
    // The header lines after the control-code line: company, system and
    // date, title with the page, column titles, rule.
    static QStringList header(Kind kind, const QString& nomeEmpresa, const QDate& today,
                              const QString& referenceText, bool vencidas, bool proporcionais, int page,
                              const report::FieldWidths& w = layout());
    // Code, name (30), job title (10) and admission, each followed by a
    // blank: 60 characters.
    static QString lineStart(const EmployeeInput& e);
    // The whole detail line: the start, the avos and, when computed, the
    // amounts (130 characters in the layout).
    static QString detailLine(const EmployeeInput& e, const Result& r, Kind kind,
                              const report::FieldWidths& w = layout());
    // The amount columns after the 64-character label part of a line.
    static QString amountColumns(const Amounts& a, Kind kind, const report::FieldWidths& w = layout());
    static QString costCentreTotal(const QString& costCentre, const Amounts& a, Kind kind,
                                   const report::FieldWidths& w = layout());
    static QString grandTotal(const Amounts& a, Kind kind, const report::FieldWidths& w = layout());
    static QString rule(const report::FieldWidths& w = layout());
};

}  // namespace rh::provision

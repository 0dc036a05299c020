#pragma once
#include "reports/common/employee_order.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace rh::reports {

// What the clerk chose on "Emissão dos Admitidos e Demitidos".
struct AdmDemOptions {
    bool demitidos = false;        // dismissals instead of admissions
    QDate inicio, fim;             // the period, both days included
    bool semJustaCausa = true;     // "Sem Justa Causa" (dismissals only)
    bool comJustaCausa = true;     // "Com Justa Causa" (dismissals only)
    EmployeeOrder order = EmployeeOrder::Registro;
    EmployeeRange range;
    bool condensada = true;        // "Impressão Condensada"
};

// One employee of the selection, with the job title of company "001" and
// the dismissal reason (empty when there is none or it is not found).
struct AdmDemRow {
    QString cod, nom, fun, funcao;
    QDate admissao, demissao;
    QString motivo;                // FP_MDE as stored, trimmed
    QString motivoDescricao;       // D_DES
    QString justaCausa;            // first character of D_JUS, or empty
};

// The rules of the listing and the report.
class AdmDem {
public:
    // Dismissals only: a reason marked "N" needs "Sem Justa Causa", one
    // marked "S" needs "Com Justa Causa"; a row without a letter stays.
    static bool keepForCause(const AdmDemOptions& o, const AdmDemRow& r);

    // The 131-column line of the text listing, cut at 132 characters.
    static QString line(const AdmDemRow& r);
    // Header lines 2 to 6 of a page (the control codes come first).
    static QStringList header(const QString& nomeEmpresa, const QDate& hoje, const AdmDemOptions& o, int page);
    // "ADMITIDOS NO PERIODO DE dd/mm/yyyy a dd/mm/yyyy" (or DEMITIDOS).
    static QString periodTitle(const AdmDemOptions& o);
    // The reason as the report prints it: code, a blank, description;
    // blank without a reason or when it is not found.
    static QString reasonText(const AdmDemRow& r);

    static constexpr int kPageLimit = 60;
    static constexpr int kWidth = 131;
    static QString columnHeadings();
};

}  // namespace rh::reports

#pragma once
#include "report/banded_report.h"

#include <QDate>
#include <QString>

namespace rh {

class Database;
struct Session;

// The printed schedule "Agendamento para Teste/Entrevista": the
// appointments of one day (or of one day and time), portrait A4, with the
// page header of the company name, the detail line of each appointment and
// "Fim de Relatório" at the end. Built for one run and then discarded.
class Tqr_agendamento : public report::BandedReport {
public:
    // `diaTexto` is the date as the clerk typed it ("dd/mm/yyyy"); the
    // header reads "Agendamento para Teste/Entrevista em " and that text.
    Tqr_agendamento(const Session& session, const QDate& emissao, const QString& diaTexto);

    // Selects the appointments of the day, of the time too when `hora` is
    // not empty, as the scheduling form lists them. Throws DbError.
    void select(Database& db, const QDate& dia, const QString& hora);

    static QString title() { return QStringLiteral("Agendamento para Teste/Entrevista"); }
};

}  // namespace rh

/*
 * Builds the appointment report: the constructor lays out a page header titled with the typed day,
 * a row of column titles with a rule beneath, one detail line per appointment and a closing
 * summary. select() then attaches the rows. The shared column table ties each heading to its data
 * field and horizontal span, so titles and fields stay aligned.
 */
#include "recruitment/scheduling/qr_agendamento.h"

#include "recruitment/scheduling/appointment_store.h"
#include "report/column_table.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

ColumnTable columns()
{
    ColumnTable c;
    // Each entry is heading, field, left x and width in report units. For example, NUMERO spans 36
    // to 84 and CANDIDATO starts at 92.
    c.add(QStringLiteral("HORA"), QStringLiteral("AC_HOR"), 0, 32)
        .add(QStringLiteral("NUMERO"), QStringLiteral("AC_NUM"), 36, 48, Qt::AlignRight)
        .add(QStringLiteral("CANDIDATO"), QStringLiteral("C_NOM"), 92, 250)
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE"), 348, 150)
        .add(QStringLiteral("STATUS"), QStringLiteral("AC_STA"), 502, 38, Qt::AlignHCenter)
        .add(QStringLiteral("OBSERVAÇÃO"), QStringLiteral("AC_OBS"), 546, 168);
    return c;
}

}  // namespace

Tqr_agendamento::Tqr_agendamento(const Session& session, const QDate& emissao, const QString& diaTexto)
    : BandedReport(title())
{
    Band& head = StandardPageHeader(session, emissao, title() + QStringLiteral(" em ") + diaTexto)
                     .withoutCompanyCode()
                     .addTo(*this, 20);
    const double y = StandardPageHeader::kHeight;
    const ColumnTable cols = columns();
    // Titles sit 2 units below the standard header in a 14-unit strip, so the rule at y + 18 falls
    // just under them.
    cols.placeTitles(head, y + 2, 14, sansFont(7, true));
    cols.placeFields(detail(13), 1, 11, sansFont(7));
    // The remark (up to 80 characters) wraps and makes its line taller.
    item(QStringLiteral("ac_obs")).setWordWrap().setAutoStretch();
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_agendamento::select(Database& db, const QDate& dia, const QString& hora)
{
    // Replaces any earlier row source with the day's appointments, filtered by time only when hora
    // is not empty.
    setRowSource(std::make_unique<SqlRowSource>(AppointmentStore(db).streamDay(dia, hora)));
}

}  // namespace rh

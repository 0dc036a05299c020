/*
 * Lays out the printed list of one day's appointments from the kColumns table: a page header with
 * one title per column, one detail line per appointment and a closing line. select() supplies the
 * rows.
 */
#include "recruitment/qr_agendamento.h"

#include "recruitment/appointment_store.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

// Columns: left edge, width, title, field, alignment.
struct Column {
    double x;
    double width;
    const char* title;
    const char* field;
    Qt::Alignment align;
};

// Positions are in report units from the left margin, with small gaps between columns: HORA ends
// at 32 and NUMERO starts at 36, and the last column ends at 546 + 168 = 714.
const Column kColumns[] = {
    {0, 32, "HORA", "AC_HOR", Qt::AlignLeft},
    {36, 48, "NUMERO", "AC_NUM", Qt::AlignRight},
    {92, 250, "CANDIDATO", "C_NOM", Qt::AlignLeft},
    {348, 150, "FUNÇÃO", "F_DE", Qt::AlignLeft},
    {502, 38, "STATUS", "AC_STA", Qt::AlignHCenter},
    {546, 168, "OBSERVAÇÃO", "AC_OBS", Qt::AlignLeft},
};

}  // namespace

Tqr_agendamento::Tqr_agendamento(const Session& session, const QDate& emissao, const QString& diaTexto)
    : BandedReport(title())
{
    Band& head = StandardPageHeader(session, emissao, title() + QStringLiteral(" em ") + diaTexto)
                     .withoutCompanyCode()
                     .addTo(*this, 20);
    // Column titles sit just below the standard header, and the rule under them at y + 18 closes
    // the header band.
    const double y = StandardPageHeader::kHeight;
    Band& detail = this->detail(13);
    for (const Column& c : kColumns) {
        // Each field item is named by its field in lower case and its title by t_ plus that, e.g.
        // ac_hor and t_ac_hor.
        const QString name = QString::fromLatin1(c.field).toLower();
        head.label(QStringLiteral("t_") + name, {c.x, y + 2, c.width, 14}, QString::fromUtf8(c.title), c.align)
            .setFont(sansFont(7, true));
        ReportItem& item = detail.field(name, {c.x, 1, c.width, 11}, QString::fromLatin1(c.field), c.align)
                               .setFont(sansFont(7));
        // The remark (up to 80 characters) wraps and makes its line taller.
        if (qstrcmp(c.field, "AC_OBS") == 0)
            item.setWordWrap().setAutoStretch();
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 18, contentWidth(), 0.5);
    summary(24).label(QStringLiteral("fim"), {0, 8, contentWidth(), 14}, QStringLiteral("Fim de Relatório"),
                      Qt::AlignRight);
}

void Tqr_agendamento::select(Database& db, const QDate& dia, const QString& hora)
{
    setRowSource(std::make_unique<SqlRowSource>(AppointmentStore(db).streamDay(dia, hora)));
}

}  // namespace rh

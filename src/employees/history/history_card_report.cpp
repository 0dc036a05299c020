/*
 * Builds the record card band: a page header without the company code, then a 112-point detail
 * band holding four lines of three caption and value pairs, a framed photo box and a closing rule.
 * Values bound to a column come from the row source that select installs. The before-print hook
 * fills the civil status, dependants and photo for each row, because those need decoding rather
 * than plain display.
 */
#include "employees/history/history_card_report.h"

#include "core/database.h"
#include "employees/employee_codes.h"
#include "employees/history/history_report_store.h"
#include "report/formatters.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

#include <QImage>

namespace rh {

using namespace report;

namespace {

// One grid cell: the caption printed above it and the column bound to its value. A null field
// leaves the value as an empty label that the before-print hook fills.
struct Cell {
    const char* caption;
    const char* field;
};

// Four lines of three captions and values.
const Cell kCells[4][3] = {
    {{"Registro", "FP_COD"}, {"Nome", "FP_NOM"}, {"Função", "F_DE"}},
    {{"Centro de Custo", "FP_CCU"}, {"Admissão", "FP_D11"}, {"Nascimento", "FP_D13"}},
    {{"Estado Civil", nullptr}, {"Dependentes", nullptr}, {"Cartão", "FP_CARTAO"}},
    {{"Nome de Escala", "F_APE"}, {"Habilitação", "FP_HAB"}, {"Vencimento", "FP_D23"}},
};
// Left edge and width of each of the three columns; the third ends at 590, clear of the photo
// frame that starts at 622.
const double kX[3] = {0, 150, 420};
const double kW[3] = {140, 260, 170};

}  // namespace

HistoryCardReport::HistoryCardReport(const Session& session, const QDate& emissao) : BandedReport(title())
{
    StandardPageHeader(session, emissao, title()).withoutCompanyCode().addTo(*this);
    Band& d = detail(112);
    for (int l = 0; l < 4; ++l) {
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = kCells[l][c];
            // Names follow line then column, so c20 and c21 are the civil-status and dependants
            // labels the hook addresses; the caption gets the t_ prefix.
            const QString name = QStringLiteral("c%1%2").arg(l).arg(c);
            // Each line is 26 high: the caption sits at 4 + 26·l and the value 10 below it, so the
            // fourth line's value spans 92 to 105, inside the 112 band.
            d.label(QStringLiteral("t_") + name, {kX[c], 4.0 + l * 26, kW[c], 10}, QString::fromUtf8(cell.caption))
                .setFont(sansFont(6.5, false, true))
                .setColor(QColor(80, 80, 80));
            ReportItem& value = cell.field
                                    ? d.field(name, {kX[c], 14.0 + l * 26, kW[c], 13}, QString::fromLatin1(cell.field))
                                    : d.label(name, {kX[c], 14.0 + l * 26, kW[c], 13}, {});
            value.setFont(sansFont(8, true));
            // Columns starting with FP_D (FP_D11, FP_D13, FP_D23) hold dates and get the date
            // formatter.
            if (cell.field && QByteArray(cell.field).startsWith("FP_D"))
                value.setFormat(formatDate);
        }
    }
    d.image(QStringLiteral("foto"), {624, 4, 86, 100});
    d.frame(QStringLiteral("moldura"), {622, 2, 90, 104}, 0.5);
    d.hline(QStringLiteral("fim"), 0, 110, contentWidth(), 0.5);
    d.setBeforePrint([](Band& b, PrintContext& ctx) {
        const QVariant civil = ctx.value(QStringLiteral("FP_C17"));
        // A null FP_C17 leaves the label blank instead of decoding a code.
        b.setText(QStringLiteral("c20"), civil.isNull() ? QString() : texto_codigo(CodedColumn::FP_C17, civil.toInt()));
        const int dependentes = ctx.value(QStringLiteral("FP_DSF")).toInt();
        // Zero or missing dependants print as blank.
        b.setText(QStringLiteral("c21"), dependentes > 0 ? QString::number(dependentes) : QString());
        QImage photo;
        const QByteArray bytes = ctx.value(QStringLiteral("I_IMA")).toByteArray();
        // Without bytes the band gets a null image; bytes that fail to decode also leave it null.
        if (!bytes.isEmpty())
            photo.loadFromData(bytes, "JPEG");
        b.setImage(QStringLiteral("foto"), photo);
    });
}

void HistoryCardReport::select(Database& db, const HistoryRequest& request)
{
    setRowSource(std::make_unique<SqlRowSource>(HistoryReportStore(db).card(request)));
}

}  // namespace rh

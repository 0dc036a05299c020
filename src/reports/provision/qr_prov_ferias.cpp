/*
 * Lays out the landscape banded report of the provision working rows: a standard page header,
 * titles over the code and over the amount span, and a detail band of columns filled from
 * FOLFERIAS_TEMP fields. The column set depends on the kind: vacations show gross, 1/3, allowance,
 * INSS, IRRF and net, while the 13th salary drops 1/3 and allowance and widens the rest. select
 * gives the report its rows, streamed from ProvisionStore::streamRows in the order asked.
 */
#include "reports/provision/qr_prov_ferias.h"

#include "core/database.h"
#include "core/money.h"
#include "report/column_table.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"


namespace rh {

using namespace report;

namespace {

QString amountText(const QVariant& v)
{
    return Money::fromVariant(v).format();
}

// The 13th salary has no third and no allowance: gross, INSS, IRRF, net,
// in wider columns over the same span.
ColumnTable columns(bool decimo)
{
    const auto money = [](const QString& title, const QString& field, double x, double width) {
        ReportColumn c;
        c.title = title;
        c.field = field;
        c.x = x;
        c.width = width;
        c.align = Qt::AlignRight;
        c.format = amountText;
        c.overflow = ReportItem::Overflow::Shrink;
        return c;
    };
    ColumnTable c;
    c.add(QStringLiteral("FUNCIONÁRIO"), QStringLiteral("FT_COD"), 0, 66)
        .add(QStringLiteral("NOME"), QStringLiteral("FT_NOM"), 70, 244)
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("FT_FUN"), 318, 134).overflow(ReportItem::Overflow::Shrink)
        .add(QStringLiteral("ADMISSÃO"), QStringLiteral("FT_ADM"), 456, 58, Qt::AlignLeft, formatDate)
        .add(QStringLiteral("AVOS"), QStringLiteral("FT_AVO"), 514, 36, Qt::AlignRight);
    // For vacations there are six 76-point columns stepping 80 points from 563; for the 13th
    // salary there are four stepping 120: gross at 563, INSS at 683, IRRF at 803 and net at 923.
    const double width = decimo ? 116 : 76;
    double x = 563;
    // Returns the current x, then moves x past this column and a 4-point gap.
    const auto next = [&x, width] { const double at = x; x += width + 4; return at; };
    c.add(money(QStringLiteral("VLR BRUTO"), QStringLiteral("FT_VLR"), next(), width));
    if (!decimo) {
        c.add(money(QStringLiteral("1/3"), QStringLiteral("FT_FER"), next(), width))
            .add(money(QStringLiteral("ABONO"), QStringLiteral("FT_ABO"), next(), width));
    }
    c.add(money(QStringLiteral("INSS"), QStringLiteral("FT_INS"), next(), width))
        .add(money(QStringLiteral("IRRF"), QStringLiteral("FT_IRR"), next(), width));
    const double at = next();
    // The net column always ends at 1043, whatever its start, and is computed for each row from
    // the stored amounts; on 13th-salary rows FT_FER and FT_ABO hold zeros.
    c.addComputed(QStringLiteral("liquido"), QStringLiteral("LÍQUIDO"), at, 1043 - at, [](const PrintContext& ctx) {
         const auto m = [&ctx](const char* f) { return Money::fromVariant(ctx.value(QString::fromLatin1(f))); };
         return (m("FT_VLR") + m("FT_FER") + m("FT_ABO") - m("FT_INS") - m("FT_IRR")).format();
     }, Qt::AlignRight)
        .overflow(ReportItem::Overflow::Shrink);
    return c;
}

}  // namespace

QString Tqr_prov_ferias::subtitleFor(provision::Kind kind, bool vencidas, bool proporcionais)
{
    // Every 13th-salary run gets the same subtitle; for vacations, having neither flag set yields
    // the proporcionais text.
    if (kind == provision::Kind::Decimo)
        return QStringLiteral("Provisão de 13º Salário - Referência: ");
    if (vencidas && proporcionais)
        return QStringLiteral("Provisão de Férias Vencidas e Proporcionais - Referência: ");
    return vencidas ? QStringLiteral("Provisão de Férias Vencidas - Referência: ")
                    : QStringLiteral("Provisão de Férias Proporcionais - Referência: ");
}

Tqr_prov_ferias::Tqr_prov_ferias(const Session& session, const QDate& emissao, provision::Kind kind,
                                 const QString& subtitle, const QString& referenceText)
    : BandedReport(subtitle + referenceText, QPageLayout::Landscape)
{
    const double y = StandardPageHeader::kHeight;
    Band& head = StandardPageHeader(session, emissao, subtitle + referenceText).addTo(*this, 36);
    // "CÓDIGO" over "FUNCIONÁRIO"; "PROVISÃO" over the amounts.
    head.label(QStringLiteral("t_codigo"), {0, y + 2, 66, 13}, QStringLiteral("CÓDIGO")).setFont(sansFont(7, true));
    const ColumnTable cols = columns(kind == provision::Kind::Decimo);
    // The PROVISÃO label and its rule span from the gross column's x to the table's right edge, so
    // they follow the column set of the kind.
    const double amountsFrom = cols.column(QStringLiteral("ft_vlr")).x, amountsTo = cols.right();
    head.label(QStringLiteral("t_provisao"), {amountsFrom, y + 2, amountsTo - amountsFrom, 13}, QStringLiteral("PROVISÃO"),
               Qt::AlignHCenter)
        .setFont(sansFont(7, true));
    head.hline(QStringLiteral("linha_provisao"), amountsFrom, y + 15, amountsTo - amountsFrom, 0.5);
    cols.placeTitles(head, y + 17, 13, sansFont(7, true));
    cols.placeFields(detail(13), 1, 11, sansFont(7));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 32, contentWidth(), 0.5);
}

void Tqr_prov_ferias::select(Database& db, const QString& usuario, const QString& ccFrom, const QString& ccTo,
                             provision::Order order)
{
    setRowSource(std::make_unique<SqlRowSource>(provision::ProvisionStore(db).streamRows(usuario, ccFrom, ccTo, order)));
}

}  // namespace rh

#include "reports/provision/qr_prov_ferias.h"

#include "core/database.h"
#include "core/money.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"

#include <iterator>

namespace rh {

using namespace report;

namespace {

struct Column {
    double x;
    double width;
    const char* title;
    const char* field;   // empty for the net
    Qt::Alignment align;
    bool money;
};

const Column kFeriasColumns[] = {
    {0, 66, "FUNCIONÁRIO", "FT_COD", Qt::AlignLeft, false},
    {70, 244, "NOME", "FT_NOM", Qt::AlignLeft, false},
    {318, 134, "FUNÇÃO", "FT_FUN", Qt::AlignLeft, false},
    {456, 58, "ADMISSÃO", "FT_ADM", Qt::AlignLeft, false},
    {514, 36, "AVOS", "FT_AVO", Qt::AlignRight, false},
    {563, 76, "VLR BRUTO", "FT_VLR", Qt::AlignRight, true},
    {643, 76, "1/3", "FT_FER", Qt::AlignRight, true},
    {723, 76, "ABONO", "FT_ABO", Qt::AlignRight, true},
    {803, 76, "INSS", "FT_INS", Qt::AlignRight, true},
    {883, 76, "IRRF", "FT_IRR", Qt::AlignRight, true},
    {963, 80, "LÍQUIDO", "", Qt::AlignRight, true},
};

// The 13th salary has no third and no allowance: gross, INSS, IRRF, net.
const Column kDecimoColumns[] = {
    {0, 66, "FUNCIONÁRIO", "FT_COD", Qt::AlignLeft, false},
    {70, 244, "NOME", "FT_NOM", Qt::AlignLeft, false},
    {318, 134, "FUNÇÃO", "FT_FUN", Qt::AlignLeft, false},
    {456, 58, "ADMISSÃO", "FT_ADM", Qt::AlignLeft, false},
    {514, 36, "AVOS", "FT_AVO", Qt::AlignRight, false},
    {563, 116, "VLR BRUTO", "FT_VLR", Qt::AlignRight, true},
    {683, 116, "INSS", "FT_INS", Qt::AlignRight, true},
    {803, 116, "IRRF", "FT_IRR", Qt::AlignRight, true},
    {923, 120, "LÍQUIDO", "", Qt::AlignRight, true},
};

QString amountText(const QVariant& v)
{
    return Money::fromVariant(v).format();
}

}  // namespace

QString Tqr_prov_ferias::subtitleFor(provision::Kind kind, bool vencidas, bool proporcionais)
{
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
    const bool decimo = kind == provision::Kind::Decimo;
    const Column* const columns = decimo ? kDecimoColumns : kFeriasColumns;
    const int count = decimo ? int(std::size(kDecimoColumns)) : int(std::size(kFeriasColumns));
    const double y = StandardPageHeader::kHeight;
    Band& head = StandardPageHeader(session, emissao, subtitle + referenceText).addTo(*this, 36);
    // "CÓDIGO" over "FUNCIONÁRIO"; "PROVISÃO" over the amounts.
    head.label(QStringLiteral("t_codigo"), {0, y + 2, 66, 13}, QStringLiteral("CÓDIGO")).setFont(sansFont(7, true));
    const double amountsFrom = columns[5].x, amountsTo = columns[count - 1].x + columns[count - 1].width;
    head.label(QStringLiteral("t_provisao"), {amountsFrom, y + 2, amountsTo - amountsFrom, 13}, QStringLiteral("PROVISÃO"),
               Qt::AlignHCenter)
        .setFont(sansFont(7, true));
    head.hline(QStringLiteral("linha_provisao"), amountsFrom, y + 15, amountsTo - amountsFrom, 0.5);
    Band& detail = this->detail(13);
    for (int i = 0; i < count; ++i) {
        const Column& c = columns[i];
        const QString field = QString::fromLatin1(c.field);
        const QString name = field.isEmpty() ? QStringLiteral("liquido") : field.toLower();
        head.label(QStringLiteral("t_") + name, {c.x, y + 17, c.width, 13}, QString::fromUtf8(c.title), c.align)
            .setFont(sansFont(7, true));
        ReportItem* item = nullptr;
        if (field.isEmpty()) {
            item = &detail.expression(name, {c.x, 1, c.width, 11}, [](const PrintContext& ctx) {
                const auto m = [&ctx](const char* f) { return Money::fromVariant(ctx.value(QString::fromLatin1(f))); };
                return (m("FT_VLR") + m("FT_FER") + m("FT_ABO") - m("FT_INS") - m("FT_IRR")).format();
            }, c.align);
        } else {
            item = &detail.field(name, {c.x, 1, c.width, 11}, field, c.align);
            if (c.money)
                item->setFormat(amountText);
            else if (field == u"FT_ADM")
                item->setFormat([](const QVariant& v) { return dateValue(v).toString(QStringLiteral("dd/MM/yyyy")); });
        }
        item->setFont(sansFont(7));
    }
    head.hline(QStringLiteral("linha_titulos"), 0, y + 32, contentWidth(), 0.5);
}

void Tqr_prov_ferias::select(Database& db, const QString& usuario, const QString& ccFrom, const QString& ccTo,
                             provision::Order order)
{
    setRowSource(std::make_unique<SqlRowSource>(provision::ProvisionStore(db).streamRows(usuario, ccFrom, ccTo, order)));
}

}  // namespace rh

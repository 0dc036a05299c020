/*
 * Builds the page header band shared by banded reports from the session's company code and name,
 * an emission date and a title. addTo lays a left block and a right block, 150 units wide, across
 * the report's content width. It uses plain labels for the fixed texts and an expression for the
 * page number. The caller may ask for extra height and then add column titles below kHeight.
 */
#include "report/standard_page_header.h"

#include "core/session.h"
#include "report/band.h"
#include "report/banded_report.h"
#include "report/print_context.h"

namespace rh::report {

// The company fields are trimmed once here, so blank padding from the session never reaches the
// header.
StandardPageHeader::StandardPageHeader(const Session& session, QDate emissao, QString title)
    : company_(session.empresa.str().trimmed()),
      companyName_(session.nome_empresa.str().trimmed()),
      emissao_(emissao),
      title_(std::move(title))
{
}

Band& StandardPageHeader::addTo(BandedReport& report, double extraHeight) const
{
    Band& band = report.pageHeader(kHeight + extraHeight);
    const double w = report.contentWidth();
    const double right = 150;   // width of the right-hand block
    // Between the two blocks there is a 10-unit gap. With a content width of 760, the left block
    // is 600 wide and the right block starts at 610.
    const double left = w - right - 10;

    // withoutCompanyCode drops both the code and the " - " separator.
    const QString company = companyCode_ ? company_ + QStringLiteral(" - ") + companyName_ : companyName_;
    band.label(QStringLiteral("empresa"), {0, 0, left, 16}, company).setFont(sansFont(10, true));
    band.label(QStringLiteral("sistema"), {0, 18, left, 14}, QStringLiteral("Recursos Humanos")).setFont(sansFont(8));
    band.label(QStringLiteral("titulo"), {0, 33, left, 18}, title_).setFont(sansFont(11, true));

    const double x = w - right;
    band.label(QStringLiteral("fabricante"), {x, 0, right, 14}, QString::fromUtf8(kMaker), Qt::AlignRight)
        .setFont(sansFont(8, false, true));
    band.label(QStringLiteral("emissao_rotulo"), {x, 18, 70, 14}, QStringLiteral("Emissão:")).setFont(sansFont(8));
    band.label(QStringLiteral("emissao"), {x + 70, 18, right - 70, 14}, emissao_.toString(QStringLiteral("dd/MM/yyyy")),
               Qt::AlignRight)
        .setFont(sansFont(8));
    band.label(QStringLiteral("pagina_rotulo"), {x, 34, 70, 14}, QStringLiteral("Página:")).setFont(sansFont(8));
    // The expression is evaluated as each page prints, so every page shows its own number. The
    // labels above are fixed when addTo runs.
    band.expression(QStringLiteral("pagina"), {x + 70, 34, right - 70, 14},
                    [](const PrintContext& ctx) { return QString::number(ctx.pageNumber()); }, Qt::AlignRight)
        .setFont(sansFont(8));
    // The rule sits at y 53, inside kHeight (58), so items placed from kHeight downward fall below
    // it.
    band.hline(QStringLiteral("linha_cabecalho"), 0, 53, w, 1.0);
    return band;
}

}  // namespace rh::report

/*
 * Builds two sample banded reports shared by the report tests and the preview demo: a candidate
 * list whose rows come from a generator, and a one-page landscape card. In the list, a group keyed
 * on F_DE wraps the detail band, and one shared counter links the two hooks: the detail hook adds
 * one per printed row, and the group footer prints the total and resets it. Each row's values are
 * computed from its index alone, so a test can recompute the name, date and job of any row.
 * sampleName draws names from two fixed lists.
 */
#include "tests/report/sample_reports.h"

#include "core/session.h"
#include "report/list_row_source.h"
#include "report/print_context.h"
#include "report/standard_page_header.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace rh::test {

using namespace rh::report;

QString sampleName(int n)
{
    static const QStringList first{"JOÃO", "MARIA", "JOSÉ", "ANTÔNIO", "FRANCISCA", "CONCEIÇÃO", "LUÍS", "ÂNGELA"};
    static const QStringList last{"DA SILVA", "PEREIRA", "GONÇALVES", "ARAÚJO", "SIMÕES", "MÜLLER", "FALCÃO"};
    // The first name cycles every row over 8 names, and the surname advances once every 8 rows
    // over 7. For example, n = 9 gives first.at(1) and last.at(1), "MARIA PEREIRA", and n = 3
    // gives "ANTÔNIO DA SILVA".
    return first.at(n % first.size()) + QLatin1Char(' ') + last.at((n / 8) % last.size());
}

std::unique_ptr<BandedReport> candidateList(const Session& session, QDate today, int rows)
{
    auto r = std::make_unique<BandedReport>(QStringLiteral("Cadastro de Candidatos"));
    Band& head = StandardPageHeader(session, today, QStringLiteral("Cadastro de Candidatos"))
                     .withoutCompanyCode()
                     .addTo(*r, 16);
    // The column titles sit at kHeight, below the standard header's own lines, in the band that
    // addTo returned.
    const double y = StandardPageHeader::kHeight;
    const QFont bold = sansFont(7, true);
    head.label("t_nome", {0, y, 220, 14}, "NOME").setFont(bold);
    head.label("t_nasc", {223, y, 64, 14}, "NASCIMENTO", Qt::AlignHCenter).setFont(bold);
    head.label("t_civil", {293, y, 74, 14}, "EST.CIVIL").setFont(bold);
    head.label("t_inst", {378, y, 76, 14}, "INSTRUÇÃO").setFont(bold);
    head.label("t_bairro", {463, y, 157, 14}, "BAIRRO").setFont(bold);
    head.label("t_tel", {625, y, 89, 14}, "TELEFONE").setFont(bold);

    // The generator emits rows already sorted by job, so each job forms one contiguous group.
    ReportGroup& g = r->addGroup(QStringLiteral("F_DE"));
    Band& gh = g.header(18);
    gh.bar("g_titulo", {0, 2, r->contentWidth(), 14});
    gh.setBeforePrint([](Band& b, PrintContext& ctx) { b.setText("g_titulo", "FUNÇÃO: " + ctx.text("F_DE")); });
    Band& gf = g.footer(18);
    // The counter lives in a shared_ptr because both hooks outlive this function inside the
    // report, and both must see the same count.
    auto count = std::make_shared<int>(0);
    gf.hline("g_linha", 0, 1, r->contentWidth(), 0.5);
    gf.label("g_total", {0, 3, r->contentWidth(), 14}, {}, Qt::AlignRight).setFont(sansFont(7, true));
    // The footer prints the count before zeroing it, so the next group counts from zero.
    gf.setBeforePrint([count](Band& b, PrintContext&) {
        b.setText("g_total", QStringLiteral("Candidatos na função: %1").arg(*count));
        *count = 0;
    });

    Band& d = r->detail(14);
    const QFont f = sansFont(7);
    d.field("nome", {0, 1, 220, 12}, "C_NOM").setFont(f);
    d.field("nasc", {223, 1, 64, 12}, "C_CAR2", Qt::AlignHCenter).setFont(f);
    d.field("civil", {293, 1, 74, 12}, "CIVIL").setFont(f);
    d.field("inst", {378, 1, 76, 12}, "INST").setFont(f);
    d.field("bairro", {463, 1, 157, 12}, "C_END2").setFont(f);
    d.field("tel", {625, 1, 89, 12}, "C_END6").setFont(f);
    // Thin rules frame the birth date, the schooling and the district.
    for (double x : {221.0, 289.0, 374.5, 458.5, 622.0})
        d.vline(QStringLiteral("r%1").arg(x), x, 0, 14, 0.5).setStretchWithBand();
    d.setBeforePrint([count](Band&, PrintContext&) { ++*count; });

    r->summary(24).label("fim", {0, 6, r->contentWidth(), 14}, QStringLiteral("Fim de Relatório"), Qt::AlignRight);

    static const QStringList jobs{"AUXILIAR ADMINISTRATIVO", "COBRADOR", "MECÂNICO", "MOTORISTA"};
    static const QStringList civil{"SOLTEIRO", "CASADO", "DIVORCIADO", "VIÚVO"};
    static const QStringList inst{"1º GRAU CO", "2º GRAU IN", "2º GRAU CO", "SUPERIOR C"};
    // The generator's position is kept outside the lambda's call, so each call yields the next
    // row. Once rows have been given, every later call returns false, which means a report built
    // here renders its rows only once.
    auto n = std::make_shared<int>(0);
    r->setRowSource(std::make_unique<ListRowSource>(
        QStringList{"F_DE", "C_NOM", "C_CAR2", "CIVIL", "INST", "C_END2", "C_END6"},
        [n, rows](QVariantList& row) {
            if (*n >= rows)
                return false;
            const int i = (*n)++;
            // The job index is i * 4 / rows, which splits the rows into four ordered blocks. For
            // rows = 150, i = 0..37 gives job 0 (38 rows), 38..74 gives 1 (37), 75..112 gives 2
            // (38) and 113..149 gives 3 (37).
            const int job = i * jobs.size() / std::max(rows, 1);
            // The day stays at most 28, so every generated date is valid. Year, month and day
            // repeat only after 420 rows.
            row << jobs.at(job) << sampleName(i) << QVariant(QDate(1970 + i % 30, 1 + i % 12, 1 + i % 28))
                << civil.at(i % 4) << inst.at(i % 4) << QStringLiteral("CENTRO HISTÓRICO %1").arg(i % 9)
                << QStringLiteral("(51) 3333-%1").arg(1000 + i % 9000);
            return true;
        }));
    return r;
}

std::unique_ptr<BandedReport> recordCard(const Session& session, QDate today, const QString& notes)
{
    auto r = std::make_unique<BandedReport>(QStringLiteral("Ficha de Candidato"), QPageLayout::Landscape);
    StandardPageHeader(session, today, QStringLiteral("FICHA DE CANDIDATO")).addTo(*r);
    const double w = r->contentWidth();
    Band& d = r->detail(300);
    // Each box is a 30-high frame with a small caption at its top and the value in bold beneath
    // it.
    auto box = [&d](const QString& name, double x, double y, double bw, const QString& caption, const QString& value) {
        d.frame(name + "_f", {x, y, bw, 30});
        d.label(name + "_c", {x + 3, y + 2, bw - 6, 10}, caption).setFont(sansFont(6));
        d.label(name, {x + 3, y + 13, bw - 6, 15}, value).setFont(sansFont(9, true));
    };
    d.bar("b_dados", {0, 0, w - 130, 16}, "DADOS PESSOAIS");
    box("nome", 0, 20, 500, "Nome do Canditato", sampleName(3));
    box("nasc", 505, 20, 90, "Dta Nasc", "12/03/1985");
    box("sexo", 600, 20, 40, "Sexo", "M");
    box("civil", 645, 20, 268, "Estado Civil", "CASADO");
    d.frame("foto_f", {w - 120, 0, 120, 150});
    // The photo is painted in memory, and the painter closes at the end of the block, before the
    // image is handed to the band.
    QImage photo(120, 150, QImage::Format_RGB32);
    photo.fill(QColor(180, 200, 220));
    {
        QPainter p(&photo);
        p.setBrush(QColor(90, 110, 140));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(35, 25, 50, 60));
        p.drawRoundedRect(QRect(20, 95, 80, 60), 20, 20);
    }
    d.image("foto", {w - 119, 1, 118, 148}, photo);
    d.bar("b_exame", {0, 60, w - 130, 16}, "EXAMES");
    const QStringList kinds{"Admissional", "Periódico", "Demissional", "Retorno ao Trabalho", "Mudança de Função"};
    for (int i = 0; i < kinds.size(); ++i) {
        // Boxes step 150 units apart with their labels 16 to the right. Only the second one,
        // "Periódico", is checked.
        d.check(QStringLiteral("x%1").arg(i), {double(i) * 150, 84, 12, 12}, i == 1);
        d.label(QStringLiteral("xl%1").arg(i), {double(i) * 150 + 16, 84, 130, 12}, kinds.at(i));
    }
    d.bar("b_obs", {0, 110, w - 130, 16}, "OBSERVAÇÕES");
    // The notes auto-stretch, so long text grows the 300-high detail band instead of being cut
    // off.
    d.label("obs", {0, 130, w - 130, 14}, notes).setFont(sansFont(9)).setAutoStretch();
    d.hline("assin", 0, 280, 300, 0.75);
    d.label("assin_t", {0, 283, 300, 14}, "Assinatura do Candidato", Qt::AlignHCenter);
    return r;
}

}  // namespace rh::test

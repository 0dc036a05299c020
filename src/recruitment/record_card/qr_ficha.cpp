/*
 * Builds the layout-1 record card as a banded report with one detail band. The constructor places
 * every box, bar, frame and signature line at a fixed position and writes the company boxes once
 * from the given CardCompany. Per-candidate values are written by a before-print callback on each
 * row. setCandidates stores the list and feeds a row source with one IDX column holding each
 * index, which the callback uses to call fill for that candidate; an empty list gives a single -1
 * row, one blank card.
 */
#include "recruitment/record_card/qr_ficha.h"

#include "core/short_date.h"
#include "recruitment/record_card/card_items.h"
#include "recruitment/record_card/card_marks.h"
#include "report/list_row_source.h"
#include "report/print_context.h"
#include "report/report_units.h"

namespace rh {

using namespace report;
using card_items::box;

namespace {

// The street of the company, with its number when it is more than 0.
QString street(const CardCompany& e)
{
    // Example: "12" gives "Rua A 12", "0" gives just "Rua A", and a value that is not a number,
    // such as "12B", is kept whenever it is not blank.
    bool isNumber = false;
    const int n = e.numero.trimmed().toInt(&isNumber);
    const bool show = isNumber ? n > 0 : !e.numero.trimmed().isEmpty();
    return show ? e.logradouro + u' ' + e.numero.trimmed() : e.logradouro;
}

}  // namespace

Tqr_ficha::Tqr_ficha(const CardCompany& e)
    : BandedReport(title(), QPageLayout::Landscape)
{
    // All x and width values below share this unit; a box that ends at the right edge has a width
    // of w minus its x.
    const double w = contentWidth();   // 1043
    const double h = 30;               // box height
    Band& d = detail(700);
    d.label(QStringLiteral("titulo"), {0, 2, 600, 26}, QStringLiteral("FICHA DE CANDIDATO")).setFont(sansFont(16, true));
    // The top bar and the left column of boxes stop at 866 (566 + 300), leaving the space from 880
    // to the right edge for the number and the photo.
    card_items::bar(d, QStringLiteral("faixa1"), {0, 30, 866, 5}, QString());
    // The number and the photo at the right.
    box(d, QStringLiteral("c_num"), QStringLiteral("Identificação"), {880, 0, w - 880, 34}, 13);
    // With w at 1043 the photo is 133 wide, from 895 to 1028.
    d.image(QStringLiteral("foto"), {895, 40, w - 910, 166}).setFrame(report::AllSides, 0.6);

    // The company.
    box(d, QStringLiteral("e_no"), QStringLiteral("Nome da Empresa"), {0, 40, 560, h});
    box(d, QStringLiteral("e_cgc"), QStringLiteral("CNPJ"), {566, 40, 300, h});
    box(d, QStringLiteral("e_log"), QStringLiteral("Endereço"), {0, 74, 420, h});
    box(d, QStringLiteral("e_bai"), QStringLiteral("Bairro"), {426, 74, 220, h});
    box(d, QStringLiteral("e_cid"), QStringLiteral("Cidade"), {652, 74, 214, h});
    // The company texts are written once here; fill never writes these keys, so they stay the same
    // on every card.
    d.setText(QStringLiteral("e_no"), e.nome);
    d.setText(QStringLiteral("e_cgc"), e.cnpj);
    d.setText(QStringLiteral("e_log"), street(e));
    d.setText(QStringLiteral("e_bai"), e.bairro);
    d.setText(QStringLiteral("e_cid"), e.cidade);

    // The candidate.
    box(d, QStringLiteral("c_nom"), QStringLiteral("Nome do Canditato"), {0, 112, 560, h}, 10);
    box(d, QStringLiteral("f_de"), QStringLiteral("Função"), {566, 112, 300, h});
    box(d, QStringLiteral("c_end1"), QStringLiteral("Logradouro"), {0, 146, 420, h});
    box(d, QStringLiteral("c_end2"), QStringLiteral("Bairro"), {426, 146, 220, h});
    box(d, QStringLiteral("c_end4"), QStringLiteral("Cidade"), {652, 146, 214, h});
    box(d, QStringLiteral("c_end3"), QStringLiteral("Cep"), {0, 180, 100, h});
    box(d, QStringLiteral("c_car2"), QStringLiteral("Dta Nasc"), {106, 180, 90, h});
    box(d, QStringLiteral("c_car1"), QStringLiteral("Sexo"), {202, 180, 44, h});
    box(d, QStringLiteral("c_car6"), QStringLiteral("Grau de Instrução"), {252, 180, 170, h});
    box(d, QStringLiteral("c_car5"), QStringLiteral("Estado Civil"), {428, 180, 120, h});
    box(d, QStringLiteral("c_doc7"), QStringLiteral("R.G."), {554, 180, 312, h});
    box(d, QStringLiteral("c_doc6"), QStringLiteral("CPF"), {0, 214, 200, h});
    box(d, QStringLiteral("c_end6"), QStringLiteral("Telefone"), {206, 214, 660, h});

    // Section bars from here on span the full width, past the 866 of the upper block.
    card_items::bar(d, QStringLiteral("filiacao"), {0, 252, w, 16}, QStringLiteral("FILIAÇÃO"));
    box(d, QStringLiteral("c_pai"), QStringLiteral("Pai"), {0, 272, 518, h});
    box(d, QStringLiteral("c_mae"), QStringLiteral("Mãe"), {524, 272, w - 524, h});
    box(d, QStringLiteral("c_con1"), QStringLiteral("Conjugue"), {0, 306, 518, h});

    card_items::bar(d, QStringLiteral("documentacao"), {0, 344, w, 16}, QStringLiteral(" DOCUMENTAÇÃO"));
    box(d, QStringLiteral("c_doc1"), QStringLiteral("CTPS Nº"), {0, 364, 140, h});
    box(d, QStringLiteral("c_doc1a"), QStringLiteral("CTPS SÉRIE"), {146, 364, 90, h});
    box(d, QStringLiteral("c_doc2"), QStringLiteral("Certificado de Reservista"), {242, 364, 220, h});
    // Categoria, Espécie, Zona and Emissão have no counterpart in fill and print empty.
    box(d, QStringLiteral("res_cat"), QStringLiteral("Categoria"), {468, 364, 90, h});
    box(d, QStringLiteral("res_esp"), QStringLiteral("Espécie"), {564, 364, 90, h});
    box(d, QStringLiteral("c_doc3"), QStringLiteral("Título de Eleitor"), {660, 364, 240, h});
    box(d, QStringLiteral("tit_zona"), QStringLiteral("Zona"), {906, 364, w - 906, h});
    box(d, QStringLiteral("c_doc4"), QStringLiteral("Carteira de Habilitação Nº"), {0, 398, 236, h});
    box(d, QStringLiteral("c_doc4b"), QStringLiteral("Categoria"), {242, 398, 90, h});
    box(d, QStringLiteral("hab_emissao"), QStringLiteral("Emissão"), {338, 398, 120, h});
    box(d, QStringLiteral("c_doc4a"), QStringLiteral("Vencimento"), {464, 398, 120, h});

    card_items::bar(d, QStringLiteral("estrangeiro"), {0, 436, w, 16}, QStringLiteral(" ESTRANGEIRO"));
    // Each entry is a key, a caption, an x and a width on the row at 456; with w at 1043 the last
    // box ends exactly at 936 + 107. fill writes none of these keys, so they print empty.
    const struct { const char* name; const char* caption; double x, width; } foreign[] = {
        {"est_carteira", "Carteira de Estrangeiro", 0, 200},     {"est_ano", "Ano de Chegada ao Brasil", 206, 150},
        {"est_naturalizado", "Naturalizado", 362, 100},         {"est_decreto", "Decreto Nº", 468, 150},
        {"est_casado", "Casado com brasileira", 624, 150},      {"est_filhos", "Filhos brasileiros", 780, 150},
        {"est_quantos", "Quantos", 936, 107},
    };
    for (const auto& f : foreign)
        box(d, QLatin1String(f.name), QString::fromUtf8(f.caption), {f.x, 456, f.width, h});

    // The FGTS and PIS bars split the row at 518 and 524, the same split as the Pai and Mãe boxes.
    card_items::bar(d, QStringLiteral("fgts"), {0, 494, 518, 16}, QStringLiteral(" FGTS"));
    card_items::bar(d, QStringLiteral("pis"), {524, 494, w - 524, 16}, QStringLiteral(" PIS - PASEP"));
    const struct { const char* name; const char* caption; double x, width; } fgts[] = {
        {"fgts_opcao", "Data de Opção", 0, 110},       {"fgts_retratacao", "Data da Retratação", 116, 110},
        {"fgts_conta", "Conta vinculada", 232, 120},   {"fgts_banco", "Banco", 358, 76},
        {"fgts_agencia", "Agencia", 440, 78},
    };
    for (const auto& f : fgts)
        box(d, QLatin1String(f.name), QString::fromUtf8(f.caption), {f.x, 514, f.width, h});
    // c_doc5 is the only box in this section that fill writes; the FGTS boxes stay empty.
    box(d, QStringLiteral("c_doc5"), QStringLiteral("Nº"), {524, 514, w - 524, h});

    card_items::bar(d, QStringLiteral("observacoes"), {0, 552, w, 16}, QStringLiteral(" OBSERVAÇÕES"));
    // The remarks area is only a frame with no text key, left for handwriting.
    d.frame(QStringLiteral("area_obs"), {0, 570, w, 64}, 0.6);
    d.hline(QStringLiteral("ass_empresa_l"), 60, 664, 360, 0.6);
    d.label(QStringLiteral("ass_empresa"), {60, 667, 360, 12}, QStringLiteral("Empresa"), Qt::AlignHCenter)
        .setFont(sansFont(8));
    d.hline(QStringLiteral("ass_candidato_l"), w - 420, 664, 360, 0.6);
    d.label(QStringLiteral("ass_candidato"), {w - 420, 667, 360, 12}, QStringLiteral("Assinatura do Candidato"),
            Qt::AlignHCenter)
        .setFont(sansFont(8));
    card_items::bar(d, QStringLiteral("faixa2"), {0, 688, w, 5}, QString());

    // Runs for each printed row: IDX picks the candidate, and the range check skips the -1
    // placeholder row, leaving that card blank.
    d.setBeforePrint([this](Band& band, PrintContext& ctx) {
        const int i = ctx.value(QStringLiteral("IDX")).toInt();
        if (i >= 0 && i < candidates_.size())
            fill(band, candidates_.at(i));
    });
    // Starts with the single blank row, so the report has a row source before setCandidates is
    // ever called.
    setCandidates({});
}

void Tqr_ficha::setCandidates(const QList<CardCandidate>& candidates)
{
    // Stored first because the before-print callback reads candidates_ by the indexes put into the
    // rows below.
    candidates_ = candidates;
    // Nobody selected: one card without data.
    QList<QVariantList> rows;
    for (int i = 0; i < candidates.size(); ++i)
        rows << QVariantList{i};
    if (rows.isEmpty())
        rows << QVariantList{-1};
    setRowSource(std::make_unique<ListRowSource>(QStringList{QStringLiteral("IDX")}, rows));
}

void Tqr_ficha::fill(Band& b, const CardCandidate& cc)
{
    const Candidate& c = cc.candidato;
    b.setText(QStringLiteral("c_num"), QString::number(c.numero));
    b.setImage(QStringLiteral("foto"), cc.foto);
    b.setText(QStringLiteral("c_nom"), c.nom);
    b.setText(QStringLiteral("f_de"), cc.funcao);
    b.setText(QStringLiteral("c_end1"), c.end1);
    b.setText(QStringLiteral("c_end2"), c.end2);
    b.setText(QStringLiteral("c_end4"), c.end4);
    b.setText(QStringLiteral("c_end3"), c.end3);
    b.setText(QStringLiteral("c_car2"), short_date::fixedText(c.car2));
    b.setText(QStringLiteral("c_car1"), c.car1);
    // car6 and car5 are list positions turned into labels by card_marks; a position outside the
    // lists prints blank.
    b.setText(QStringLiteral("c_car6"), card_marks::instrucao(c.car6));
    b.setText(QStringLiteral("c_car5"), card_marks::estadoCivil(c.car5));
    // Example: "1234567" and "SSP" print as "1234567 - SSP".
    b.setText(QStringLiteral("c_doc7"), c.doc7.trimmed() + QStringLiteral(" - ") + c.doc7a.trimmed());
    b.setText(QStringLiteral("c_doc6"), c.doc6);
    // The three phone fields are trimmed and joined with three spaces between them.
    b.setText(QStringLiteral("c_end6"), c.end6.trimmed() + QStringLiteral("   ") + c.end7.trimmed() + QStringLiteral("   ")
                                            + c.tel3.trimmed());
    b.setText(QStringLiteral("c_pai"), c.pai);
    b.setText(QStringLiteral("c_mae"), c.mae);
    b.setText(QStringLiteral("c_con1"), c.con1);
    b.setText(QStringLiteral("c_doc1"), c.doc1);
    b.setText(QStringLiteral("c_doc1a"), c.doc1a);
    b.setText(QStringLiteral("c_doc2"), c.doc2);
    b.setText(QStringLiteral("c_doc3"), c.doc3);
    b.setText(QStringLiteral("c_doc4"), c.doc4);
    b.setText(QStringLiteral("c_doc4b"), c.doc4b);
    b.setText(QStringLiteral("c_doc4a"), short_date::fixedText(c.doc4a));
    b.setText(QStringLiteral("c_doc5"), c.doc5);
}

}  // namespace rh

/*
 * Lays out the back page of the layout 2 record card and picks the one candidate it prints for.
 * The constructor places every label, blank line, box and frame on a single detail band, from the
 * three past jobs down to the "Para uso da Empresa" frame, using the company register only for box
 * captions and the city of the date line. Until select runs, the report has a row source with no
 * rows. select then gives it at most one row, the number of the last front page, and only if that
 * candidate passes the same register check the front uses.
 */
#include "recruitment/record_card/qr_ficha_sal2.h"

#include "recruitment/record_card/card_items.h"
#include "report/list_row_source.h"
#include "report/report_units.h"

namespace rh {

using namespace report;
using card_items::check;
using card_items::line;
using card_items::numbered;
using card_items::text;

Tqr_ficha_sal2::Tqr_ficha_sal2(const QList<CardCompany>& companies, const QString& empresa)
    : BandedReport(title())
{
    // Every position below is measured from the left and top of this band, and w is the content
    // width used for full-width lines.
    const double w = contentWidth();
    Band& d = detail(1000);
    card_items::bar(d, QStringLiteral("empregos"), {0, 0, w, 16},
                    QStringLiteral("5. INDIQUE OS 3 ÚLTIMOS EMPREGOS DE CARTEIRA ASSINADA:"));
    for (int i = 0; i < 3; ++i) {
        // The three job blocks are 170 apart and start at y = 24, 194 and 364. Each holds seven
        // rows, 22 apart, so the last row of the third block sits at 364 + 132 = 496, above the
        // remarks at 534.
        const double y = 24 + i * 170;
        // Each field name carries the job's number as a prefix, so the same suffixes ("empresa",
        // "tels", …) stay distinct across the three blocks.
        const QString p = numbered("emp", i + 1) + u'_';
        line(d, p + QStringLiteral("empresa"), QStringLiteral("5.%1) Empresa:").arg(i + 1), 0, y, 74, 480);
        line(d, p + QStringLiteral("tels"), QStringLiteral("Tels.:"), 490, y, 32, w - 490);
        line(d, p + QStringLiteral("endereco"), QStringLiteral("Endereço:"), 0, y + 22, 52, w);
        line(d, p + QStringLiteral("bairro"), QStringLiteral("Bairro:"), 0, y + 44, 40, 340);
        line(d, p + QStringLiteral("cidade"), QStringLiteral("Cidade:"), 350, y + 44, 40, w - 350);
        line(d, p + QStringLiteral("admissao"), QStringLiteral("Data de Admissão:"), 0, y + 66, 92, 340);
        line(d, p + QStringLiteral("saida"), QStringLiteral("Data de Saída:"), 350, y + 66, 76, w - 350);
        line(d, p + QStringLiteral("cargo_inicial"), QStringLiteral("Cargo Inicial:"), 0, y + 88, 72, 340);
        line(d, p + QStringLiteral("ultimo_cargo"), QStringLiteral("Último Cargo:"), 350, y + 88, 70, w - 350);
        line(d, p + QStringLiteral("salario"), QStringLiteral("Salário:"), 0, y + 110, 44, 200);
        line(d, p + QStringLiteral("motivo"), QStringLiteral("Motivo da demissão:"), 210, y + 110, 104, w - 210);
        // An unlabelled full-width line gives each job one spare row to write on.
        line(d, p + QStringLiteral("livre"), QString(), 0, y + 132, 0, w);
    }
    text(d, QStringLiteral("r_observacoes"), {0, 534, 100, 13}, QStringLiteral("Observações:"), 8.5, true);
    // Eight remark lines, 20 apart, run from 554 to 694 and end before the questionnaire starts at
    // y1 = 722.
    for (int i = 0; i < 8; ++i)
        line(d, numbered("obs", i + 1), QString(), 0, 554.0 + i * 20, 0, w);

    double x = 0;
    const double y1 = 722;
    text(d, QStringLiteral("r_processo"), {0, y1, 160, 13}, QStringLiteral("Responde a algum processo ?"));
    // The value each check returns, plus a gap (4 between "Sim" and "Não", 12 before the text
    // line), becomes the x of the next item. The year line then starts where the boxes end and
    // takes the width left, w - x.
    x = check(d, QStringLiteral("processo_sim"), 162, y1, QStringLiteral("Sim"), 24) + 4;
    x = check(d, QStringLiteral("processo_nao"), x, y1, QStringLiteral("Não"), 24) + 12;
    line(d, QStringLiteral("processo_ano"), QStringLiteral("Qual foi o ano ?"), x, y1, 84, w - x);
    text(d, QStringLiteral("r_respondeu"), {0, y1 + 22, 150, 13}, QStringLiteral("Já respondeu ?"));
    x = check(d, QStringLiteral("respondeu_sim"), 162, y1 + 22, QStringLiteral("Sim"), 24) + 4;
    x = check(d, QStringLiteral("respondeu_nao"), x, y1 + 22, QStringLiteral("Não"), 24) + 12;
    line(d, QStringLiteral("respondeu_ano"), QStringLiteral("Qual o ano ?"), x, y1 + 22, 66, w - x);
    line(d, QStringLiteral("processo_motivo"), QStringLiteral("Qual o motivo ?"), 0, y1 + 44, 82, w);
    text(d, QStringLiteral("r_inss"), {0, y1 + 66, 230, 13}, QStringLiteral("Já ficou em gozo de benefício pelo INSS ?"));
    x = check(d, QStringLiteral("inss_sim"), 232, y1 + 66, QStringLiteral("Sim"), 24) + 4;
    x = check(d, QStringLiteral("inss_nao"), x, y1 + 66, QStringLiteral("Não"), 24) + 12;
    line(d, QStringLiteral("inss_motivo"), QStringLiteral("Qual foi o motivo ?"), x, y1 + 66, 100, w - x);

    text(d, QStringLiteral("r_trabalhou"), {0, y1 + 88, 180, 13}, QStringLiteral("Já trabalhou em nossa Empresa ?"));
    x = 184;
    int n = 0;
    // There are three boxes, for 001, 002 and 003, each captioned with its bare code unless the
    // register has that code with a non-empty short name. If the code appears more than once, the
    // last such entry wins.
    for (const char* code : {"001", "002", "003"}) {
        QString caption = QLatin1String(code);
        for (const CardCompany& k : companies)
            if (k.codigo == caption && !k.nomeCurto().isEmpty())
                caption = k.nomeCurto();
        // The running counter numbers the boxes 1 to 3 in the order 001, 002, 003, and each box
        // starts 8 after the previous one ends.
        x = check(d, numbered("trabalhou", ++n), x, y1 + 88, caption, 0, 7.5) + 8;
    }
    line(d, QStringLiteral("qual_funcao"), QStringLiteral("Qual Função ?"), 0, y1 + 110, 70, 300);
    line(d, QStringLiteral("periodo_de"), QStringLiteral("Período:"), 310, y1 + 110, 44, 160);
    line(d, QStringLiteral("periodo_ate"), QStringLiteral("a"), 480, y1 + 110, 10, w - 480);
    line(d, QStringLiteral("motivo_saida"), QStringLiteral("Motivo da Saída:"), 0, y1 + 132, 86, w);

    d.label(QStringLiteral("declaracao"), {0, y1 + 162, w, 14},
            QStringLiteral("As declarações contidas neste documento, são verdadeiras e de minha inteira responsabilidade."))
        .setFont(sansFont(8.5, false, true));
    QString cidade;
    // The city is that of the last register entry whose code equals the current company. With no
    // match it stays empty, and the line starts with ", ______".
    for (const CardCompany& k : companies)
        if (k.codigo == empresa)
            cidade = k.cidade.trimmed();
    text(d, QStringLiteral("cidade_data"), {0, y1 + 190, 400, 13},
         cidade + QStringLiteral(", ______ de ____________________ de ________"), 8.5);
    line(d, QStringLiteral("assinatura"), QStringLiteral("Assinatura do Candidato:"), 330, y1 + 222, 128, w - 330);
    d.frame(QStringLiteral("uso_empresa_f"), {0, y1 + 246, w, 30}, 0.8);
    text(d, QStringLiteral("uso_empresa"), {6, y1 + 250, 200, 13}, QStringLiteral("Para uso da Empresa"), 8.5, true);
    // This is an empty C_NUM source, so the band has no rows to print until select replaces it.
    setRowSource(std::make_unique<ListRowSource>(QStringList{QStringLiteral("C_NUM")}, QList<QVariantList>{}));
}

void Tqr_ficha_sal2::select(Database& db, int numero)
{
    QList<QVariantList> rows;
    // A number of 0 or less, or one without a job title in the register, leaves the rows empty, so
    // the back prints nothing.
    if (numero > 0 && RecordCardStore(db).exists(numero))
        rows << QVariantList{numero};
    setRowSource(std::make_unique<ListRowSource>(QStringList{QStringLiteral("C_NUM")}, rows));
}

}  // namespace rh

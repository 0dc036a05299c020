/*
 * Builds the layout-2 record card as a banded report whose one detail band is a form. It holds
 * approval lines, company and job check boxes, the number and photo, then sections for personal
 * data, parents and children, documents, schooling and a company-use area. The constructor lays
 * everything out at fixed positions and ticks the company boxes once from the register list and
 * the current company code. Per-candidate texts and ticks come from fill, called by a before-print
 * callback for the IDX of each row. setCandidates works as in layout 1, and lastNumber reads the
 * last candidate held.
 */
#include "recruitment/record_card/qr_ficha_sal1.h"

#include "core/short_date.h"
#include "recruitment/record_card/card_items.h"
#include "recruitment/record_card/card_marks.h"
#include "report/list_row_source.h"
#include "report/print_context.h"
#include "report/report_units.h"

namespace rh {

using namespace report;
using card_items::check;
using card_items::line;
using card_items::numbered;
using card_items::text;

Tqr_ficha_sal1::Tqr_ficha_sal1(const QList<CardCompany>& companies, const QString& empresa)
    : BandedReport(title())
{
    const double w = contentWidth();   // 714
    Band& d = detail(1000);

    // Approval of three divisions and of the general director.
    for (int i = 0; i < 3; ++i) {
        // Rows at y 2, 22 and 42, one per division.
        const double y = 2 + i * 20;
        text(d, numbered("divisao", i + 1), {0, y, 170, 13}, QStringLiteral("DIVISÃO_______________"), 8.5);
        text(d, numbered("divisao_data", i + 1), {172, y, 80, 13}, QStringLiteral("____/____/______"), 8.5);
        // check returns an x position; it is ignored here because the approval columns sit at
        // fixed x, while the later chains add a gap to it to place the next item.
        check(d, numbered("apr", i + 1), 262, y, QStringLiteral("APR"), 28);
        check(d, numbered("rep", i + 1), 306, y, QStringLiteral("REP ______________"), 110);
    }
    text(d, QStringLiteral("diretor"), {0, 66, 110, 13}, QStringLiteral("DIRETOR GERAL"), 8.5, true);
    text(d, QStringLiteral("diretor_data"), {112, 66, 90, 13}, QStringLiteral("____/____/______"), 8.5);
    text(d, QStringLiteral("diretor_ass"), {210, 66, 220, 13}, QStringLiteral("Ass: ____________________"), 8.5);

    // The company, the job applied for.
    text(d, QStringLiteral("r_empresa"), {0, 92, 60, 13}, QStringLiteral("EMPRESA:"), 8.5, true);
    // The three group companies 001, 002 and 003 always get a box, in that order. Each takes the
    // register entry with its code (the last one when the code repeats) or keeps only the code
    // when none is found.
    QList<CardCompany> boxes;
    for (const char* code : {"001", "002", "003"}) {
        CardCompany c;
        c.codigo = QLatin1String(code);
        for (const CardCompany& k : companies)
            if (k.codigo == c.codigo)
                c = k;
        boxes << c;
    }
    // A current company outside the group adds boxes after the three, one per register entry with
    // its code, so none are added when it is missing from the list.
    const bool inGroup = empresa == u"001" || empresa == u"002" || empresa == u"003";
    if (!inGroup)
        for (const CardCompany& k : companies)
            if (k.codigo == empresa)
                boxes << k;
    double x = 64;
    for (int i = 0; i < boxes.size(); ++i) {
        // The caption falls back to the code when the short name is empty, e.g. a group company
        // missing from the register shows "002".
        const QString caption = boxes.at(i).nomeCurto().isEmpty() ? boxes.at(i).codigo : boxes.at(i).nomeCurto();
        x = check(d, numbered("empresa", i + 1), x, 92, caption, 0, 7.5) + 10;
        // Only a box whose code equals the current company is ticked.
        d.setChecked(numbered("empresa", i + 1), boxes.at(i).codigo == empresa);
    }
    text(d, QStringLiteral("r_inscricao"), {0, 114, 130, 13}, QStringLiteral("Ficha de inscrição para:"), 8.5, true);
    // The job boxes are chained, each next item starting 8 after the x that check returns. The
    // third box has no caption and is followed, 14 to its right, by the f_de label and its
    // underline at y 126.
    x = check(d, QStringLiteral("cobrador"), 134, 114, QStringLiteral("COBRADOR"), 62) + 8;
    x = check(d, QStringLiteral("motorista"), x, 114, QStringLiteral("MOTORISTA"), 62) + 8;
    check(d, QStringLiteral("outra_funcao"), x, 114, QString(), 0);
    d.label(QStringLiteral("f_de"), {x + 14, 113, 180, 13}, QString()).setFont(sansFont(8.5, true));
    d.hline(QStringLiteral("f_de_l"), x + 14, 126, 180, 0.4);
    text(d, QStringLiteral("r_salario"), {0, 138, 110, 13}, QStringLiteral("Salário Pretendido:"), 8.5, true);
    text(d, QStringLiteral("salario"), {112, 138, 160, 13}, QStringLiteral("R$ ___________________"), 8.5);

    // The number and the photo.
    d.frame(QStringLiteral("id_f"), {w - 150, 0, 150, 44}, 0.8);
    text(d, QStringLiteral("r_identificacao"), {w - 147, 1, 144, 10}, QStringLiteral("IDENTIFICAÇÃO"), 6.5, true);
    d.label(QStringLiteral("c_num"), {w - 150, 11, 150, 32}, QString(), Qt::AlignHCenter).setFont(sansFont(20, true));
    d.image(QStringLiteral("foto"), {w - 128, 50, 106, 128}).setFrame(report::AllSides, 0.6);

    // 1. Personal data.
    card_items::bar(d, QStringLiteral("dados"), {0, 184, w, 16}, QStringLiteral("1. DADOS PESSOAIS"));
    // line takes a key, a caption, x, y, a caption width and a total width, as the docs table
    // below names them; Nome runs 470 wide from 0, leaving room for Sexo at 480.
    line(d, QStringLiteral("c_nom"), QStringLiteral("Nome:"), 0, 208, 34, 470);
    text(d, QStringLiteral("r_sexo"), {480, 208, 30, 13}, QStringLiteral("Sexo:"));
    x = check(d, QStringLiteral("masculino"), 512, 208, QStringLiteral("Masculino"), 52) + 6;
    check(d, QStringLiteral("feminino"), x, 208, QStringLiteral("Feminino"), 50);
    text(d, QStringLiteral("r_exf"), {0, 230, 90, 13}, QStringLiteral("Ex-funcionário ?"));
    x = check(d, QStringLiteral("exf_sim"), 88, 230, QStringLiteral("Sim"), 24) + 4;
    check(d, QStringLiteral("exf_nao"), x, 230, QStringLiteral("Não"), 24);
    line(d, QStringLiteral("c_car2"), QStringLiteral("Nascimento:"), 180, 230, 62, 150);
    line(d, QStringLiteral("c_car3"), QStringLiteral("Local:"), 340, 230, 34, 230);
    line(d, QStringLiteral("estado"), QStringLiteral("Estado:"), 580, 230, 40, w - 580);
    text(d, QStringLiteral("idade"), {0, 252, 170, 13}, QStringLiteral("Idade: __________ anos"));
    x = check(d, QStringLiteral("brasileiro"), 180, 252, QStringLiteral("Brasileiro"), 56) + 6;
    check(d, QStringLiteral("estrangeiro"), x, 252, QStringLiteral("Estrangeiro"), 60);
    // Brasileiro is ticked here, and fill never touches either nationality box, so every card
    // shows it ticked.
    d.setChecked(QStringLiteral("brasileiro"), true);
    text(d, QStringLiteral("r_civil"), {0, 274, 70, 13}, QStringLiteral("Estado Civil:"));
    x = 72;
    // The order must match caixaEstadoCivil: box i is ticked when it returns i, e.g. VIÚVO
    // (position 4) ticks box 2.
    const char16_t* civil[] = {u"Solteiro", u"Casado", u"Viúvo", u"Divorciado", u"Outros"};
    for (int i = 0; i < 5; ++i)
        x = check(d, numbered("civil", i + 1), x, 274, QString::fromUtf16(civil[i]), 58) + 6;
    line(d, QStringLiteral("c_end1"), QStringLiteral("Endereço:"), 0, 296, 52, 590);
    line(d, QStringLiteral("numero"), QStringLiteral("Nº"), 600, 296, 16, w - 600);
    line(d, QStringLiteral("c_end2"), QStringLiteral("Bairro:"), 0, 318, 40, 250);
    line(d, QStringLiteral("c_end4"), QStringLiteral("Cidade:"), 260, 318, 40, 260);
    line(d, QStringLiteral("c_end3"), QStringLiteral("CEP:"), 530, 318, 28, w - 530);
    line(d, QStringLiteral("telefones"), QStringLiteral("Telefones:"), 0, 340, 56, w);

    // 2. Parents and dependants.
    card_items::bar(d, QStringLiteral("filiacao"), {0, 366, w, 16}, QStringLiteral("2. FILIAÇÃO E DEPENDENTES:"));
    line(d, QStringLiteral("c_pai"), QStringLiteral("Pai:"), 0, 390, 26, 450);
    line(d, QStringLiteral("prof_pai"), QStringLiteral("Profissão:"), 460, 390, 54, w - 460);
    line(d, QStringLiteral("c_mae"), QStringLiteral("Mãe:"), 0, 412, 26, 450);
    line(d, QStringLiteral("prof_mae"), QStringLiteral("Profissão:"), 460, 412, 54, w - 460);
    line(d, QStringLiteral("c_con1"), QStringLiteral("Cônjuge:"), 0, 434, 46, 450);
    line(d, QStringLiteral("c_con2"), QStringLiteral("Profissão:"), 460, 434, 54, w - 460);
    // The word FILHOS is stacked one letter per label, 17 apart, from 462 to 561, inside the frame
    // from 456 to 568.
    d.frame(QStringLiteral("filhos_f"), {0, 456, 22, 112}, 0.6);
    const QString filhos = QStringLiteral("FILHOS");
    for (int i = 0; i < filhos.size(); ++i)
        d.label(numbered("filhos_", i), {0, 462.0 + i * 17, 22, 14}, filhos.mid(i, 1), Qt::AlignHCenter)
            .setFont(sansFont(8.5, true));
    // Five rows 21 apart, y 462 to 546, one per dependant written by fill.
    for (int i = 0; i < 5; ++i) {
        const double y = 462 + i * 21;
        line(d, numbered("dep_nom", i + 1), QString(), 30, y, 0, 430);
        line(d, numbered("dep_nas", i + 1), QStringLiteral("Nasc"), 470, y, 28, 110);
        x = check(d, numbered("dep_masc", i + 1), 592, y, QStringLiteral("Masc"), 30) + 4;
        check(d, numbered("dep_fem", i + 1), x, y, QStringLiteral("Fem"), 26);
    }

    // 3. Documents.
    card_items::bar(d, QStringLiteral("documentacao"), {0, 576, w, 16}, QStringLiteral("3. DOCUMENTAÇÃO:"));
    // Fields are the key, caption, x, y, caption width and width. Rows sit 22 apart from 600 to
    // 688, and the last item of a row uses w - x to reach the right edge. tit_municipio has no
    // counterpart in fill and stays empty.
    const struct { const char* name; const char* caption; double x, y, captionWidth, width; } docs[] = {
        {"c_doc7", "Identidade Nº:", 0, 600, 74, 230},          {"c_doc7a", "Órgão Expedidor:", 240, 600, 88, 160},
        {"c_doc1", "Carteira de Trabalho Nº", 410, 600, 122, 200}, {"c_doc1a", "Série:", 620, 600, 32, w - 620},
        {"c_doc5", "PIS:", 0, 622, 24, 180},                     {"c_doc2", "Cart. Reservista Nº:", 190, 622, 102, 230},
        {"c_doc2a", "Categoria:", 430, 622, 56, 120},            {"c_doc2b", "Município/UF:", 560, 622, 72, w - 560},
        {"c_doc3", "Título de Eleitor Nº:", 0, 644, 104, 300},    {"c_doc3a", "Zona:", 310, 644, 30, 110},
        {"tit_municipio", "Município/UF:", 430, 644, 72, w - 430}, {"c_doc4", "Habilitação Nº:", 0, 666, 80, 280},
        {"c_doc4a", "Data Validade:", 290, 666, 76, 190},        {"c_doc4b", "Categoria:", 490, 666, 56, w - 490},
        {"c_doc6", "CPF:", 0, 688, 26, 200},                     {"c_doc9", "Tipo Sanguíneo:", 210, 688, 82, 170},
        {"c_doc9a", "Fator RH:", 390, 688, 50, 140},
    };
    for (const auto& f : docs)
        line(d, QLatin1String(f.name), QString::fromUtf8(f.caption), f.x, f.y, f.captionWidth, f.width);

    // 4. Schooling.
    card_items::bar(d, QStringLiteral("escolaridade"), {0, 714, w, 16}, QStringLiteral("4. ESCOLARIDADE:"));
    const char16_t* blocks[] = {u"1º Grau", u"2º Grau", u"3º Grau"};
    const char16_t* kinds[] = {u"Cursando", u"Completo", u"Incompleto", u"Manhã", u"Tarde", u"Noite"};
    for (int b = 0; b < 3; ++b) {
        // Blocks start at 0, 240 and 480 and are 230 wide, the last ending at 710, inside w.
        const double bx = b * 240;
        d.frame(numbered("grau_f", b + 1), {bx, 736, 230, 70}, 0.6);
        check(d, numbered("grau", b + 1), bx + 6, 740, QString::fromUtf16(blocks[b]), 60);
        // The column is k % 3, the row is k / 3, and keys read grau<block>_<kind>: Tarde (k 4) of
        // 2º Grau is grau2_5, at bx + 80, y 782.
        for (int k = 0; k < 6; ++k)
            check(d, QStringLiteral("grau%1_%2").arg(b + 1).arg(k + 1), bx + 6 + (k % 3) * 74, 762.0 + (k / 3) * 20,
                  QString::fromUtf16(kinds[k]), 58, 7.5);
    }
    line(d, QStringLiteral("outros_cursos"), QStringLiteral("Outros Cursos:"), 0, 816, 78, w);
    line(d, QStringLiteral("outros_cursos2"), QString(), 0, 838, 0, w);

    // For the company.
    d.frame(QStringLiteral("uso_empresa_f"), {0, 864, w, 86}, 0.8);
    text(d, QStringLiteral("uso_empresa"), {6, 868, 200, 13}, QStringLiteral("Para uso da Empresa"), 8.5, true);
    line(d, QStringLiteral("indicacao"), QStringLiteral("INDICAÇÃO / INDICADOR:"), 6, 890, 126, w - 12);
    line(d, QStringLiteral("uso_empresa2"), QString(), 6, 912, 0, w - 12);
    line(d, QStringLiteral("uso_empresa3"), QString(), 6, 932, 0, w - 12);

    // Runs for each printed row; the range check skips the -1 row of an empty selection, so that
    // form prints blank.
    d.setBeforePrint([this](Band& band, PrintContext& ctx) {
        const int i = ctx.value(QStringLiteral("IDX")).toInt();
        if (i >= 0 && i < candidates_.size())
            fill(band, candidates_.at(i));
    });
    // Starts with the single blank row, so the report has a row source before setCandidates is
    // called.
    setCandidates({});
}

void Tqr_ficha_sal1::setCandidates(const QList<CardCandidate>& candidates)
{
    // Stored first because the callback reads candidates_ by the indexes put into the rows below.
    candidates_ = candidates;
    // Nobody selected: one card without data.
    QList<QVariantList> rows;
    for (int i = 0; i < candidates.size(); ++i)
        rows << QVariantList{i};
    if (rows.isEmpty())
        rows << QVariantList{-1};
    setRowSource(std::make_unique<ListRowSource>(QStringList{QStringLiteral("IDX")}, rows));
}

int Tqr_ficha_sal1::lastNumber() const
{
    // 0 without candidates; otherwise the number of the last one in list order, which need not be
    // the highest.
    return candidates_.isEmpty() ? 0 : candidates_.last().candidato.numero;
}

void Tqr_ficha_sal1::fill(Band& b, const CardCandidate& cc)
{
    const Candidate& c = cc.candidato;
    // Exactly one of the three job boxes is ticked, since caixaFuncao returns only 0, 1 or 2.
    const int job = card_marks::caixaFuncao(cc.grupo);
    b.setChecked(QStringLiteral("cobrador"), job == 0);
    b.setChecked(QStringLiteral("motorista"), job == 1);
    b.setChecked(QStringLiteral("outra_funcao"), job == 2);
    // The description is written only beside the third box; for COBRADOR and MOTORISTA the line
    // stays blank.
    b.setText(QStringLiteral("f_de"), job == 2 ? cc.funcao : QString());
    b.setText(QStringLiteral("c_num"), QString::number(c.numero));
    b.setImage(QStringLiteral("foto"), cc.foto);

    b.setText(QStringLiteral("c_nom"), c.nom);
    // Exactly one sex box is ticked: "M" gives Masculino and any other value Feminino.
    // Ex-funcionário works the same way with "S".
    b.setChecked(QStringLiteral("masculino"), c.car1 == u"M");
    b.setChecked(QStringLiteral("feminino"), c.car1 != u"M");
    b.setChecked(QStringLiteral("exf_sim"), c.exf == u"S");
    b.setChecked(QStringLiteral("exf_nao"), c.exf != u"S");
    b.setText(QStringLiteral("c_car2"), short_date::fixedText(c.car2));
    b.setText(QStringLiteral("c_car3"), c.car3);
    // A missing status gives -1 and leaves all five boxes unticked; both DESQUITADO (2) and
    // DIVORCIADO (3) tick Divorciado, box 3.
    const int civil = card_marks::caixaEstadoCivil(c.car5);
    for (int i = 0; i < 5; ++i)
        b.setChecked(numbered("civil", i + 1), civil == i);
    b.setText(QStringLiteral("c_end1"), c.end1);
    b.setText(QStringLiteral("c_end2"), c.end2);
    b.setText(QStringLiteral("c_end4"), c.end4);
    b.setText(QStringLiteral("c_end3"), c.end3);
    b.setText(QStringLiteral("telefones"), c.end6.trimmed() + QStringLiteral("   ") + c.end7.trimmed()
                                               + QStringLiteral("   ") + c.tel3.trimmed());

    b.setText(QStringLiteral("c_pai"), c.pai);
    b.setText(QStringLiteral("c_mae"), c.mae);
    b.setText(QStringLiteral("c_con1"), c.con1);
    b.setText(QStringLiteral("c_con2"), c.con2);
    for (int i = 0; i < 5; ++i) {
        const Dependant& dep = c.dependentes[i];
        // Sex boxes are ticked only for a named dependant, so unused rows stay blank; fill reads
        // the first five entries, one per row.
        const bool named = !dep.nom.trimmed().isEmpty();
        b.setText(numbered("dep_nom", i + 1), dep.nom);
        b.setText(numbered("dep_nas", i + 1), short_date::fixedText(dep.nas));
        b.setChecked(numbered("dep_masc", i + 1), named && dep.sex == u"M");
        b.setChecked(numbered("dep_fem", i + 1), named && dep.sex != u"M");
    }

    // Converted ahead because the table below holds ready strings.
    const QString doc4a = short_date::fixedText(c.doc4a);
    // Key and value pairs for the document lines, in the order of the docs table, without
    // tit_municipio.
    const QString docs[][2] = {
        {QStringLiteral("c_doc7"), c.doc7},   {QStringLiteral("c_doc7a"), c.doc7a}, {QStringLiteral("c_doc1"), c.doc1},
        {QStringLiteral("c_doc1a"), c.doc1a}, {QStringLiteral("c_doc5"), c.doc5},   {QStringLiteral("c_doc2"), c.doc2},
        {QStringLiteral("c_doc2a"), c.doc2a}, {QStringLiteral("c_doc2b"), c.doc2b}, {QStringLiteral("c_doc3"), c.doc3},
        {QStringLiteral("c_doc3a"), c.doc3a}, {QStringLiteral("c_doc4"), c.doc4},   {QStringLiteral("c_doc4a"), doc4a},
        {QStringLiteral("c_doc4b"), c.doc4b}, {QStringLiteral("c_doc6"), c.doc6},   {QStringLiteral("c_doc9"), c.doc9},
        {QStringLiteral("c_doc9a"), c.doc9a},
    };
    for (const auto& doc : docs)
        b.setText(doc[0], doc[1]);

    // Example: car6 = 6 gives block 1, complete, ticking grau2 and grau2_2 (Completo), while car6
    // = 0 gives block -1 and ticks nothing. Cursando and the shift boxes (k 0, 3, 4, 5) are never
    // ticked.
    const card_marks::Escolaridade e = card_marks::escolaridade(c.car6);
    for (int g = 0; g < 3; ++g) {
        b.setChecked(numbered("grau", g + 1), e.bloco == g);
        for (int k = 0; k < 6; ++k)
            b.setChecked(QStringLiteral("grau%1_%2").arg(g + 1).arg(k + 1),
                         e.bloco == g && ((k == 1 && e.completo) || (k == 2 && !e.completo)));
    }
}

}  // namespace rh

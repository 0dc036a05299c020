/*
 * Builds the referral letter as one detail band laid out in fixed point positions, and fills it
 * with one row per referred person. The constructor places fixed text taken from the session and
 * the request: the physician, the company, the appointment, the remarks and the X for the kind. It
 * also binds six fields to the row columns NOME, MATRICULA, FUNCAO, IDADE, CTPS and SERIE.
 * setPeople turns ReferralPerson values into those rows, computing the age against the date kept
 * at construction. select fetches the people through referral::select with the company code and
 * request kept at construction. The band stays disabled until a non-empty list arrives.
 */
#include "recruitment/referral/qr_encaminha.h"

#include "core/session.h"
#include "report/list_row_source.h"
#include "report/report_units.h"

namespace rh {

using namespace report;

namespace {

// Captions of the five boxes, indexed like the first five ReferralKind values; kBoxX holds each
// box's left position, so both arrays must keep the same length and order.
const char* const kBoxes[] = {"Admissional", "Periódico", "Demissional", "Retorno ao Trabalho", "Mudança de Função"};
const double kBoxX[] = {20, 140, 250, 370, 530};

}  // namespace

Tqr_encaminha::Tqr_encaminha(const Session& session, const QDate& hoje, const ReferralRequest& request)
    : BandedReport(title()), empresa_(session.empresa.str()), hoje_(hoje), request_(request)
{
    const double w = contentWidth();
    // Margin inside the frame on both sides; inner is the width left between them for full-width
    // lines and labels.
    const double in = 20;
    const double inner = w - 2 * in;
    Band& d = detail(kLetterHeight);
    // The frame starts 4 points down and ends at 508, leaving a 12-point gap before the next
    // letter's 520-point band.
    d.frame(QStringLiteral("moldura"), {0, 4, w, kLetterHeight - 16}, 1.0);
    d.label(QStringLiteral("titulo"), {0, 16, w, 22}, QStringLiteral("ENCAMINHAMENTO DE FUNCIONÁRIO"), Qt::AlignHCenter)
        .setFont(sansFont(14, true));
    d.hline(QStringLiteral("linha_titulo"), in, 44, inner, 0.5);

    const Physician& m = request.medico;
    d.label(QStringLiteral("medico"), {in, 54, inner, 16}, QStringLiteral("Dr(a): ") + m.nome).setFont(sansFont(10, true));
    d.label(QStringLiteral("endereco_medico"), {in, 72, inner, 14}, referral::physicianAddressLine(m)).setFont(sansFont(9));
    d.label(QStringLiteral("cep_medico"), {in, 87, inner, 14}, referral::physicianPostalLine(m)).setFont(sansFont(9));
    d.label(QStringLiteral("email_medico"), {in, 102, inner, 14},
            m.email.trimmed().isEmpty() ? QString() : QStringLiteral("E-mail: ") + m.email.trimmed())
        .setFont(sansFont(9));

    // The prefix is 9 characters, so cutting at 49 keeps at most 40 characters of the company
    // name.
    const QString empresa = QString(QStringLiteral("Empresa: ") + session.nome_empresa.str().trimmed()).left(49);
    d.label(QStringLiteral("empresa"), {in, 128, inner, 16}, empresa).setFont(sansFont(10));
    d.label(QStringLiteral("consulta"), {in, 148, inner, 16},
            QStringLiteral("Consulta marcada para o dia ") + request.consulta + QStringLiteral(", por ordem de chegada"))
        .setFont(sansFont(10));

    d.label(QStringLiteral("autorizacao_exame"), {in, 180, inner, 16}, QStringLiteral("Autorização para Exame"))
        .setFont(sansFont(10, true));
    // Every box is drawn, but its X shows only when the kind's enum value equals the box index, so
    // Demissional (2) marks the third box and Avulsos (5) marks none.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("tipo%1").arg(i + 1);
        d.label(name, {kBoxX[i], 202, 160, 16}, QStringLiteral("(     ) ") + QString::fromUtf8(kBoxes[i]))
            .setFont(sansFont(9));
        // Placed 3 points inside the box's left edge so the X falls within the "(     )" drawn by
        // the caption.
        d.label(QStringLiteral("x_") + name, {kBoxX[i] + 3, 202, 16, 16}, QStringLiteral("X"), Qt::AlignHCenter)
            .setFont(sansFont(9, true))
            .setVisible(int(request.kind) == i);
    }
    d.hline(QStringLiteral("linha_pessoa"), in, 232, inner, 0.5);

    struct Line {
        const char* name;
        const char* caption;
        const char* field;
        double x, y, captionWidth, width;
    };
    const Line lines[] = {
        {"empregado", "Empregado:", "NOME", in, 246, 76, 400},
        {"matricula", "Matricula:", "MATRICULA", 520, 246, 62, 110},
        {"funcao", "Função:", "FUNCAO", in, 270, 76, 400},
        {"idade", "Idade:", "IDADE", 520, 270, 62, 110},
        {"ctps", "CTPS Nº:", "CTPS", in, 294, 76, 200},
        {"serie", "Série:", "SERIE", 520, 294, 62, 110},
    };
    for (const Line& l : lines) {
        // Each line is a caption label followed by a field that starts right after the caption
        // width and is bound to the row column named in l.field.
        d.label(QStringLiteral("r_") + QLatin1String(l.name), {l.x, l.y, l.captionWidth, 16}, QString::fromUtf8(l.caption))
            .setFont(sansFont(10));
        d.field(QLatin1String(l.name), {l.x + l.captionWidth, l.y, l.width, 16}, QLatin1String(l.field))
            .setFont(sansFont(10, true));
    }
    d.hline(QStringLiteral("linha_obs"), in, 324, inner, 0.5);
    d.label(QStringLiteral("obs1"), {in, 336, inner, 16}, request.obs1).setFont(sansFont(9));
    d.label(QStringLiteral("obs2"), {in, 354, inner, 16}, request.obs2).setFont(sansFont(9));

    d.label(QStringLiteral("r_autorizacao"), {360, 440, 80, 16}, QStringLiteral("Autorização:")).setFont(sansFont(10));
    d.hline(QStringLiteral("linha_autorizacao"), 440, 454, w - 440 - in, 0.75);
    // Starts with an empty list: the detail band is disabled and an empty row source is installed
    // before select or setPeople supplies people.
    setPeople({});
}

void Tqr_encaminha::setPeople(const QList<ReferralPerson>& people)
{
    QList<QVariantList> rows;
    for (const ReferralPerson& p : people)
        rows << QVariantList{p.nome, p.matricula, p.funcao, referral::idade(p.nascimento, hoje_), p.ctps, p.serie};
    // letterCount() reports the number of rows, one letter per person.
    letters_ = int(rows.size());
    // Without letters the report has no detail band to print.
    if (Band* d = band(report::BandType::Detail))
        d->setEnabled(letters_ > 0);
    // These column names must match the fields bound in the constructor and the order of the
    // values appended above.
    setRowSource(std::make_unique<ListRowSource>(
        QStringList{"NOME", "MATRICULA", "FUNCAO", "IDADE", "CTPS", "SERIE"}, rows));
}

void Tqr_encaminha::select(Database& db)
{
    setPeople(referral::select(db, empresa_, request_));
}

}  // namespace rh

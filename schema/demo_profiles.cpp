/*
 * Writes the demo health profiles for a subset of employees: one row of extra data, one or two
 * clinical visits, one anamnesis dated at the first visit and, for some, seven follow-up texts
 * that share one date. write walks employees_ once, opening every inserter before the loop and
 * finishing each one after it. All values come from r_ in a fixed sequence, so adding or
 * reordering a draw changes every later value.
 */
#include "schema/demo_profiles.h"
#include "schema/demo_text.h"

#include "core/cp1252.h"
#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/row_inserter.h"

#include <memory>

namespace rh::demo {

namespace {

const char16_t* const kPlaces[] = {u"GARAGEM BARRETO", u"TERMINAL JOÃO GOULART", u"ESCRITÓRIO CENTRAL", u"OFICINA",
                                   u"PONTO FINAL ALCÂNTARA", u"GARAGEM NEVES"};

// Lines for the clinical notes; a visit gets one line, or two separated by a blank line.
const char16_t* const kNotes[] = {
    u"Paciente orientado sobre alimentação e hidratação.", u"Retorno em 30 dias com exames.",
    u"Pressão arterial controlada com medicação.", u"Encaminhado ao ortopedista.",
    u"Refere dores lombares ao fim da jornada.", u"Sem queixas no momento."};

// One text per follow-up table: complaint, history of the illness, family
// history, kinetic-functional diagnosis, treatment plan, reassessment and
// guidance.
const char16_t* const kFollowUp[7][3] = {
    {u"Dor lombar há duas semanas.", u"Dor no ombro direito ao girar o volante.", u"Cansaço e dor nas pernas."},
    {u"Início após jornada dupla; piora ao fim do dia.", u"Sintomas desde o mês passado, sem trauma.",
     u"Dor intermitente, alivia com repouso."},
    {u"Pai hipertenso; mãe diabética.", u"Sem antecedentes relevantes.", u"Irmão com hérnia de disco."},
    {u"Lombalgia mecânica postural.", u"Tendinite do supraespinhoso.", u"Encurtamento de isquiotibiais."},
    {u"Alongamentos diários e fortalecimento do core.", u"Dez sessões de fisioterapia, duas por semana.",
     u"Ajuste do banco e pausas a cada duas horas."},
    {u"Melhora de 50% da dor após cinco sessões.", u"Amplitude de movimento recuperada.", u"Manter exercícios em casa."},
    {u"Evitar carregar peso; manter postura ereta.", u"Hidratação e pausas regulares.",
     u"Procurar o ambulatório se a dor voltar."},
};

// Formats an integer holding `decimals` implied decimal places, with a comma as separator. Zeros
// are added in front so that at least one integer digit remains: decimalComma(5, 2) gives "0,05"
// and decimalComma(175, 2) gives "1,75".
QString decimalComma(int value, int decimals)
{
    QString t = QString::number(value);
    while (t.size() <= decimals)
        t.prepend(u'0');
    return t.left(t.size() - decimals) + u',' + t.right(decimals);
}

}  // namespace

DemoProfiles::DemoProfiles(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today)
    : db_(db), r_(random), employees_(employees), today_(today)
{
}

void DemoProfiles::write()
{
    // The values passed to each insert below follow the column order listed here.
    RowInserter extras(db_, QStringLiteral("FUNC_TABELA0"), QStringLiteral("T0_EMP T0_COD T0_LOC T0_TUR T0_POS").split(u' '));
    RowInserter clinical(db_, QStringLiteral("FUNC_TABELA1"),
                         QStringLiteral("T1_EMP T1_COD T1_DAT T1_ALT T1_PES T1_IMC T1_PA T1_GLI T1_TRI T1_OUT T1_OBS").split(u' '));
    RowInserter anamnesis(db_, QStringLiteral("FUNC_TABELA2"),
                          QStringLiteral("T2_EMP T2_COD T2_DAT T2_TUR T2_LOCT T2_TAB1 T2_TAB2 T2_ETI1 T2_ETI2 T2_ETI3 "
                                         "T2_ATF1 T2_ATF2 T2_ATF3 T2_DOR1 T2_DOR2 T2_SON1 T2_DES1 T2_DES2 T2_DES3 "
                                         "T2_COL1 T2_COL2 T2_PAR1 T2_PAR2 T2_EXA1 T2_EXA2 T2_VIST T2_PRE1 T2_MED1 "
                                         "T2_MED2 T2_ACO1 T2_ACO2 T2_TON1 T2_PRO1 T2_PRO2 T2_DIA1").split(u' '));
    // The seven follow-up tables share one column pattern (A<k>_EMP, A<k>_COD, A<k>_DAT,
    // A<k>_TEXTO). The inserters are held through unique_ptr so the array can be filled in the
    // loop.
    std::unique_ptr<RowInserter> followUps[7];
    for (int k = 0; k < 7; ++k) {
        const QString p = QStringLiteral("A%1_").arg(k + 1);
        followUps[k] = std::make_unique<RowInserter>(db_, QStringLiteral("FUNC_ACOMP%1").arg(k + 1),
                                                     QStringList{p + QStringLiteral("EMP"), p + QStringLiteral("COD"),
                                                                 p + QStringLiteral("DAT"), p + QStringLiteral("TEXTO")});
    }

    // Answers use "1" for yes and "2" for no, the same codes as the explicit flags below.
    const auto yn = [this](int yesPercent) { return r_.chance(yesPercent) ? QStringLiteral("1") : QStringLiteral("2"); };
    int made = 0, active = 0;
    for (const DemoEmployee& e : employees_) {
        // Employees with state 1 are passed over. Once kMaxProfiles profiles exist, the loop keeps
        // running but makes no further draws.
        if (e.state == 1 || made >= kMaxProfiles)
            continue;
        // active counts only the employees that passed the previous test. The post-increment picks
        // counts 0, 4, 8 and so on: one in four, starting with the first.
        if (active++ % 4 != 0)
            continue;
        ++made;
        static const int postures[] = {1, 2, 1, 1, 0};
        // postures is indexed by e.group, so the group must be 0–4. The T0_TUR value is −1 in
        // about 10% of cases and 0–2 otherwise.
        extras.insert({e.company, e.code, u16(r_.pick(kPlaces)), r_.chance(10) ? -1 : r_.range(0, 2), postures[e.group]});

        const int visits = r_.range(1, 2);
        // The first visit falls between yesterday and the later of the admission date and 700 days
        // ago.
        const QDate firstVisit = r_.dateBetween(qMax(e.admission, today_.addDays(-700)), today_.addDays(-1));
        QDate day = firstVisit;
        // A second visit comes 30–200 days after the first; if that date is today or later, it is
        // skipped.
        for (int v = 0; v < visits; ++v, day = day.addDays(r_.range(30, 200))) {
            if (day >= today_)
                break;
            const int height = r_.range(e.female ? 150 : 160, e.female ? 178 : 192);
            const int weight = r_.range(e.female ? 500 : 600, e.female ? 950 : 1200);  // tenths of a kilogram
            // IMC = kg / m²: tenths of a kilogram over centimetres squared
            // give tenths of the index after × 10,000 (rounded).
            const int bmi = (weight * 10000 + height * height / 2) / (height * height);   // tenths
            QStringList notes{u16(r_.pick(kNotes))};
            if (r_.chance(40))
                notes << QString() << u16(r_.pick(kNotes));
            // Blood pressure is written like "12x8". Glucose and triglycerides are plain numbers,
            // and cholesterol appears in only 20% of rows.
            clinical.insert({e.company, e.code, day, decimalComma(height, 2), decimalComma(weight, 1), decimalComma(bmi, 1),
                             QStringLiteral("%1x%2").arg(r_.range(11, 15)).arg(r_.range(7, 9)), QString::number(r_.range(75, 140)),
                             QString::number(r_.range(80, 260)),
                             r_.chance(20) ? QStringLiteral("COLESTEROL TOTAL %1").arg(r_.range(150, 280)) : QString(),
                             cp1252::encodeLines(notes)});
        }

        // The flags are drawn first, so each yes/no code and its matching text come from the same
        // draw.
        const bool smokes = r_.chance(18), drinks = r_.chance(45), exercises = r_.chance(40), pills = r_.chance(25);
        const bool legs = r_.chance(30), arms = r_.chance(20), treated = r_.chance(15), followed = r_.chance(30);
        const bool helped = r_.chance(25);
        // The blood-test answer ranges from −1 to 4, and the check-up advice appears only for 3 or
        // 4.
        const int bloodTest = r_.range(-1, 4);
        // Dating the anamnesis at firstVisit matches it to the first clinical row.
        anamnesis.insert({e.company, e.code, firstVisit,
                          QString::number(r_.range(1, 3)), u16(r_.pick(kPlaces)),
                          smokes ? QStringLiteral("1") : QStringLiteral("2"), smokes ? QStringLiteral("10 CIGARROS POR DIA") : QString(),
                          drinks ? QStringLiteral("1") : QStringLiteral("2"), drinks ? QStringLiteral("CERVEJA NOS FINS DE SEMANA") : QString(),
                          drinks ? r_.range(1, 3) : 0,
                          exercises ? QStringLiteral("1") : QStringLiteral("2"), exercises ? r_.range(1, 5) : 0,
                          exercises ? QStringLiteral("CAMINHADA") : QString(),
                          yn(60), r_.weighted({50, 25, 20, 5}), yn(15),
                          legs ? QStringLiteral("1") : QStringLiteral("2"), arms ? QStringLiteral("1") : QStringLiteral("2"),
                          legs || arms ? QStringLiteral("DORMÊNCIA AO FIM DO TURNO") : QString(),
                          yn(35), r_.weighted({60, 25, 15}),
                          treated ? QStringLiteral("1") : QStringLiteral("2"),
                          treated ? QStringLiteral("FISIOTERAPIA NO POSTO DE SAÚDE") : QString(),
                          bloodTest, bloodTest >= 3 ? QStringLiteral("ORIENTADO A FAZER CHECK-UP") : QString(), r_.range(-1, 4),
                          yn(20), pills ? QStringLiteral("1") : QStringLiteral("2"),
                          pills ? QStringLiteral("LOSARTANA 50MG") : QString(),
                          followed ? QStringLiteral("1") : QStringLiteral("2"),
                          followed ? QStringLiteral("CARDIOLOGISTA A CADA SEIS MESES") : QString(), yn(8),
                          helped ? QStringLiteral("1") : QStringLiteral("2"),
                          helped ? QStringLiteral("PRONTO-SOCORRO EM MARÇO") : QString(), yn(7)});

        // Only about 40% of profiles get follow-ups; skipping them ends this employee's work.
        if (!r_.chance(40))
            continue;
        // The follow-up date falls in the last 300 days, but never before admission.
        const QDate followDay = r_.dateBetween(qMax(e.admission, today_.addDays(-300)), today_.addDays(-1));
        // A single theme picks the same column in all seven tables, so the texts describe one
        // case.
        const int theme = r_.range(0, 2);
        for (int k = 0; k < 7; ++k) {
            QStringList lines{u16(kFollowUp[k][theme])};
            if (k == 4)
                lines << QString() << u16(kFollowUp[k][(theme + 1) % 3]);
            followUps[k]->insert({e.company, e.code, followDay, cp1252::encodeLines(lines)});
        }
    }
    // Each inserter is finished exactly once, after every employee has been processed.
    for (RowInserter* out : {&extras, &clinical, &anamnesis})
        out->finish();
    for (auto& out : followUps)
        out->finish();
}

}  // namespace rh::demo

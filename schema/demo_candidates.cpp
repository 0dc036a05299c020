/*
 * Builds the demo candidate register for company "001". write first fills indicators_ with twelve
 * distinct names through writeIndicators. Then, for each number from 1 to count_, it inserts one
 * FOLCANDI row from candidateRow, one CANIMAGE row, optional detail rows through writeDetails and,
 * only when upgraded_, appointment rows. Every inserter is finished after the loop. candidateRow
 * builds its row purely by position, so the count and order of the values it appends must match
 * columns(upgraded_) exactly.
 */
#include "schema/demo_candidates.h"
#include "schema/demo_text.h"

#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/demo_people.h"
#include "schema/demo_photo.h"
#include "schema/row_inserter.h"

#include <QSet>
#include <memory>

namespace rh::demo {

namespace {

const char16_t* const kBirthPlaces[] = {u"NITERÓI", u"SÃO GONÇALO", u"RIO DE JANEIRO", u"ITABORAÍ", u"MARICÁ",
                                        u"CAMPOS", u"SALVADOR", u"BELO HORIZONTE", u"RECIFE", u"VITÓRIA",
                                        u"JOÃO PESSOA", u"MACAÉ"};

const char* const kStates[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

const char16_t* const kOccupations[] = {u"DO LAR", u"COMERCIÁRIA", u"PROFESSORA", u"AUTÔNOMO", u"VENDEDOR",
                                        u"COSTUREIRA", u"PEDREIRO", u"ENFERMEIRA"};

// Only the first two titles, positions 0 and 1, receive a party from kParties in writeIndicators;
// the rest get an empty string.
const char16_t* const kIndicatorTitles[] = {u"VEREADOR", u"DEPUTADO ESTAD.", u"PRES. ASSOC.", u"PASTOR",
                                            u"LÍDER COMUNIT.", u"EMPRESÁRIO", u"DIRETOR SINDIC."};
const char* const kParties[] = {"PDA", "PNV", "PTR", "PMU", "PRV"};

const char16_t* const kHistory[] = {
    u"COMPARECEU À ENTREVISTA NO HORÁRIO MARCADO.", u"APRESENTOU DOCUMENTAÇÃO COMPLETA.",
    u"AGUARDANDO RESULTADO DO EXAME MÉDICO.", u"TEM EXPERIÊNCIA EM LINHAS INTERMUNICIPAIS.",
    u"INDICADO POR FUNCIONÁRIO DA GARAGEM.", u"RECUSOU A PROPOSTA SALARIAL.",
    u"BOM DESEMPENHO NO TESTE PRÁTICO DE DIREÇÃO.", u"NÃO COMPARECEU AO TESTE; REMARCAR.",
    u"REFERÊNCIAS CONFIRMADAS PELO TELEFONE."};

const char16_t* const kFormerEmployers[] = {
    u"VIAÇÃO MONTE CLARO LTDA", u"TRANSPORTES RIO NORTE", u"EXPRESSO BRISA DO MAR", u"MERCADO BOM PREÇO",
    u"CONSTRUTORA ALICERCE", u"PADARIA PÃO DOURADO", u"SUPERMERCADO ECONOMIA", u"AUTO PEÇAS FAROL"};
const char16_t* const kFormerJobs[] = {u"MOTORISTA", u"COBRADOR", u"AJUDANTE GERAL", u"REPOSITOR", u"MECÂNICO",
                                       u"VIGIA", u"ENTREGADOR", u"AUXILIAR ADMINIST."};
const char16_t* const kLeaving[] = {u"DISPENSADO", u"PEDIU DEMISSÃO", u"FIM DE CONTRATO", u"MUDANÇA DE CIDADE",
                                    u"EMPRESA FECHOU"};
const char16_t* const kEnquiry[] = {u"NADA CONSTA", u"BOAS REFERÊNCIAS DO ANTIGO EMPREGADOR",
                                    u"CONFIRMADO PELO RH DA EMPRESA", u"NÃO FOI POSSÍVEL CONFIRMAR"};
const char16_t* const kActivities[] = {u"COMERCIANTE", u"PROFESSOR", u"APOSENTADO", u"MOTORISTA", u"PASTOR",
                                       u"ENFERMEIRA", u"POLICIAL MILITAR"};
const char16_t* const kNotes[] = {
    u"LIGAÇÃO PARA CONFIRMAR INTERESSE NA VAGA.", u"ENTREVISTA COM O GERENTE DE OPERAÇÕES.",
    u"EXAME PRÁTICO DE DIREÇÃO NA GARAGEM.", u"ENCAMINHADO PARA EXAME ADMISSIONAL.",
    u"CANDIDATO PEDIU PARA AGUARDAR NOVA VAGA."};

const char* const kBloodTypes[] = {"A", "B", "AB", "O", "O", "A"};

const char* const kHours[] = {"08:00", "08:30", "09:00", "09:30", "10:00", "13:30", "14:00", "15:00"};

}  // namespace

DemoCandidates::DemoCandidates(DemoTarget& db, DemoRandom random, int count, const QDate& today, bool upgraded)
    : db_(db), r_(random), count_(count), today_(today), upgraded_(upgraded)
{
}

// Fifty fixed columns come first, then name, birth date and sex for eight dependants (24 columns),
// then the five upgrade columns: 50 + 24 + 5. candidateRow appends its values in exactly this
// order.
QStringList DemoCandidates::columns(bool upgraded)
{
    QStringList c = QStringLiteral(
                        "C_EMP C_NOM C_NUM C_SIT C_DAT C_CAR1 C_CAR2 C_CAR3 C_CAR4 C_CAR5 C_CAR6 C_CAR7 C_FUN C_SAL "
                        "C_END1 C_END2 C_END3 C_END4 C_END5 C_END6 C_PAI C_MAE C_CON1 C_CON2 C_CON3 "
                        "C_DOC1 C_DOC1A C_DOC1B C_DOC2 C_DOC2A C_DOC2B C_DOC3 C_DOC3A C_DOC3B C_DOC4 C_DOC4A C_DOC4B "
                        "C_DOC5 C_DOC6 C_DOC7 C_DOC7A C_DOC8 C_DOC8A C_DOC9 C_DOC9A C_RES1 C_RES2 C_EXF C_INDI C_RES3")
                        .split(u' ');
    for (int i = 1; i <= 8; ++i)
        c << QStringLiteral("C_NOM%1").arg(i) << QStringLiteral("C_NAS%1").arg(i) << QStringLiteral("C_SEX%1").arg(i);
    if (upgraded)
        c << QStringLiteral("C_CADA") << QStringLiteral("C_FICH") << QStringLiteral("C_END7") << QStringLiteral("C_TEL3")
          << QStringLiteral("C_EMAIL");
    return c;
}

void DemoCandidates::writeIndicators()
{
    RowInserter out(db_, QStringLiteral("FOLINDIC"), QStringLiteral("I_NOM I_FUN I_PAR").split(u' '));
    DemoPeople people(r_);
    QSet<QString> seen;
    // Loops until twelve distinct names are held; a name already in seen is dropped and another
    // requested. This leaves indicators_ with exactly twelve entries, which candidateRow indexes
    // later.
    while (indicators_.size() < 12) {
        const QString name = people.fullName(r_.chance(30));
        if (seen.contains(name))
            continue;
        seen.insert(name);
        indicators_ << name;
        // title indexes the seven kIndicatorTitles, so it must stay within 0..6. Only values below
        // 2 get a party.
        const int title = r_.range(0, 6);
        out.insert({name, u16(kIndicatorTitles[title]), title < 2 ? QString::fromLatin1(r_.pick(kParties)) : QString()});
    }
    out.finish();
}

void DemoCandidates::write()
{
    // Indicators must be written first, because candidateRow picks a name from indicators_, and
    // that list must not be empty at that point.
    writeIndicators();
    RowInserter candidates(db_, QStringLiteral("FOLCANDI"), columns(upgraded_));
    RowInserter photos(db_, QStringLiteral("CANIMAGE"), {QStringLiteral("I_COD"), QStringLiteral("I_IMA")});
    RowInserter history(db_, QStringLiteral("FOLHISCA"), QStringLiteral("H_NUM H_SEQ H_EMP H_USU H_FLA").split(u' '));
    RowInserter references(db_, QStringLiteral("FOLREFEM"), QStringLiteral("R_NUM R_NOM R_FUN").split(u' '));
    RowInserter personal(db_, QStringLiteral("FOLREFPE"), QStringLiteral("P_NUM P_NOM P_END P_ATI P_TEL").split(u' '));
    RowInserter experience(db_, QStringLiteral("FOLEXPPR"),
                           QStringLiteral("E_NUM E_EMP E_END E_TEL E_ADM E_FUN E_DEM E_UFU E_MOT E_SIN").split(u' '));
    RowInserter notes(db_, QStringLiteral("FOLACOMP"), QStringLiteral("A_NUM A_DAT A_DES").split(u' '));
    // FOLAGENDA_CAND is written only after the upgrade. Otherwise this pointer stays null, and
    // both of its uses below test it first.
    std::unique_ptr<RowInserter> appointments;
    if (upgraded_)
        appointments = std::make_unique<RowInserter>(db_, QStringLiteral("FOLAGENDA_CAND"),
                                                     QStringLiteral("AC_EMP AC_DAT AC_HOR AC_NUM AC_STA AC_OBS").split(u' '));

    for (int number = 1; number <= count_; ++number) {
        const bool female = r_.chance(30);
        const QString status = QString::number(r_.weighted({60, 15, 8, 10, 7}));
        const QDate changed = r_.dateBetween(today_.addDays(-730), today_.addDays(-1));
        // changed feeds this row's C_DAT and all the dates built in writeDetails. The photo key
        // inserted next is the number zero-padded to eight digits, so 42 gives "00000042"; the
        // image is a null QByteArray unless the placeholder is chosen.
        candidates.insert(candidateRow(number, female, status, changed));
        // Every candidate saved by the form has a photo row, most without image.
        photos.insert({QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')),
                       r_.chance(5) ? QVariant(placeholderPhoto()) : QVariant(QMetaType::fromType<QByteArray>())});
        writeDetails(number, changed, history, references, personal, experience, notes);
        // Appointments go only to upgraded schemas and only to candidates with status "0" or "1".
        if (appointments && (status == u"0" || status == u"1") && r_.chance(8)) {
            // A test and, for some, the interview a few days later.
            QDate day = r_.dateBetween(today_.addDays(-10), today_.addDays(15));
            // k is 1 or 2. After each appointment the day moves 2 to 7 days ahead, and the while
            // loop pushes a Saturday or Sunday to the next Monday. For example, a Friday plus 2
            // lands on Sunday and becomes Monday.
            for (int k = r_.chance(30) ? 2 : 1; k > 0; --k, day = day.addDays(r_.range(2, 7))) {
                while (day.dayOfWeek() > 5)
                    day = day.addDays(1);
                appointments->insert({QStringLiteral("001"), day, QString::fromLatin1(r_.pick(kHours)), number,
                                      QStringLiteral("A"),
                                      r_.chance(20) ? QStringLiteral("TRAZER CARTEIRA DE TRABALHO") : QString()});
            }
        }
    }
    // All inserters are finished only after every candidate is written. The optional appointments
    // inserter is finished separately because the list holds addresses of the local inserters
    // alone.
    for (RowInserter* out : {&candidates, &photos, &history, &references, &personal, &experience, &notes})
        out->finish();
    if (appointments)
        appointments->finish();
}

// Every branch below appends the same number of values whether or not the data exists, with
// QString() or dateParam({}) filling the gaps. This keeps each value at its column's position, so
// a change to one branch must keep its count equal to the other branch.
QVariantList DemoCandidates::candidateRow(int number, bool female, const QString& status, const QDate& changed)
{
    DemoPeople people(r_);
    const QString name = people.fullName(female);
    const QDate birth = r_.dateBetween(today_.addYears(-55), today_.addYears(-18));
    // Job titles of company "001": mostly drivers and conductors.
    const int group = r_.weighted({10, 8, 45, 25, 12});
    // group must have at least one title under company "001"; otherwise jobs is empty and the pick
    // below has no valid index.
    const QList<int> jobs = DemoCatalogue::jobsOfGroup(group, QStringLiteral("001"));
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(jobs.at(r_.range(0, int(jobs.size()) - 1)));
    // Pay becomes a monthly figure: hourly pay times 220, daily pay times 26. The salary column
    // then rounds down to a multiple of 5000 and adds 5000. Hourly 1450 gives 319000, stored as
    // 320000; daily 6500 gives 169000, stored as 170000; an exact 300000 becomes 305000.
    const int monthly = job.basis == Hourly ? job.payFrom * 220 : job.basis == Daily ? job.payFrom * 26 : job.payFrom;
    const DemoAddress home = people.address();
    // marital is -1 or a drawn category. Value 1 fills the spouse columns, and value 0 switches
    // the dependant count to a shorter weight list.
    const int marital = r_.chance(3) ? -1 : r_.weighted({45, 35, 4, 8, 2, 6});
    const bool drives = group == Driver || r_.chance(25);
    const bool road = group == Driver || group == Conductor;

    QVariantList row{QStringLiteral("001"), name, number, status, changed,
                     r_.chance(2) ? QString() : (female ? QStringLiteral("F") : QStringLiteral("M")), birth,
                     u16(r_.pick(kBirthPlaces)),
                     r_.chance(95) ? 0 : r_.range(-1, 22), marital, r_.chance(3) ? -1 : r_.weighted({1, 3, 4, 10, 15, 15, 40, 7, 5}),
                     r_.chance(5) ? -1 : r_.range(0, 8), job.code, money(monthly / 5000 * 5000 + 5000),
                     home.street, home.district, home.postalCode, home.city,
                     r_.chance(95) ? home.state : QString::fromLatin1(r_.pick(kStates)),
                     r_.chance(80) ? people.phone() : QString(),
                     people.relativeName(false, name), people.relativeName(true, name)};
    // The spouse has the opposite sex and a birth date within 1500 days either side of the
    // candidate's.
    if (marital == 1)
        row << people.fullName(!female) << u16(r_.pick(kOccupations)) << birth.addDays(r_.range(-1500, 1500));
    else
        row << QString() << QString() << dateParam({});
    row << r_.digits(7) << QString(QStringLiteral("0") + r_.digits(4)) << QStringLiteral("RJ");
    // Only male candidates can get these three values; everyone else gets three empty strings, so
    // the width stays the same.
    if (!female && r_.chance(70))
        row << r_.digits(12) << QString::fromUtf16(r_.chance(70) ? u"3ª" : u"1ª") << QStringLiteral("RJ");
    else
        row << QString() << QString() << QString();
    row << r_.digits(12) << r_.digits(3) << r_.digits(3);
    // Drivers always, and others when r_.chance(25) held above, get three values: a number, a date
    // between 200 days ago and 1800 days ahead, and a category. The category is D or AD for
    // drivers and B or AB otherwise.
    if (drives)
        row << r_.digits(11) << r_.dateBetween(today_.addDays(-200), today_.addDays(1800))
            << QString::fromLatin1(group == Driver ? (r_.chance(60) ? "D" : "AD") : (r_.chance(50) ? "B" : "AB"));
    else
        row << QString() << dateParam({}) << QString();
    // The last two identifiers come from the candidate number (1000000 + number and 50000000 +
    // number), not from r_, so they follow the numbering.
    row << (r_.chance(70) ? people.pis() : QString()) << DemoPeople::cpf(1000000 + number) << DemoPeople::rg(50000000 + number)
        << QString::fromLatin1(r_.chance(60) ? "IFP" : "DIC");
    if (road && r_.chance(60))
        row << r_.digits(10) << r_.dateBetween(today_.addYears(-5), today_.addDays(-30));
    else
        row << QString() << dateParam({});
    if (r_.chance(70))
        row << QString::fromLatin1(r_.pick(kBloodTypes)) << QString::fromLatin1(r_.chance(85) ? "+" : "-");
    else
        row << QString() << QString();
    // These five values fill the last fixed columns: two reserved blanks, S or N for C_EXF, an
    // indicator name or blank for C_INDI, and the reserved C_RES3.
    row << QString() << QString()                                   // reserved columns
        << (r_.chance(5) ? QStringLiteral("S") : QStringLiteral("N"))
        << (r_.chance(10) ? indicators_.at(r_.range(0, int(indicators_.size()) - 1)) : QString())
        << QString();                                                // reserved column
    // There are eight dependant slots of three columns each, and slots past dependants get blanks.
    // A dependant's birth date lies between the later of the candidate's 18th birthday and 24
    // years ago, and 30 days ago.
    const int dependants = marital == 0 ? r_.weighted({85, 10, 5}) : r_.weighted({300, 250, 250, 120, 50, 20, 5, 3, 2});
    for (int d = 0; d < 8; ++d) {
        if (d < dependants) {
            const bool girl = r_.chance(50);
            row << people.relativeName(girl, name) << r_.dateBetween(qMax(birth.addYears(18), today_.addYears(-24)), today_.addDays(-30))
                << (girl ? QStringLiteral("F") : QStringLiteral("M"));
        } else {
            row << QString() << dateParam({}) << QString();
        }
    }
    // The upgrade columns in column order: C_CADA, a date up to 60 days before changed, then
    // C_FICH, C_END7, C_TEL3 and C_EMAIL.
    if (upgraded_)
        row << changed.addDays(-r_.range(0, 60)) << (r_.chance(3) ? -1 : r_.weighted({60, 30, 10}))
            << (r_.chance(20) ? people.phone() : QString()) << (r_.chance(85) ? people.mobile() : QString())
            << (r_.chance(50) ? DemoPeople::email(name, number) : QString());
    return row;
}

void DemoCandidates::writeDetails(int number, const QDate& changed, RowInserter& history, RowInserter& references,
                                  RowInserter& personal, RowInserter& experience, RowInserter& notes)
{
    DemoPeople people(r_);
    // Each of the five blocks is decided on its own, and every row is keyed by the candidate
    // number in its first value.
    if (r_.chance(40)) {
        const QString user = r_.chance(60) ? QStringLiteral("MARIA") : QStringLiteral("ADMIN");
        const QString restricted = r_.chance(20) ? QStringLiteral("S") : QStringLiteral("N");
        const int lines = r_.range(1, 4);
        // History lines are numbered from 1, and all lines of one candidate share one user and one
        // restricted flag.
        for (int l = 1; l <= lines; ++l)
            history.insert({number, l, u16(r_.pick(kHistory)), user, restricted});
    }
    if (r_.chance(20)) {
        // Reference job descriptions come from all catalogue titles, including the one kept only
        // under company 002.
        const QList<DemoJobTitle>& jobs = DemoCatalogue::jobTitles();
        for (int k = r_.range(1, 2); k > 0; --k)
            references.insert({number, people.fullName(r_.chance(30)), jobs.at(r_.range(0, int(jobs.size()) - 1)).description});
    }
    if (r_.chance(30)) {
        for (int k = r_.range(1, 2); k > 0; --k)
            personal.insert({number, people.fullName(r_.chance(50)), people.address().street, u16(r_.pick(kActivities)),
                             people.phone()});
    }
    if (r_.chance(50)) {
        // Former jobs are laid out backwards without overlap. end is 10–200 days before changed,
        // each start is 120–2000 days before its end, and the next job ends 10–300 days before
        // that start. With end at day 0 and a 500-day span, that job covers -500..0 and the
        // earlier one ends between -510 and -800.
        QDate end = changed.addDays(-r_.range(10, 200));
        for (int k = r_.range(1, 3); k > 0; --k) {
            const QDate start = end.addDays(-r_.range(120, 2000));
            const QString job = u16(r_.pick(kFormerJobs));
            const DemoAddress where = people.address();
            // E_UFU is either the same title as E_FUN or a fresh pick from kFormerJobs.
            experience.insert({number, u16(r_.pick(kFormerEmployers)), where.street, people.phone(), start, job, end,
                               r_.chance(70) ? job : u16(r_.pick(kFormerJobs)), u16(r_.pick(kLeaving)), u16(r_.pick(kEnquiry))});
            end = start.addDays(-r_.range(10, 300));
        }
    }
    if (r_.chance(25)) {
        // Notes start up to 30 days before changed and step forward 1–20 days, so a second note
        // can fall after changed.
        QDate day = changed.addDays(-r_.range(0, 30));
        for (int k = r_.range(1, 2); k > 0; --k, day = day.addDays(r_.range(1, 20)))
            notes.insert({number, day, u16(r_.pick(kNotes))});
    }
}

}  // namespace rh::demo

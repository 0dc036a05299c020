/*
 * Writes several years of events for the employees built earlier, such as accidents with their
 * victims and third parties, damages, occurrences, fines, requests, extra shifts, promotions and
 * lawsuits, each table through its own RowInserter. write() walks the employees once and calls one
 * helper per table, where the employee's group and random chances decide whether rows appear. It
 * then adds the fixed showcase rows for one driver, finishes all inserters and writes the weekly
 * rosters through a separate inserter. accidentNumbers_ and requestNumbers_ are per-company
 * counters shared by the helpers and the showcase, so the showcase numbers continue after the
 * random ones. Dates come from dayWorked, which keeps them between admission and dismissal.
 */
#include "schema/demo_history.h"
#include "schema/demo_text.h"

#include "core/database.h"
#include "schema/demo_catalogue.h"
#include "schema/demo_people.h"
#include "schema/row_inserter.h"

namespace rh::demo {

namespace {

const char16_t* const kDamage[] = {
    u"PARA-CHOQUE DIANTEIRO AMASSADO", u"RETROVISOR ESQUERDO QUEBRADO", u"LATERAL DIREITA RISCADA",
    u"FAROL DIANTEIRO DIREITO QUEBRADO", u"PARA-BRISA TRINCADO", u"PORTA TRASEIRA DANIFICADA",
    u"PNEU DIANTEIRO CORTADO", u"PARA-LAMA TRASEIRO AMASSADO"};

const char16_t* const kVersion[] = {
    u"O VEÍCULO DA FRENTE FREOU BRUSCAMENTE.", u"O AUTOMÓVEL AVANÇOU O SINAL VERMELHO.",
    u"A MOTOCICLETA TENTOU ULTRAPASSAR PELA DIREITA.", u"PISTA MOLHADA E ESCORREGADIA.",
    u"O PEDESTRE ATRAVESSOU FORA DA FAIXA.", u"MANOBRA NO PONTO FINAL COM POUCO ESPAÇO.",
    u"O CAMINHÃO FECHOU O ÔNIBUS NA CURVA."};

// place() can join two of these with X and cut the result to 40 characters.
const char16_t* const kStreets[] = {
    u"AV. FELICIANO SODRÉ", u"ALAMEDA SÃO BOAVENTURA", u"RUA DR. MÁRIO VIANA", u"AV. JORNALISTA ROBERTO MARINHO",
    u"RODOVIA NITERÓI-MANILHA", u"AV. DO CONTORNO", u"RUA CORONEL MOREIRA", u"ESTRADA DO CANAL", u"PONTE RIO-NITERÓI",
    u"TERMINAL JOÃO GOULART"};

const char16_t* const kInfractionText[] = {
    u"PASSAGEIRO RECLAMOU DO ATENDIMENTO.", u"FISCAL CONSTATOU ATRASO NA SAÍDA DO TERMINAL.",
    u"VEÍCULO NÃO PAROU NO PONTO SOLICITADO.", u"FALTA AO SERVIÇO SEM JUSTIFICATIVA.",
    u"APRESENTOU-SE SEM O UNIFORME COMPLETO.", u"DIFERENÇA NA PRESTAÇÃO DE CONTAS DO DIA.",
    u"RELATO DO FISCAL DE LINHA CONFIRMADO PELA GRAVAÇÃO."};

const char16_t* const kFineText[] = {
    u"TRANSITAR EM VELOCIDADE SUPERIOR À MÁXIMA PERMITIDA EM ATÉ 20%", u"AVANÇAR O SINAL VERMELHO DO SEMÁFORO",
    u"PARAR SOBRE A FAIXA DE PEDESTRES", u"ESTACIONAR EM LOCAL PROIBIDO", u"USAR O CELULAR AO VOLANTE"};
// kFineCodes, kFineValues and kFineText are parallel: writeFines and writeShowcase use one index
// for all three, so a new entry must go at the same position in each.
const char* const kFineCodes[] = {"745-50", "605-01", "183-20", "181-00", "736-62"};
const int kFineValues[] = {13016, 29347, 8813, 19523, 29347};

const char16_t* const kRequestText[] = {
    u"PNEU FURADO NA LINHA.", u"SUPERAQUECIMENTO DO MOTOR.", u"PORTA TRASEIRA NÃO FECHA.",
    u"VALIDADOR DE CARTÕES INOPERANTE.", u"FALHA NO SISTEMA DE FREIOS.", u"AR-CONDICIONADO SEM FUNCIONAR."};

const char16_t* const kShiftText[] = {
    u"COBERTURA DE FALTA NA ESCALA", u"REFORÇO NO HORÁRIO DE PICO", u"FOLGA COMPENSATÓRIA",
    u"EVENTO ESPECIAL NA CIDADE", u"VIAGEM EXTRA AO TERMINAL"};

const char16_t* const kLines[] = {u"101", u"102", u"110", u"245", u"310", u"415A", u"500", u"511", u"760", u"999D"};

}  // namespace

DemoHistory::DemoHistory(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today)
    : db_(db), r_(random), employees_(employees), today_(today)
{
}

// The lawsuit inserter is not passed to writeShowcase, and the rosters get their own inserter
// after the others are finished.
void DemoHistory::write()
{
    RowInserter accidents(db_, QStringLiteral("MANACIDE"),
                          QStringLiteral("A_EMP A_MOT A_DAT A_HOR A_CAR A_NUM A_LOC A_AV1 A_AV2 A_AV3 A_AV4 A_AV5 "
                                         "A_VM1 A_VM2 A_VM3 A_VM4 A_VM5 A_CAU A_TIPO A_VITIM A_DMA A_DPE A_VLI A_VPE A_VVI A_VAU")
                              .split(u' '));
    RowInserter victims(db_, QStringLiteral("MANVITIM"), QStringLiteral("V_EMP V_ACI V_NOM V_VLR").split(u' '));
    RowInserter parties(db_, QStringLiteral("MANTERCE"), QStringLiteral("T_EMP T_ACI T_NOM T_VLR").split(u' '));
    RowInserter damages(db_, QStringLiteral("RECAVARI"),
                        QStringLiteral("A_EMP A_MOT A_DAT A_HOR A_LIN A_CAR A_DES A_DES2 A_LAU A_PAG A_VLR").split(u' '));
    RowInserter occurrences(db_, QStringLiteral("RECINFMO"),
                            QStringLiteral("I_EMP I_FUN I_DAT I_CAR I_LIN I_LOC I_INF I_DE1 I_DE2 I_DE3 I_DE4 I_DE5 "
                                           "I_PUN I_PRA I_INI I_FIN").split(u' '));
    RowInserter fines(db_, QStringLiteral("RECMULTA"),
                      QStringLiteral("M_EMP M_MOT M_DAT M_HOR M_COD2 M_NUM M_PLA M_LOC M_MUN M_DES M_VLR M_VEN M_PGT").split(u' '));
    RowInserter requests(db_, QStringLiteral("MANOCORR"),
                         QStringLiteral("B_EMP B_MOT B_DAT B_NUM B_ENT B_GUI B_VEI B_LOC B_TIP B_EVE B_DES").split(u' '));
    RowInserter shifts(db_, QStringLiteral("RECDOBRA"), QStringLiteral("D_EMP D_FUN D_DAT D_TUR D_SER D_JUS D_VLR").split(u' '));
    RowInserter promotions(db_, QStringLiteral("FOLPROMO"), QStringLiteral("P_EMP P_FUN P_DAT P_PR1 P_PR2 P_JU1 P_JU2 P_AUT").split(u' '));
    RowInserter lawsuits(db_, QStringLiteral("FOLPROCE"),
                         QStringLiteral("P_EMP P_TIPO P_CODIGO P_NUM P_COMA P_DEPO P_SITU P_VARA P_AUDI P_DIST P_HORA P_AUTO P_ADV1")
                             .split(u' '));

    // Each helper uses the same stream r_, so the order of these calls and of the employees
    // decides every random value that follows.
    for (const DemoEmployee& e : employees_) {
        if (e.group == Driver)
            writeAccidents(e, accidents, victims, parties);
        if (e.group == Driver || (e.group == Conductor && r_.chance(20)))
            writeDamages(e, damages);
        writeOccurrences(e, occurrences);
        if (e.group == Driver)
            writeFines(e, fines);
        if (e.group == Driver)
            writeRequests(e, requests);
        if (e.group == Driver || e.group == Conductor)
            writeShifts(e, shifts);
        writePromotion(e, promotions);
        writeLawsuit(e, lawsuits);
    }
    // Runs after the loop so that the showcase's accident and request numbers come after all
    // random ones of company 001.
    writeShowcase({accidents, victims, parties, damages, occurrences, fines, requests, shifts, promotions});
    for (RowInserter* out : {&accidents, &victims, &parties, &damages, &occurrences, &fines, &requests, &shifts,
                             &promotions, &lawsuits})
        out->finish();
    writeRosters();
}

QDate DemoHistory::dayWorked(const DemoEmployee& e, int years)
{
    // The day lies between the later of admission and `years` years ago, and the dismissal date if
    // it is past, otherwise yesterday.
    const QDate from = qMax(e.admission, today_.addYears(-years));
    const QDate to = e.dismissal.isValid() && e.dismissal < today_ ? e.dismissal : today_.addDays(-1);
    return r_.dateBetween(from, to);
}

QString DemoHistory::time()
{
    // Gives hours 05 to 22 with minutes in steps of 5; drawing 7 and then 8 gives "07:40".
    const int hour = r_.range(5, 22);
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(r_.range(0, 11) * 5, 2, 10, QLatin1Char('0'));
}

QString DemoHistory::bus()
{
    // Returns a five-digit vehicle number from 10100 to 49999 as text.
    return QString::number(r_.range(10100, 49999));
}

QString DemoHistory::line()
{
    return u16(r_.pick(kLines));
}

QString DemoHistory::place()
{
    const QString a = u16(r_.pick(kStreets));
    // Half the places are a single street, the other half a crossing "A X B" cut to 40 characters.
    if (!r_.chance(50))
        return a;
    return QString(a + QStringLiteral(" X ") + u16(r_.pick(kStreets))).left(40);
}

void DemoHistory::writeAccidents(const DemoEmployee& e, RowInserter& accidents, RowInserter& victims, RowInserter& parties)
{
    // Draws 0 to 3 accidents, with 0 in 70 % of cases.
    const int count = r_.weighted({70, 20, 7, 3});
    for (int i = 0; i < count; ++i) {
        const QDate day = dayWorked(e, 5);
        const bool closed = r_.chance(70);
        // Only closed accidents take the next number of their company. Open ones keep 0 and get no
        // victim or party rows.
        const int number = closed ? ++accidentNumbers_[e.company] : 0;
        // Takes one character of this literal; 8 of its 13 characters are S, and any other
        // character marks personal damage.
        const QString victimsMark = QString::fromLatin1(&"SSSSSSSSVVVVF"[r_.range(0, 12)], 1);
        const bool material = r_.chance(80);
        const bool personal = victimsMark != u"S";
        QVariantList row{e.company, e.code, day, time(), bus(), number, place()};
        // Fills 1 to 5 of the five description columns, leaving the rest blank, so the column
        // count stays fixed.
        const int damageLines = 1 + r_.weighted({50, 30, 12, 5, 3});
        for (int l = 0; l < 5; ++l)
            row << (l < damageLines ? u16(r_.pick(kDamage)) : QString());
        const int versionLines = 1 + r_.weighted({40, 30, 20, 6, 4});
        for (int l = 0; l < 5; ++l)
            row << (l < versionLines ? u16(r_.pick(kVersion)) : QString());
        // The cause letter is 'A' plus an index from 0 to 10, giving A to K.
        row << (r_.chance(30) ? QStringLiteral("S") : QStringLiteral("N"))
            << QString(QChar(u'A' + r_.weighted({25, 30, 10, 5, 2, 1, 8, 8, 5, 4, 2})))
            << victimsMark << (material ? QStringLiteral("S") : QStringLiteral("N"))
            << (personal ? QStringLiteral("S") : QStringLiteral("N"))
            << money(material ? r_.range(20000, 800000) : 0) << money(personal ? r_.range(50000, 1500000) : 0)
            << money(personal ? r_.range(0, 300000) : 0) << money(r_.chance(20) ? r_.range(10000, 200000) : 0);
        accidents.insert(row);
        if (!closed)
            continue;
        DemoPeople people(r_);
        if (personal)
            for (int v = r_.range(1, 2); v > 0; --v)
                victims.insert({e.company, number, people.fullName(r_.chance(50)), money(r_.range(30000, 900000))});
        if (material)
            parties.insert({e.company, number, people.fullName(r_.chance(30)), money(r_.range(20000, 600000))});
    }
}

void DemoHistory::writeDamages(const DemoEmployee& e, RowInserter& out)
{
    // Draws 0 to 2 damage records for each eligible employee.
    const int count = r_.weighted({75, 18, 7});
    for (int i = 0; i < count; ++i) {
        const QString what = u16(r_.pick(kDamage));
        // The description is cut to 100 characters.
        out.insert({e.company, e.code, dayWorked(e, 4), time(), line(), bus(),
                    QString(what + QStringLiteral(" NO PERCURSO DA LINHA, CONFORME O FISCAL")).left(100),
                    r_.chance(40) ? QStringLiteral("REPARO FEITO NA OFICINA PRÓPRIA") : QString(),
                    r_.chance(60) ? QStringLiteral("DANO COMPATÍVEL COM IMPRUDÊNCIA NA CONDUÇÃO DO VEÍCULO")
                                  : QStringLiteral("DESGASTE NATURAL; NÃO HÁ RESPONSABILIDADE DO EMPREGADO"),
                    r_.chance(55) ? QStringLiteral("S") : QStringLiteral("N"), money(r_.range(5000, 150000))});
    }
}

void DemoHistory::writeOccurrences(const DemoEmployee& e, RowInserter& out)
{
    const bool road = e.group == Driver || e.group == Conductor;
    // Road staff (drivers and conductors) have occurrences in 35 % of cases and everyone else in 5
    // %; only road staff get a bus and a line.
    if (!r_.chance(road ? 35 : 5))
        return;
    const int count = r_.range(1, 3);
    for (int i = 0; i < count; ++i) {
        const QDate day = dayWorked(e, 4);
        const int measure = r_.weighted({40, 35, 15, 10});
        // Only measure 2 carries days. It starts two days after the occurrence and ends days-1
        // later, so day D with 3 days gives D+2 to D+4; other measures keep both dates null.
        const int days = measure == 2 ? r_.range(1, 5) : 0;
        const QDate start = measure == 2 ? day.addDays(2) : QDate();
        QVariantList row{e.company, e.code, day, road ? bus() : QString(), road ? line() : QString(), place(),
                         QStringLiteral("%1").arg(r_.range(1, 10), 3, 10, QLatin1Char('0'))};
        const int lines = 1 + r_.weighted({50, 30, 12, 5, 3});
        for (int l = 0; l < 5; ++l)
            row << (l < lines ? u16(r_.pick(kInfractionText)) : QString());
        row << measure << days << dateParam(start) << dateParam(start.isValid() ? start.addDays(days - 1) : QDate());
        out.insert(row);
    }
}

void DemoHistory::writeFines(const DemoEmployee& e, RowInserter& out)
{
    if (!r_.chance(30))
        return;
    DemoPeople people(r_);
    const int count = r_.range(1, 3);
    for (int i = 0; i < count; ++i) {
        // One index chooses the code, text and value of the fine together.
        const int kind = r_.range(0, 4);
        const QDate day = dayWorked(e, 3);
        const QDate due = day.addDays(r_.range(30, 60));
        // A fine counts as paid only when its due date has passed, in 70 % of cases, 0 to 10 days
        // before the due date.
        const QDate paid = r_.chance(70) && due <= today_ ? due.addDays(-r_.range(0, 10)) : QDate();
        const DemoAddress where = people.address();
        out.insert({e.company, e.code, day, time(), QString::fromLatin1(kFineCodes[kind]), bus(), people.plate(), place(),
                    where.city, u16(kFineText[kind]), money(kFineValues[kind]), due, dateParam(paid)});
    }
}

void DemoHistory::writeRequests(const DemoEmployee& e, RowInserter& out)
{
    if (!r_.chance(25))
        return;
    const int count = r_.range(1, 2);
    for (int i = 0; i < count; ++i) {
        const QDate day = dayWorked(e, 3);
        // Request numbers count up per company and are shared with the showcase.
        const int number = ++requestNumbers_[e.company];
        out.insert({e.company, e.code, day, number, time(), r_.digits(6), bus(), place(), r_.range(0, 3),
                    QString::fromLatin1(&"PPPIS"[r_.range(0, 4)], 1), u16(r_.pick(kRequestText))});
    }
}

void DemoHistory::writeShifts(const DemoEmployee& e, RowInserter& out)
{
    if (!r_.chance(40))
        return;
    const int count = r_.range(1, 5);
    for (int i = 0; i < count; ++i) {
        // Kind 1 carries a zero value; the other kinds are paid 8000 to 20000.
        const int kind = r_.weighted({60, 35, 5});
        out.insert({e.company, e.code, dayWorked(e, 1), QString::number(r_.range(1, 3)), kind, u16(r_.pick(kShiftText)),
                    money(kind == 1 ? 0 : r_.range(8000, 20000))});
    }
}

void DemoHistory::writePromotion(const DemoEmployee& e, RowInserter& out)
{
    // Only employees admitted at least two years ago can be promoted, in 8 % of cases; the
    // promotion falls between their first anniversary and the end of their employment.
    if (e.admission > today_.addYears(-2) || !r_.chance(8))
        return;
    const QDate end = e.dismissal.isValid() && e.dismissal < today_ ? e.dismissal : today_;
    if (end < e.admission.addYears(1))
        return;
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(e.job);
    const QDate day = r_.dateBetween(e.admission.addYears(1), end);
    out.insert({e.company, e.code, day, QString(QStringLiteral("PROMOVIDO PARA ") + job.description).left(60),
                r_.chance(50) ? QStringLiteral("COM REAJUSTE SALARIAL DE 8%") : QString(),
                QStringLiteral("BOM DESEMPENHO E ASSIDUIDADE NOS ÚLTIMOS DOZE MESES"),
                r_.chance(30) ? QStringLiteral("INDICAÇÃO DA CHEFIA IMEDIATA") : QString(),
                QStringLiteral("GERÊNCIA DE RECURSOS HUMANOS")});
}

void DemoHistory::writeLawsuit(const DemoEmployee& e, RowInserter& out)
{
    // Only dismissed employees, 4 % of them, get a lawsuit. It is filed 30 to 700 days after
    // dismissal, so it can lie in the future.
    if (e.state != 1 || !r_.chance(4))
        return;
    DemoPeople people(r_);
    const QDate filed = r_.dateBetween(e.dismissal.addDays(30), e.dismissal.addDays(700));
    const QDate hearing = filed.addDays(r_.range(60, 300));
    const QString sequence = r_.digits(3);
    const QString check = r_.digits(2);
    const QString number = QStringLiteral("0100%1-%2.%3.5.01.0%4").arg(sequence, check).arg(filed.year()).arg(r_.range(201, 299));
    // The court city follows the parity of the hearing year. The status letter depends on whether
    // the hearing is still ahead.
    out.insert({e.company, 1, e.code, number, hearing.year() % 2 ? QStringLiteral("NITERÓI") : QStringLiteral("SÃO GONÇALO"),
                money(r_.range(0, 2000000)), hearing > today_ ? QStringLiteral("A") : QStringLiteral("E"),
                QStringLiteral("%1ª VARA DO TRABALHO").arg(r_.range(1, 7)), hearing, filed, time(), e.name,
                people.fullName(r_.chance(40))});
}

void DemoHistory::writeShowcase(const Outputs& out)
{
    // Chooses the first active driver of 001 who has no leave and was admitted at least three
    // years ago. If there is none, no showcase rows are written.
    const DemoEmployee* chosen = nullptr;
    for (const DemoEmployee& e : employees_) {
        if (e.company == u"001" && e.group == Driver && e.state == 0 && !e.leaveStart.isValid() &&
            e.admission <= today_.addYears(-3)) {
            chosen = &e;
            break;
        }
    }
    if (!chosen)
        return;
    const DemoEmployee& e = *chosen;
    // Fixed texts and dates: the random stream of the other rows is untouched.
    const QDate day = today_.addMonths(-4);
    // The accident is closed with the next company number, and the victim and party rows below
    // reuse that number.
    const int number = ++accidentNumbers_[e.company];
    out.accidents.insert({e.company, e.code, day, QStringLiteral("07:40"), QStringLiteral("20480"), number,
                          u16(kStreets[0]), u16(kDamage[0]), u16(kDamage[1]), QString(), QString(), QString(), u16(kVersion[0]),
                          u16(kVersion[3]), QString(), QString(), QString(), QStringLiteral("N"), QStringLiteral("B"),
                          QStringLiteral("V"), QStringLiteral("S"), QStringLiteral("S"), money(185000), money(320000),
                          money(45000), money(0)});
    out.victims.insert({e.company, number, QStringLiteral("MARCOS ANTÔNIO PEREIRA"), money(320000)});
    out.parties.insert({e.company, number, QStringLiteral("LOCADORA RIO SUL LTDA"), money(185000)});
    out.damages.insert({e.company, e.code, day.addDays(20), QStringLiteral("15:10"), u16(kLines[2]), QStringLiteral("20480"),
                        QStringLiteral("RETROVISOR ESQUERDO QUEBRADO AO ENCOSTAR NO PONTO FINAL DO TERMINAL JOÃO GOULART, "
                                       "CONFORME O FISCAL").left(100),
                        QStringLiteral("REPARO FEITO NA OFICINA PRÓPRIA"),
                        QStringLiteral("DANO COMPATÍVEL COM IMPRUDÊNCIA NA CONDUÇÃO DO VEÍCULO"), QStringLiteral("S"),
                        money(48000)});
    // This is a measure-2 occurrence dated D, with a start at D+2 and two days ending at D+3, the
    // same layout as writeOccurrences.
    out.occurrences.insert({e.company, e.code, day.addDays(35), QStringLiteral("20480"), u16(kLines[2]), u16(kStreets[9]),
                            QStringLiteral("004"), u16(kInfractionText[3]), u16(kInfractionText[6]), u16(kInfractionText[1]),
                            QString(), QString(), 2, 2, day.addDays(37), day.addDays(38)});
    out.fines.insert({e.company, e.code, day.addDays(50), QStringLiteral("08:25"), QString::fromLatin1(kFineCodes[1]),
                      QStringLiteral("20480"), QStringLiteral("KXT4D21"), u16(kStreets[3]), QStringLiteral("NITERÓI"),
                      u16(kFineText[1]), money(kFineValues[1]), day.addDays(90), dateParam(QDate())});
    out.requests.insert({e.company, e.code, day.addDays(60), ++requestNumbers_[e.company], QStringLiteral("06:15"),
                         QStringLiteral("204811"), QStringLiteral("20480"), u16(kStreets[4]), 2, QStringLiteral("P"),
                         u16(kRequestText[0])});
    // The three shifts cover kinds 0, 1 and 2; kind 1 is the one with a zero value, as in
    // writeShifts.
    out.shifts.insert({e.company, e.code, today_.addDays(-20), QStringLiteral("1"), 0, u16(kShiftText[0]), money(15000)});
    out.shifts.insert({e.company, e.code, today_.addDays(-13), QStringLiteral("2"), 1, u16(kShiftText[2]), money(0)});
    out.shifts.insert({e.company, e.code, today_.addDays(-6), QStringLiteral("3"), 2, u16(kShiftText[3]), money(12000)});
    const DemoJobTitle& job = DemoCatalogue::jobTitles().at(e.job);
    out.promotions.insert({e.company, e.code, e.admission.addYears(2), QString(QStringLiteral("PROMOVIDO PARA ") + job.description).left(60),
                           QStringLiteral("COM REAJUSTE SALARIAL DE 8%"),
                           QStringLiteral("BOM DESEMPENHO E ASSIDUIDADE NOS ÚLTIMOS DOZE MESES"), QString(),
                           QStringLiteral("GERÊNCIA DE RECURSOS HUMANOS")});
}

void DemoHistory::writeRosters()
{
    RowInserter out(db_, QStringLiteral("ESCSEMAN"), QStringLiteral("E_DAT E_MOT E_COB E_LIN E_CAR E_TUR").split(u' '));
    // Finds the Monday of the current week, since Qt numbers Monday as day 1; on a Thursday (day
    // 4) it is today minus 3.
    const QDate monday = today_.addDays(1 - today_.dayOfWeek());
    for (const QDate& week : {monday.addDays(-7), monday}) {
        for (const DemoCompany& c : DemoCatalogue::companies()) {
            QStringList drivers, conductors;
            // Only employees active today and admitted by the week's Monday are listed, with at
            // most 400 drivers and 400 conductors per company.
            for (const DemoEmployee& e : employees_) {
                if (e.company != c.code || e.state != 0 || e.admission > week)
                    continue;
                if (e.group == Driver && drivers.size() < 400)
                    drivers << e.code;
                else if (e.group == Conductor && conductors.size() < 400)
                    conductors << e.code;
            }
            // Pairs the i-th driver with the i-th conductor and leaves the conductor blank when
            // conductors run out. The shift runs 1, 2, 3, 1 and so on.
            for (int i = 0; i < drivers.size(); ++i)
                out.insert({week, drivers.at(i), i < conductors.size() ? conductors.at(i) : QString(), line(), bus(),
                            QString::number(i % 3 + 1)});
        }
    }
    out.finish();
}

}  // namespace rh::demo

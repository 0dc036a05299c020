/*
 * Holds the fixed catalogue of the demo database and writes it out. Companies, job titles and
 * courses are built once into function-local static lists and handed out by reference through
 * DemoCatalogue. DemoCatalogue also answers lookups that other demo writers such as DemoCandidates
 * call: titles of a group, cost centres, courses and working-hour codes for a job group.
 * DemoCatalogue::write fills the lookup tables in a fixed sequence, and each helper finishes its
 * own inserters before returning. The codes must agree across tables: costCentresOf and
 * workingHoursOf return codes written to FOLCCUST and FOLHORAR, and FREOCORR holds the codes
 * DemoAttendance produces.
 */
#include "schema/demo_catalogue.h"
#include "schema/demo_text.h"

#include "core/database.h"
#include "schema/row_inserter.h"

#include <QDate>

namespace rh::demo {

namespace {

// One FOLTABEL row. The five-slot arrays share one index per bracket: inssLimit[i] pairs with
// inssRate[i], and irrfLimit[i] with irrfRate[i] and irrfDeduction[i].
struct TaxYear {
    QDate validFrom;
    int minimumWage;
    int inssLimit[5];
    // For example, 750 is 7.5 % and 1400 is 14 %.
    int inssRate[5];  // hundredths of a percent
    // Written last, into T_LIS, even though it sits before irrfLimit here.
    int irrfExempt;
    int irrfLimit[5];
    int irrfRate[5];
    int irrfDeduction[5];
    // Written to T_DPD, just before irrfExempt.
    int dependant;
};

// INSS and IRRF tables in force from January 2019, May 2023, February 2024
// and May 2025 (amounts in cents, rates in hundredths of a percent). The
// provision taxes the whole base at the rate of its bracket and caps it at
// the last INSS limit; the last IRRF bracket has no upper bound and is
// stored with a very high limit. The 2019 table has three INSS brackets
// and four IRRF brackets (a 0 ends each list); the later ones use all five,
// the top rate spread over two brackets.
const TaxYear kTaxes[] = {
    {QDate(2019, 1, 1), 99800, {175181, 291972, 583945, 0, 0}, {800, 900, 1100, 0, 0},
     190398, {282665, 375105, 466468, 999999999, 0}, {750, 1500, 2250, 2750, 0}, {14280, 35480, 63613, 86936, 0}, 18959},
    {QDate(2023, 5, 1), 132000, {132000, 257129, 385694, 600000, 750749}, {750, 900, 1200, 1400, 1400},
     211200, {282665, 375105, 466468, 5000000, 999999999}, {750, 1500, 2250, 2750, 2750},
     {15840, 37040, 65173, 88496, 88496}, 18959},
    {QDate(2024, 2, 1), 141200, {141200, 266668, 400003, 600000, 778602}, {750, 900, 1200, 1400, 1400},
     225920, {282665, 375105, 466468, 5000000, 999999999}, {750, 1500, 2250, 2750, 2750},
     {16944, 38144, 66277, 89600, 89600}, 18959},
    {QDate(2025, 5, 1), 151800, {151800, 279388, 419083, 600000, 815741}, {750, 900, 1200, 1400, 1400},
     242880, {282665, 375105, 466468, 5000000, 999999999}, {750, 1500, 2250, 2750, 2750},
     {18216, 39416, 67549, 90873, 90873}, 18959},
};

// Five companies with codes 001 to 005. Each brace fills the DemoCompany fields in declaration
// order, so reordering that struct changes what every value becomes.
QList<DemoCompany> makeCompanies()
{
    return {
        {QStringLiteral("001"), u16(u"EXPRESSO PARAÍSO DO SUL LTDA"), u16(u"EXPRESSO PARAÍSO"), 31415926,
         u16(u"RUA DOS OPERÁRIOS"), QStringLiteral("1500"), u16(u"BARRETO"), u16(u"NITERÓI")},
        {QStringLiteral("002"), u16(u"VIAÇÃO ESTRELA DA GUANABARA LTDA"), u16(u"ESTRELA DA GUANABARA"), 27182818,
         u16(u"ESTRADA DO CANAL"), QStringLiteral("830"), u16(u"NEVES"), u16(u"SÃO GONÇALO")},
        {QStringLiteral("003"), u16(u"AUTO ÔNIBUS CAMPO VERDE S/A"), u16(u"CAMPO VERDE"), 16180339,
         u16(u"AV. DAS PALMEIRAS"), QStringLiteral("2200"), u16(u"CAMPO GRANDE"), u16(u"RIO DE JANEIRO")},
        {QStringLiteral("004"), u16(u"RODOVIÁRIA LAGOA AZUL LTDA"), u16(u"LAGOA AZUL"), 14142135,
         u16(u"RODOVIA AMARAL PEIXOTO"), QStringLiteral("KM 18"), u16(u"INOÃ"), u16(u"MARICÁ")},
        {QStringLiteral("005"), u16(u"GARAGEM CENTRAL SERVIÇOS LTDA"), u16(u"GARAGEM CENTRAL"), 17320508,
         u16(u"RUA DA ESTAÇÃO"), QStringLiteral("45"), u16(u"CENTRO"), u16(u"NITERÓI")},
    };
}

// Each brace fills DemoJobTitle by position: company, code, description, group, the flag written
// as F_VG, a six-digit code, further fields, the pay basis, then payFrom and a second pay figure.
// jobsOfGroup returns positions in this list, so the order here decides what those positions refer
// to.
QList<DemoJobTitle> makeJobTitles()
{
    const QString c1 = QStringLiteral("001");
    return {
        {c1, QStringLiteral("001"), u16(u"DIRETOR"), Administration, 0, QStringLiteral("121005"), 1, Monthly, 1500000, 2500000},
        {c1, QStringLiteral("002"), u16(u"GERENTE DE OPERAÇÕES"), Administration, 0, QStringLiteral("141410"), 1, Monthly, 800000, 1200000},
        {c1, QStringLiteral("003"), u16(u"ANALISTA DE PESSOAL"), Administration, 0, QStringLiteral("252405"), 2, Monthly, 350000, 550000},
        {c1, QStringLiteral("004"), u16(u"ASSISTENTE ADM."), Administration, 0, QStringLiteral("411010"), 4, Monthly, 220000, 320000},
        {c1, QStringLiteral("005"), u16(u"AUX. DE ESCRITÓRIO"), Administration, 0, QStringLiteral("411005"), 4, Monthly, 160000, 220000},
        {c1, QStringLiteral("006"), u16(u"RECEPCIONISTA"), Administration, 0, QStringLiteral("422105"), 1, Monthly, 150000, 190000},
        {c1, QStringLiteral("007"), u16(u"CONTADOR"), Administration, 0, QStringLiteral("252210"), 1, Monthly, 550000, 800000},
        {c1, QStringLiteral("008"), u16(u"CAIXA"), Administration, 0, QStringLiteral("421125"), 2, Monthly, 180000, 240000},
        {c1, QStringLiteral("010"), u16(u"FISCAL DE LINHA"), Operation, 0, QStringLiteral("511205"), 3, Monthly, 260000, 330000},
        {c1, QStringLiteral("011"), u16(u"DESPACHANTE"), Operation, 0, QStringLiteral("342305"), 3, Monthly, 240000, 300000},
        {c1, QStringLiteral("012"), u16(u"INSPETOR DE TRÁFEGO"), Operation, 0, QStringLiteral("342310"), 2, Monthly, 320000, 420000},
        {c1, QStringLiteral("013"), u16(u"MANOBRISTA"), Operation, 0, QStringLiteral("782410"), 2, Hourly, 1000, 1200},
        {c1, QStringLiteral("014"), u16(u"LAVADOR"), Operation, 0, QStringLiteral("519935"), 3, Daily, 6500, 8000},
        {c1, QStringLiteral("020"), u16(u"MOTORISTA"), Driver, 0, QStringLiteral("782410"), 14, Hourly, 1450, 1700},
        {c1, QStringLiteral("021"), u16(u"MOTORISTA JÚNIOR"), Driver, 1, QStringLiteral("782410"), 3, Hourly, 1300, 1400},
        {c1, QStringLiteral("022"), u16(u"MOTORISTA RODOVIÁRIO"), Driver, 0, QStringLiteral("782405"), 2, Monthly, 380000, 450000},
        {c1, QStringLiteral("023"), u16(u"MOTORISTA DE MICRO"), Driver, 0, QStringLiteral("782410"), 1, Hourly, 1350, 1500},
        {c1, QStringLiteral("030"), u16(u"COBRADOR"), Conductor, 0, QStringLiteral("511215"), 10, Hourly, 800, 950},
        {c1, QStringLiteral("031"), u16(u"COBRADOR RODOVIÁRIO"), Conductor, 0, QStringLiteral("511215"), 1, Monthly, 210000, 250000},
        {c1, QStringLiteral("040"), u16(u"MECÂNICO"), Maintenance, 0, QStringLiteral("914405"), 4, Monthly, 300000, 420000},
        {c1, QStringLiteral("041"), u16(u"AUXILIAR DE MECÂNICO"), Maintenance, 0, QStringLiteral("914405"), 3, Monthly, 180000, 230000},
        {c1, QStringLiteral("042"), u16(u"ELETRICISTA"), Maintenance, 0, QStringLiteral("951105"), 2, Monthly, 300000, 400000},
        {c1, QStringLiteral("043"), u16(u"LANTERNEIRO"), Maintenance, 0, QStringLiteral("991305"), 1, Monthly, 260000, 340000},
        {c1, QStringLiteral("044"), u16(u"PINTOR"), Maintenance, 0, QStringLiteral("991315"), 1, Monthly, 240000, 320000},
        {c1, QStringLiteral("045"), u16(u"BORRACHEIRO"), Maintenance, 0, QStringLiteral("992115"), 1, Monthly, 190000, 240000},
        {c1, QStringLiteral("046"), u16(u"ENCARREGADO MANUT."), Maintenance, 0, QStringLiteral("910105"), 1, Monthly, 450000, 600000},
        // A title kept only under company 002: listings that look job titles
        // up in company "001" show it blank.
        {QStringLiteral("002"), QStringLiteral("050"), u16(u"FISCAL DE TERMINAL"), Operation, 0, QStringLiteral("511205"), 2, Monthly, 250000, 310000},
    };
}

// Each course holds a code, a description, a 0 or 1 written to C_TIP, and a number written to
// C_CHO. There are twelve entries, at positions 0 to 11.
QList<DemoCourse> makeCourses()
{
    return {
        {QStringLiteral("01"), u16(u"DIREÇÃO DEFENSIVA"), 0, 16},
        {QStringLiteral("02"), u16(u"PRIMEIROS SOCORROS"), 1, 8},
        {QStringLiteral("03"), u16(u"ATENDIMENTO AO CLIENTE"), 0, 8},
        {QStringLiteral("04"), u16(u"RELAÇÕES HUMANAS NO TRABALHO"), 0, 4},
        {QStringLiteral("05"), u16(u"TRANSPORTE COLETIVO DE PASSAGEIROS"), 1, 50},
        {QStringLiteral("06"), u16(u"ATENDIMENTO A PASSAGEIROS ESPECIAIS"), 0, 8},
        {QStringLiteral("07"), u16(u"SISTEMAS DE FREIO A AR"), 1, 24},
        {QStringLiteral("08"), u16(u"ELETRICIDADE VEICULAR"), 1, 40},
        {QStringLiteral("09"), u16(u"PREVENÇÃO E COMBATE A INCÊNDIO"), 1, 16},
        {QStringLiteral("10"), u16(u"INFORMÁTICA BÁSICA"), 1, 20},
        {QStringLiteral("11"), u16(u"LEGISLAÇÃO DE TRÂNSITO"), 0, 8},
        {QStringLiteral("12"), u16(u"ECONOMIA DE COMBUSTÍVEL"), 0, 4},
    };
}

// Writes every title, including the one under company 002. The flag written as F_VG is 1 only for
// MOTORISTA JÚNIOR.
void writeJobTitles(DemoTarget& db)
{
    RowInserter ins(db, QStringLiteral("FOLFUNCA"),
                    {QStringLiteral("F_EM"), QStringLiteral("F_CO"), QStringLiteral("F_DE"), QStringLiteral("F_GR"), QStringLiteral("F_VG")});
    for (const DemoJobTitle& j : DemoCatalogue::jobTitles())
        ins.insert({j.company, j.code, j.description, j.group, j.junior});
    ins.finish();
}

// C_AT takes 0, 1 or 2. Code 07 is the only one with 1, and 04, 05, 06 and 08 take 2. Codes "02"
// and "06" are the ones DemoAttendance::dayCode tests on an employee's condition.
void writeConditionsAndCostCentres(DemoTarget& db)
{
    RowInserter cond(db, QStringLiteral("FOLCONDI"), {QStringLiteral("C_CO"), QStringLiteral("C_DE"), QStringLiteral("C_AT")});
    const struct { const char* code; const char16_t* text; int state; } conditions[] = {
        {"01", u"ATIVO", 0},
        {"02", u"EM FÉRIAS", 0},
        {"03", u"AVISO PRÉVIO", 0},
        {"04", u"AFASTADO POR DOENÇA", 2},
        {"05", u"AFASTADO ACIDENTE TRABALHO", 2},
        {"06", u"LICENÇA MATERNIDADE", 2},
        {"07", u"DESLIGADO", 1},
        {"08", u"APOSENTADO POR INVALIDEZ", 2},
    };
    for (const auto& c : conditions)
        cond.insert({QString::fromLatin1(c.code), u16(c.text), c.state});
    cond.finish();

    RowInserter cc(db, QStringLiteral("FOLCCUST"), {QStringLiteral("C_CO"), QStringLiteral("C_DE"), QStringLiteral("C_CH")});
    // The garage has no monthly hours: the vacation provision of its
    // hourly-paid staff comes out as zeros.
    const struct { const char* code; const char16_t* text; int hours; } centres[] = {
        {"1010000", u"DIRETORIA", 220},
        {"1020000", u"ADMINISTRAÇÃO", 220},
        {"1030000", u"RECURSOS HUMANOS", 220},
        {"1040000", u"FINANCEIRO", 220},
        {"2010000", u"TRÁFEGO", 220},
        {"2020000", u"GARAGEM", 0},
        {"2030000", u"LINHAS URBANAS", 210},
        {"2040000", u"LINHAS INTERMUNICIPAIS", 210},
        {"2050000", u"LINHAS RODOVIÁRIAS", 220},
        {"3010000", u"MANUTENÇÃO MECÂNICA", 220},
        {"3020000", u"MANUTENÇÃO ELÉTRICA", 220},
        {"3030000", u"LANTERNAGEM E PINTURA", 220},
        {"3040000", u"BORRACHARIA", 220},
    };
    // A centre with 0 hours is written as a null value rather than "0"; the others are written as
    // text such as "220".
    for (const auto& c : centres)
        cc.insert({QString::fromLatin1(c.code), u16(c.text), c.hours > 0 ? QVariant(QString::number(c.hours)) : QVariant()});
    cc.finish();
}

void writeWorkingHours(DemoTarget& db)
{
    RowInserter ins(db, QStringLiteral("FOLHORAR"),
                    {QStringLiteral("H_EMP"), QStringLiteral("H_COD"), QStringLiteral("H_DES"), QStringLiteral("H_ENT"),
                     QStringLiteral("H_SAI"), QStringLiteral("H_IN1"), QStringLiteral("H_IN2"), QStringLiteral("H_CHO")});
    // For the office and maintenance shifts, the load equals the span minus the break. For
    // example, 08:00 to 17:48 is 9:48, and removing 12:00–13:00 leaves 08:48. NOTURNO starts one
    // day and ends the next.
    const struct { const char* code; const char16_t* text; const char* in; const char* out; const char* b1; const char* b2; const char* load; } hours[] = {
        {"01", u"1º TURNO OPERAÇÃO", "05:00", "12:20", "08:30", "09:00", "07:00"},
        {"02", u"2º TURNO OPERAÇÃO", "12:00", "19:20", "15:30", "16:00", "07:00"},
        {"03", u"ADMINISTRATIVO", "08:00", "17:48", "12:00", "13:00", "08:48"},
        {"04", u"NOTURNO", "22:00", "05:20", "01:30", "02:00", "07:00"},
        {"05", u"MANUTENÇÃO", "07:00", "16:48", "11:00", "12:00", "08:48"},
    };
    // Every company gets all five schedules under the same codes, 25 rows in all, so
    // workingHoursOf's codes exist for any company.
    for (const DemoCompany& c : DemoCatalogue::companies())
        for (const auto& h : hours)
            ins.insert({c.code, QString::fromLatin1(h.code), u16(h.text), QString::fromLatin1(h.in), QString::fromLatin1(h.out),
                        QString::fromLatin1(h.b1), QString::fromLatin1(h.b2), QString::fromLatin1(h.load)});
    ins.finish();
}

void writeReasonsAndTaxes(DemoTarget& db)
{
    RowInserter reasons(db, QStringLiteral("FOLMDEMI"), {QStringLiteral("D_COD"), QStringLiteral("D_DES"), QStringLiteral("D_JUS")});
    // D_JUS is S only for 02, the dismissal for just cause.
    const struct { const char* code; const char16_t* text; const char* cause; } rs[] = {
        {"01", u"DISPENSA SEM JUSTA CAUSA", "N"},
        {"02", u"DISPENSA COM JUSTA CAUSA", "S"},
        {"03", u"PEDIDO DE DEMISSÃO", "N"},
        {"04", u"TÉRMINO DE CONTRATO DE EXPERIÊNCIA", "N"},
        {"05", u"APOSENTADORIA", "N"},
        {"06", u"FALECIMENTO", "N"},
        {"07", u"ACORDO ENTRE EMPREGADO E EMPREGADOR", "N"},
    };
    for (const auto& r : rs)
        reasons.insert({QString::fromLatin1(r.code), u16(r.text), QString::fromLatin1(r.cause)});
    reasons.finish();

    // FOLTABEL gets 30 columns: key, date and minimum wage, then five groups of five (T_INF,
    // T_INA, T_IRF, T_IRA, T_IRD), then T_DPD and T_LIS.
    QStringList cols{QStringLiteral("T_EMP"), QStringLiteral("T_DAT1"), QStringLiteral("T_SMI")};
    for (const char* prefix : {"T_INF", "T_INA", "T_IRF", "T_IRA", "T_IRD"})
        for (int i = 1; i <= 5; ++i)
            cols << QString::fromLatin1(prefix) + QString::number(i);
    cols << QStringLiteral("T_DPD") << QStringLiteral("T_LIS");
    RowInserter tax(db, QStringLiteral("FOLTABEL"), cols);
    // There is one row per kTaxes entry, all under company "001". The arrays are visited in the
    // same order as the prefixes above: T_INF1..5 take inssLimit, T_INA inssRate, T_IRF irrfLimit,
    // T_IRA irrfRate and T_IRD irrfDeduction. Rates go through money() the same way as amounts,
    // and the empty 2019 slots are written from their 0.
    for (const TaxYear& t : kTaxes) {
        QVariantList v{QStringLiteral("001"), t.validFrom, money(t.minimumWage)};
        for (const int* column : {t.inssLimit, t.inssRate, t.irrfLimit, t.irrfRate, t.irrfDeduction})
            for (int i = 0; i < 5; ++i)
                v << money(column[i]);
        // irrfExempt lands in T_LIS after the dependant value, not in the struct's order.
        v << money(t.dependant) << money(t.irrfExempt);
        tax.insert(v);
    }
    tax.finish();
}

void writeCodes(DemoTarget& db)
{
    // Occurrence codes 01 to 12. DemoAttendance::dayCode produces only codes from this list, and
    // never 10.
    RowInserter occ(db, QStringLiteral("FREOCORR"), {QStringLiteral("O_COD"), QStringLiteral("O_DE1"), QStringLiteral("O_DE2")});
    const struct { const char* code; const char16_t* text; const char* abbr; } os[] = {
        {"01", u"PRESENÇA NORMAL", "PN"}, {"02", u"FALTA INJUSTIFICADA", "FI"}, {"03", u"FALTA JUSTIFICADA", "FJ"},
        {"04", u"ATRASO", "AT"}, {"05", u"FOLGA", "FG"}, {"06", u"FÉRIAS", "FE"}, {"07", u"ATESTADO MÉDICO", "AM"},
        {"08", u"SUSPENSÃO", "SU"}, {"09", u"DOBRA", "DB"}, {"10", u"FERIADO TRABALHADO", "FT"},
        {"11", u"LICENÇA", "LI"}, {"12", u"AFASTAMENTO INSS", "IN"},
    };
    for (const auto& o : os)
        occ.insert({QString::fromLatin1(o.code), u16(o.text), QString::fromLatin1(o.abbr)});
    occ.finish();

    RowInserter inf(db, QStringLiteral("RECINFRA"), {QStringLiteral("I_CO"), QStringLiteral("I_DE")});
    const struct { const char* code; const char16_t* text; } is[] = {
        {"001", u"EXCESSO DE VELOCIDADE"}, {"002", u"DESCUMPRIMENTO DE HORÁRIO"}, {"003", u"FALTA DE URBANIDADE"},
        {"004", u"NÃO PAROU NO PONTO"}, {"005", u"UNIFORME INCOMPLETO"}, {"006", u"USO DE CELULAR AO VOLANTE"},
        {"007", u"ABANDONO DE LINHA"}, {"008", u"FALTA AO SERVIÇO"}, {"009", u"DIFERENÇA DE CAIXA"},
        {"010", u"AVARIA POR NEGLIGÊNCIA"},
    };
    for (const auto& i : is)
        inf.insert({QString::fromLatin1(i.code), u16(i.text)});
    inf.finish();

    // Courses come from the cached list, so FOLCURSOS rows follow the same order that
    // coursesOfGroup's numbers fit.
    RowInserter cur(db, QStringLiteral("FOLCURSOS"),
                    {QStringLiteral("C_COD"), QStringLiteral("C_DES"), QStringLiteral("C_TIP"), QStringLiteral("C_CHO")});
    for (const DemoCourse& c : DemoCatalogue::courses())
        cur.insert({c.code, c.description, c.type, c.hours});
    cur.finish();

    RowInserter med(db, QStringLiteral("FOLMEDIC"),
                    {QStringLiteral("M_COD"), QStringLiteral("M_NOM"), QStringLiteral("M_CRM"), QStringLiteral("M_END"),
                     QStringLiteral("M_BAI"), QStringLiteral("M_CID"), QStringLiteral("M_CEP"), QStringLiteral("M_EST"),
                     QStringLiteral("M_TEL"), QStringLiteral("M_EMA")});
    const struct { const char* code; const char16_t* name; const char* crm; const char16_t* street; const char16_t* district; const char16_t* city; const char* cep; const char* tel; const char* mail; } ms[] = {
        {"000001", u"HELENA FALCÃO BITENCOURT", "52.71234-5", u"RUA DA CONCEIÇÃO, 105 SALA 804", u"CENTRO", u"NITERÓI", "24.020-085", "(21) 2620-4411", "clinica.helena@exemplo.com.br"},
        {"000002", u"RICARDO ASSUNÇÃO TAVARES", "52.80321-0", u"AV. DAS PALMEIRAS, 900", u"ALCÂNTARA", u"SÃO GONÇALO", "24.452-000", "(21) 2601-3090", "dr.ricardo@exemplo.com.br"},
        {"000003", u"MÔNICA GUIMARÃES PINHEIRO", "52.66018-2", u"RUA SANTA LUZIA, 44", u"MADUREIRA", u"RIO DE JANEIRO", "21.310-120", "(21) 3390-1122", ""},
        {"000004", u"OTÁVIO BRANDÃO SIQUEIRA", "52.90457-7", u"TRAVESSA DA PAZ, 12", u"CENTRO", u"MARICÁ", "24.900-110", "(21) 2637-5050", "otavio.medtrab@exemplo.com.br"},
    };
    // Every doctor is written with state RJ. Code, CRM, postal code, phone and email go through
    // fromLatin1, so they must stay plain ASCII text.
    for (const auto& m : ms)
        med.insert({QString::fromLatin1(m.code), u16(m.name), QString::fromLatin1(m.crm), u16(m.street), u16(m.district), u16(m.city),
                    QString::fromLatin1(m.cep), QStringLiteral("RJ"), QString::fromLatin1(m.tel), QString::fromLatin1(m.mail)});
    med.finish();
}

void writeAccumulatorTitles(DemoTarget& db)
{
    // FOLPARAM holds P_EMP, twenty titles P_ACU01 to P_ACU20, and P_ABONO. The twelve titles
    // follow the order in which DemoAttendance fills M_A01 to M_A12.
    QStringList cols{QStringLiteral("P_EMP")};
    for (int i = 1; i <= 20; ++i)
        cols << QStringLiteral("P_ACU%1").arg(i, 2, 10, QLatin1Char('0'));
    cols << QStringLiteral("P_ABONO");
    RowInserter ins(db, QStringLiteral("FOLPARAM"), cols);
    const QStringList titles{u16(u"FALTAS"), u16(u"ATRASOS"), u16(u"H.EXTRA 50%"), u16(u"H.EXTRA 100%"), u16(u"AD.NOTURNO"),
                             u16(u"DSR PERDIDO"), u16(u"ATESTADOS"), u16(u"SUSPENSÕES"), u16(u"DOBRAS"), u16(u"FOLGAS TRAB."),
                             u16(u"FERIADOS"), u16(u"LICENÇAS")};
    // Company 005 has no payroll parameters: its accumulator columns have no titles.
    const struct { const char* company; int used; const char* allowance; } params[] = {
        {"001", 12, "S"}, {"002", 5, ""}, {"003", 11, "S"}, {"004", 8, ""},
    };
    // Each company gets its first used titles and blanks after them; 002 shows FALTAS through
    // AD.NOTURNO. used must not exceed 12, the size of titles. An empty allowance is written as
    // empty text.
    for (const auto& p : params) {
        QVariantList v{QString::fromLatin1(p.company)};
        for (int i = 0; i < 20; ++i)
            v << (i < p.used ? titles.at(i) : QString());
        v << QString::fromLatin1(p.allowance);
        ins.insert(v);
    }
    ins.finish();
}

void writeReportModels(DemoTarget& db)
{
    // The three inserters run side by side, and every row is keyed by the model number in its
    // first value: the model itself, its numbered columns and its optional filter rows. All three
    // are finished at the end.
    RowInserter models(db, QStringLiteral("FOLRELAT_ADICIONAIS"),
                       {QStringLiteral("AD_NUM"), QStringLiteral("AD_NOM"), QStringLiteral("AD_L_R"), QStringLiteral("AD_SAL"),
                        QStringLiteral("AD_RES"), QStringLiteral("AD_ORD"), QStringLiteral("AD_CON")});
    RowInserter fields(db, QStringLiteral("FOLRELAT_CAMPOS"),
                       {QStringLiteral("CA_NUM"), QStringLiteral("CA_SEQ"), QStringLiteral("CA_CAM"), QStringLiteral("CA_DES"),
                        QStringLiteral("CA_TIP"), QStringLiteral("CA_TAM"), QStringLiteral("CA_DEC"), QStringLiteral("CA_ALI")});
    RowInserter criteria(db, QStringLiteral("FOLRELAT_CRITERIOS"),
                         {QStringLiteral("CR_NUM"), QStringLiteral("CR_SEQ"), QStringLiteral("CR_TX1"), QStringLiteral("CR_TX2")});

    models.insert({1, u16(u"RELAÇÃO DE FUNCIONÁRIOS POR CENTRO DE CUSTO"), QStringLiteral("1"), 1, 1, 2, QStringLiteral("N")});
    const struct { const char* column; const char16_t* caption; const char* type; int width; int decimals; const char* align; } m1[] = {
        {"FP_COD", u"REGISTRO", "C", 6, 0, "C"},
        {"FP_NOM", u"NOME", "C", 40, 0, "E"},
        {"F_DE", u"FUNÇÃO", "C", 20, 0, "E"},
        {"FP_D11", u"ADMISSÃO", "D", 10, 0, "C"},
        {"FP_SAT", u"SALÁRIO", "N", 12, 2, "D"},
    };
    // seq restarts at 1 for each model, so the fields of a model are numbered 1..n in display
    // order.
    int seq = 0;
    for (const auto& f : m1)
        fields.insert({1, ++seq, QString::fromLatin1(f.column), u16(f.caption), QString::fromLatin1(f.type), f.width, f.decimals,
                       QString::fromLatin1(f.align)});

    models.insert({2, u16(u"MOTORISTAS - HABILITAÇÃO E DETRO"), QStringLiteral("2"), 1, 2, 4, QStringLiteral("S")});
    const struct { const char* column; const char16_t* caption; const char* type; int width; int decimals; const char* align; } m2[] = {
        {"FP_COD", u"Nº de Registro", "C", 6, 0, "C"},
        {"FP_NOM", u"NOME", "C", 40, 0, "E"},
        {"FP_HAB", u"HABILITAÇÃO", "C", 20, 0, "C"},
        {"FP_D23", u"VENC. HABILITAÇÃO", "D", 10, 0, "C"},
        {"FP_D22", u"DETRO", "D", 10, 0, "C"},
    };
    seq = 0;
    for (const auto& f : m2)
        fields.insert({2, ++seq, QString::fromLatin1(f.column), u16(f.caption), QString::fromLatin1(f.type), f.width, f.decimals,
                       QString::fromLatin1(f.align)});
    // Stored as the form stores them: single quotes become double quotes.
    criteria.insert({2, 1, QStringLiteral("SE"), QStringLiteral("WHERE")});
    // Rows 1 and 3 are connectives (SE with WHERE, E with AND), and rows 2 and 4 are conditions.
    // Each row holds display text in CR_TX1 and an expression in CR_TX2. Here the filter keeps
    // FP_FUN "020", the MOTORISTA code, and FP_CAT "01".
    criteria.insert({2, 2, u16(u"Codigo da Função     =  \"020\""), QStringLiteral("FP_FUN=\"020\"")});
    criteria.insert({2, 3, QStringLiteral("E"), QStringLiteral("AND")});
    criteria.insert({2, 4, u16(u"Categoria            =  \"01\""), QStringLiteral("FP_CAT=\"01\"")});

    // A phone list by name with the start of the working day and the last
    // vacation, summarised by cost centre.
    models.insert({3, u16(u"LISTA DE TELEFONES E HORÁRIOS"), QStringLiteral("1"), 1, 1, 4, QStringLiteral("N")});
    const struct { const char* column; const char16_t* caption; const char* type; int width; int decimals; const char* align; } m3[] = {
        {"FP_COD", u"Nº DE REGISTRO", "C", 6, 0, "C"},
        {"FP_NOM", u"NOME", "C", 40, 0, "E"},
        {"FP_TEL", u"TELEFONE", "C", 15, 0, "E"},
        {"H_ENT", u"HORÁRIO INICIO JORN.", "C", 5, 0, "C"},
        {"RF_GO1", u"FÉRIAS GOZO INICIAL", "D", 10, 0, "C"},
    };
    seq = 0;
    for (const auto& f : m3)
        fields.insert({3, ++seq, QString::fromLatin1(f.column), u16(f.caption), QString::fromLatin1(f.type), f.width, f.decimals,
                       QString::fromLatin1(f.align)});

    // Licences due by the end of the year, with a rule after each employee,
    // summarised by job title.
    models.insert({4, u16(u"HABILITAÇÕES A VENCER ATÉ 31/12/2025"), QStringLiteral("1"), 2, 2, 3, QStringLiteral("N")});
    const struct { const char* column; const char16_t* caption; const char* type; int width; int decimals; const char* align; } m4[] = {
        {"FP_CCU", u"CENTRO DE CUSTO", "C", 7, 0, "C"},
        {"FP_NOM", u"NOME", "C", 40, 0, "E"},
        {"F_DE", u"DESCRIçãO DA FUNçãO", "C", 20, 0, "E"},
        {"FP_HAB", u"HABILITAçãO", "C", 20, 0, "C"},
        {"FP_D23", u"VENCIMENTO", "D", 10, 0, "C"},
        {"FP_SAT", u"SALáRIO ATUAL", "N", 12, 2, "D"},
    };
    seq = 0;
    for (const auto& f : m4)
        fields.insert({4, ++seq, QString::fromLatin1(f.column), u16(f.caption), QString::fromLatin1(f.type), f.width, f.decimals,
                       QString::fromLatin1(f.align)});
    // Model 4 follows the same four-row pattern, filtering on FP_D23 and on a non-empty FP_HAB.
    criteria.insert({4, 1, QStringLiteral("SE"), QStringLiteral("WHERE")});
    criteria.insert({4, 2, u16(u"Habilitação          <= \"31/12/2025\""), QStringLiteral("FP_D23<=\"31/12/2025\"")});
    criteria.insert({4, 3, QStringLiteral("E"), QStringLiteral("AND")});
    criteria.insert({4, 4, u16(u"Habilitação          <> \"\""), QStringLiteral("FP_HAB<>\"\"")});
    models.finish();
    fields.finish();
    criteria.finish();
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so the returned
// reference and positions into it stay valid.
const QList<DemoCompany>& DemoCatalogue::companies()
{
    static const QList<DemoCompany> list = makeCompanies();
    return list;
}

const QList<DemoJobTitle>& DemoCatalogue::jobTitles()
{
    static const QList<DemoJobTitle> list = makeJobTitles();
    return list;
}

// Returns positions in jobTitles(), not copies. Titles of company "001" always qualify, plus those
// of the given company. For group Operation and company "002", the result is positions 8 to 12
// plus 26, FISCAL DE TERMINAL; for "001" alone, position 26 never appears.
QList<int> DemoCatalogue::jobsOfGroup(int group, const QString& company)
{
    QList<int> out;
    const QList<DemoJobTitle>& all = jobTitles();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).group == group && (all.at(i).company == u"001" || all.at(i).company == company))
            out << i;
    return out;
}

// Maps a title to cost centres written in FOLCCUST. Within Administration and Maintenance the
// title code decides; for drivers and conductors the description decides. 2030000 is listed twice,
// so it fills two of the three slots in the crew list.
QStringList DemoCatalogue::costCentresOf(const DemoJobTitle& job)
{
    switch (job.group) {
    case Administration:
        if (job.code == u"001")
            return {QStringLiteral("1010000")};
        if (job.code == u"003")
            return {QStringLiteral("1030000")};
        if (job.code == u"007" || job.code == u"008")
            return {QStringLiteral("1040000")};
        return {QStringLiteral("1020000"), QStringLiteral("1030000"), QStringLiteral("1040000")};
    case Operation:
        return {QStringLiteral("2010000"), QStringLiteral("2020000")};
    case Driver:
    case Conductor:
        // Matches MOTORISTA RODOVIÁRIO and COBRADOR RODOVIÁRIO. contains is case-sensitive here,
        // which works because every description is upper case.
        if (job.description.contains(QStringLiteral("RODOVI")))
            return {QStringLiteral("2050000")};
        return {QStringLiteral("2030000"), QStringLiteral("2030000"), QStringLiteral("2040000")};
    case Maintenance:
        if (job.code == u"042")
            return {QStringLiteral("3020000")};
        if (job.code == u"043" || job.code == u"044")
            return {QStringLiteral("3030000")};
        if (job.code == u"045")
            return {QStringLiteral("3040000")};
        return {QStringLiteral("3010000")};
    }
    // Reached only for a group value outside the five cases.
    return {QStringLiteral("1020000")};
}

const QList<DemoCourse>& DemoCatalogue::courses()
{
    static const QList<DemoCourse> list = makeCourses();
    return list;
}

// Each list holds numbers from 0 to 11, within the twelve entries of courses(). Read as positions,
// Driver's 0, 4 and 11 are courses 01, 05 and 12. Any other group gets an empty list.
QList<int> DemoCatalogue::coursesOfGroup(int group)
{
    switch (group) {
    case Administration: return {9, 3, 8, 2};
    case Operation: return {2, 3, 10, 8, 1};
    case Driver: return {0, 2, 4, 5, 10, 11, 1};
    case Conductor: return {2, 3, 5, 1};
    case Maintenance: return {6, 7, 8, 1};
    }
    return {};
}

// The codes match those written to FOLHORAR. For crews, 01 and 02 each fill two of the five slots.
// An unknown group falls back to 03, the office schedule.
QStringList DemoCatalogue::workingHoursOf(int group)
{
    switch (group) {
    case Administration: return {QStringLiteral("03")};
    case Operation: return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    case Driver:
    case Conductor: return {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("02"), QStringLiteral("04")};
    case Maintenance: return {QStringLiteral("05"), QStringLiteral("05"), QStringLiteral("04")};
    }
    return {QStringLiteral("03")};
}

// Runs the catalogue writers in a fixed order. Each one builds its rows only from tables in this
// file and finishes its own inserters before the next starts.
void DemoCatalogue::write(DemoTarget& db)
{
    writeJobTitles(db);
    writeConditionsAndCostCentres(db);
    writeWorkingHours(db);
    writeReasonsAndTaxes(db);
    writeCodes(db);
    writeAccumulatorTitles(db);
    writeReportModels(db);
}

}  // namespace rh::demo

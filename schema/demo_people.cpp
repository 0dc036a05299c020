/*
 * Builds Brazilian-looking names, addresses, phone numbers, e-mail addresses, document numbers and
 * bus plates for the demo data, using fixed word tables and the caller's DemoRandom. The name
 * methods gather words in a QStringList and pass them to fit, which shortens the name to a length
 * limit. cpf, rg and cnpj are static and depend only on their arguments; they append check digits
 * from the static check-digit functions. DemoPeople holds only a reference to the random source,
 * so every draw advances the caller's sequence, and the order of calls decides what comes out.
 */
#include "schema/demo_people.h"

#include <QStringList>

namespace rh::demo {

namespace {

const char16_t* const kMale[] = {
    u"JOSÉ", u"JOÃO", u"ANTÔNIO", u"FRANCISCO", u"CARLOS", u"PAULO", u"PEDRO", u"LUCAS",
    u"LUIZ", u"MARCOS", u"LUÍS", u"GABRIEL", u"RAFAEL", u"DANIEL", u"MARCELO", u"BRUNO",
    u"EDUARDO", u"FELIPE", u"RAIMUNDO", u"RODRIGO", u"SEBASTIÃO", u"FÁBIO", u"SÉRGIO",
    u"ANDRÉ", u"MÁRCIO", u"JÚLIO", u"CÉSAR", u"VINÍCIUS", u"RONALDO", u"WAGNER", u"EDSON",
    u"GILBERTO", u"ROBERTO", u"ADEMIR", u"JOSUÉ", u"OTÁVIO", u"CLÁUDIO", u"FLÁVIO",
    u"ROGÉRIO", u"VALDIR", u"ALEXANDRE", u"LEANDRO", u"FERNANDO", u"RICARDO", u"JORGE",
    u"WELLINGTON", u"ANDERSON", u"MAURÍCIO", u"NÍCOLAS", u"CAÍQUE"};

const char16_t* const kFemale[] = {
    u"MARIA", u"ANA", u"FRANCISCA", u"ANTÔNIA", u"ADRIANA", u"JULIANA", u"MÁRCIA",
    u"FERNANDA", u"PATRÍCIA", u"ALINE", u"SANDRA", u"CAMILA", u"AMANDA", u"BRUNA",
    u"JÉSSICA", u"LETÍCIA", u"JÚLIA", u"LUCIANA", u"VANESSA", u"MARIANA", u"CONCEIÇÃO",
    u"GLÓRIA", u"LÚCIA", u"SÔNIA", u"CLÁUDIA", u"FÁTIMA", u"ROSÂNGELA", u"VERÔNICA",
    u"TÂNIA", u"DÉBORA", u"CÍNTIA", u"RAQUEL", u"SIMONE", u"VIVIANE", u"ÉRICA",
    u"GRAÇA", u"HELOÍSA", u"LÍVIA", u"NATÁLIA", u"SUELI"};

const char16_t* const kMaleMiddle[] = {
    u"CARLOS", u"HENRIQUE", u"AUGUSTO", u"EDUARDO", u"ROBERTO", u"LUIZ", u"ANTÔNIO",
    u"PAULO", u"JOSÉ", u"MÁRCIO", u"CÉSAR", u"VÍTOR"};

const char16_t* const kFemaleMiddle[] = {
    u"APARECIDA", u"DE FÁTIMA", u"DA CONCEIÇÃO", u"DAS GRAÇAS", u"CRISTINA", u"HELENA",
    u"LÚCIA", u"DE LOURDES", u"REGINA", u"INÊS"};

const char16_t* const kSurname[] = {
    u"SILVA", u"SANTOS", u"OLIVEIRA", u"SOUZA", u"RODRIGUES", u"FERREIRA", u"ALVES",
    u"PEREIRA", u"LIMA", u"GOMES", u"COSTA", u"RIBEIRO", u"MARTINS", u"CARVALHO",
    u"ALMEIDA", u"LOPES", u"SOARES", u"FERNANDES", u"VIEIRA", u"BARBOSA", u"ROCHA",
    u"DIAS", u"NASCIMENTO", u"ANDRADE", u"MOREIRA", u"NUNES", u"MARQUES", u"MACHADO",
    u"MENDES", u"FREITAS", u"CARDOSO", u"RAMOS", u"GONÇALVES", u"SANTANA", u"TEIXEIRA",
    u"ARAÚJO", u"BRAGA", u"CONCEIÇÃO", u"DE JESUS", u"ASSUNÇÃO", u"MAGALHÃES",
    u"GUIMARÃES", u"BRANDÃO", u"FALCÃO", u"JORDÃO", u"CORRÊA", u"MONTEIRO", u"PINHEIRO",
    u"SIQUEIRA", u"TAVARES", u"BITENCOURT", u"AZEVEDO", u"QUEIRÓS", u"DAMIÃO"};

// Placed before the surname in fullName, giving names such as "DA SILVA".
const char16_t* const kParticle[] = {u"DA", u"DOS", u"DE"};

struct City {
    const char16_t* name;
    int cepFrom;  // first five digits of the postal codes of the city
    int cepTo;
    // Exactly six districts per city, matching the r_.range(0, 5) index in address.
    const char16_t* districts[6];
};

// address weights these cities by position, so the order of the entries must match its weight
// list.
const City kCities[] = {
    {u"NITERÓI", 24000, 24399, {u"ICARAÍ", u"FONSECA", u"CENTRO", u"BARRETO", u"SANTA ROSA", u"INGÁ"}},
    {u"SÃO GONÇALO", 24400, 24799, {u"ALCÂNTARA", u"NEVES", u"TRINDADE", u"PORTO DA PEDRA", u"MUTUÁ", u"ZÉ GAROTO"}},
    {u"RIO DE JANEIRO", 20000, 23799, {u"MADUREIRA", u"BANGU", u"CAMPO GRANDE", u"PENHA", u"MÉIER", u"IRAJÁ"}},
    {u"ITABORAÍ", 24800, 24859, {u"CENTRO", u"VENDA DAS PEDRAS", u"APOLO", u"NANCILÂNDIA", u"RIO VÁRZEA", u"AMPLIAÇÃO"}},
    {u"MARICÁ", 24900, 24999, {u"CENTRO", u"ITAIPUAÇU", u"INOÃ", u"ARARUAMA", u"FLAMENGO", u"SÃO JOSÉ"}},
    {u"DUQUE DE CAXIAS", 25000, 25299, {u"CENTRO", u"JARDIM PRIMAVERA", u"VILA SÃO LUIZ", u"GRAMACHO", u"PILAR", u"SARACURUNA"}},
};

// Repeating RUA makes it come up more often than the other street kinds.
const char16_t* const kStreetKind[] = {u"RUA", u"RUA", u"RUA", u"AV.", u"TRAVESSA", u"ESTRADA"};

const char16_t* const kStreetName[] = {
    u"DAS FLORES", u"SÃO JOÃO", u"CORONEL MOREIRA", u"DOS JASMINS", u"PROFESSOR LIMA",
    u"DA CONCEIÇÃO", u"SANTA LUZIA", u"DOS ANDRADAS", u"MARQUÊS DO PARANÁ", u"DAS PALMEIRAS",
    u"SÃO SEBASTIÃO", u"DR. PAULO CÉSAR", u"DOS OPERÁRIOS", u"DA PAZ", u"JOSÉ BONIFÁCIO",
    u"QUINZE DE NOVEMBRO", u"SETE DE SETEMBRO", u"DAS ACÁCIAS", u"DO CANAL", u"DA ESTAÇÃO"};

// Turns the null-terminated UTF-16 table literals into QString.
QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Appends words while the name fits; the last surname is always kept.
QString fit(const QStringList& parts, int maxLength)
{
    // The word after the first name is dropped again and again while the name is too long, so only
    // the first name and the last word are sure to survive. If even those two are too long, left()
    // cuts the tail. Example: "JOSÉ CARLOS DA SILVA SANTOS" (27 characters) with a limit of 20
    // loses CARLOS and becomes "JOSÉ DA SILVA SANTOS" (20).
    QStringList kept = parts;
    while (kept.size() > 2 && kept.join(u' ').size() > maxLength)
        kept.removeAt(1);
    return kept.join(u' ').left(maxLength);
}

// Expects an ASCII digit at position i; any other character gives a value outside 0–9.
int digitAt(const QString& s, int i)
{
    return s.at(i).unicode() - u'0';
}

}  // namespace

QString DemoPeople::firstName(bool female)
{
    return female ? str(r_.pick(kFemale)) : str(r_.pick(kMale));
}

QString DemoPeople::fullName(bool female, int maxLength)
{
    // The order is: first name, an optional middle name (45%), an optional particle (15%), a
    // surname and an optional second surname (70%).
    QStringList parts{firstName(female)};
    if (r_.chance(45))
        parts << (female ? str(r_.pick(kFemaleMiddle)) : str(r_.pick(kMaleMiddle)));
    if (r_.chance(15))
        parts << str(r_.pick(kParticle));
    parts << str(r_.pick(kSurname));
    if (r_.chance(70))
        parts << str(r_.pick(kSurname));
    // When both surname draws land on the same word, as in "SILVA SILVA", one copy is dropped.
    // Only the last two words are compared.
    if (parts.last() == parts.at(parts.size() - 2))
        parts.removeLast();
    return fit(parts, maxLength);
}

QString DemoPeople::relativeName(bool female, const QString& relative, int maxLength)
{
    // The relative's family name is taken to be their last space-separated word.
    const QString last = relative.section(u' ', -1);
    QStringList parts{firstName(female)};
    if (r_.chance(40))
        parts << (female ? str(r_.pick(kFemaleMiddle)) : str(r_.pick(kMaleMiddle)));
    // In half of the female cases the name ends with a random surname and does not take the
    // relative's.
    if (female && r_.chance(50)) {
        // Mothers keep a surname of their own family.
        parts << str(r_.pick(kSurname));
        return fit(parts, maxLength);
    }
    if (r_.chance(50))
        parts << str(r_.pick(kSurname));
    // The check avoids repeating the surname when the random draw was the same word. Appended
    // last, it is the word that fit always keeps.
    if (!parts.contains(last))
        parts << last;
    return fit(parts, maxLength);
}

DemoAddress DemoPeople::address()
{
    // The weights line up with kCities in order, so Niterói and São Gonçalo are chosen most often.
    const City& c = kCities[r_.weighted({30, 30, 15, 10, 8, 7})];
    DemoAddress a;
    const QString kind = str(r_.pick(kStreetKind));
    const QString name = str(r_.pick(kStreetName));
    a.street = QStringLiteral("%1 %2, %3").arg(kind, name).arg(r_.range(1, 2500));
    if (r_.chance(15))
        a.street += QStringLiteral(" AP %1").arg(r_.range(1, 12) * 100 + r_.range(1, 8));
    // The street is capped at 40 characters, which can cut off the apartment suffix.
    a.street = a.street.left(40);
    a.district = str(c.districts[r_.range(0, 5)]);
    const int cep5 = r_.range(c.cepFrom, c.cepTo);
    // The five-digit prefix is split 2 + 3, and the suffix is always a multiple of ten. Example:
    // cep5 24123 and a draw of 42 give "24.123-420".
    a.postalCode = QStringLiteral("%1.%2-%3")
                       .arg(cep5 / 1000, 2, 10, QLatin1Char('0'))
                       .arg(cep5 % 1000, 3, 10, QLatin1Char('0'))
                       .arg(r_.range(0, 99) * 10, 3, 10, QLatin1Char('0'));
    a.city = str(c.name);
    a.state = QStringLiteral("RJ");
    return a;
}

QString DemoPeople::phone()
{
    // Landlines start with 2 or 3 after the area code; mobiles get a leading 9 followed by 6–9.
    const int first = r_.range(2, 3);
    const QString middle = r_.digits(3);
    return QStringLiteral("(21) %1%2-%3").arg(first).arg(middle, r_.digits(4));
}

QString DemoPeople::mobile()
{
    const int first = r_.range(6, 9);
    const QString middle = r_.digits(3);
    return QStringLiteral("(21) 9%1%2-%3").arg(first).arg(middle, r_.digits(4));
}

QString DemoPeople::email(const QString& name, qint64 number)
{
    QString ascii;
    for (const QChar c : name.normalized(QString::NormalizationForm_D).toLower()) {
        if (c >= u'a' && c <= u'z')
            ascii += c;
        else if (c == u' ')
            ascii += u' ';
    }
    const QStringList words = ascii.split(u' ', Qt::SkipEmptyParts);
    // When no letters survive, the address is empty.
    if (words.isEmpty())
        return {};
    return QStringLiteral("%1.%2%3@exemplo.com.br").arg(words.first(), words.last()).arg(number % 10000);
}

QString DemoPeople::cpfCheckDigits(const QString& nine)
{
    // First digit: the nine digits are weighted 10 down to 2, then the sum × 10 is taken mod 11,
    // and 10 becomes 0. For "111444777" the sum is 162, and 1620 mod 11 gives 3.
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digitAt(nine, i) * (10 - i);
    int d1 = (sum * 10) % 11;
    if (d1 == 10)
        d1 = 0;
    // Second digit: weights 11 down to 3, plus d1 × 2. For "111444777" this gives 198 + 6 = 204,
    // and 2040 mod 11 gives 5, so the result is "35".
    sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digitAt(nine, i) * (11 - i);
    sum += d1 * 2;
    int d2 = (sum * 10) % 11;
    if (d2 == 10)
        d2 = 0;
    return QString::number(d1) + QString::number(d2);
}

QString DemoPeople::cpf(qint64 index)
{
    // Multiplying by a number prime to 10^9 permutes the 9-digit bases.
    qint64 base = (index * 7919 + 104729) % 1000000000;
    // The base is zero-padded to nine digits; index 0 gives base 104729, written as "000104729".
    QString nine = QStringLiteral("%1").arg(base, 9, 10, QLatin1Char('0'));
    if (nine.count(nine.at(0)) == 9)  // 111.111.111-xx and the like are not issued
        nine[8] = QChar(u'0' + (digitAt(nine, 8) + 1) % 10);
    // Eleven digits with no punctuation.
    return nine + cpfCheckDigits(nine);
}

int DemoPeople::pisCheckDigit(const QString& ten)
{
    // d = 11 − sum mod 11. Remainders of 0 and 1 give 11 and 10, and both become 0.
    static const int w[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += digitAt(ten, i) * w[i];
    const int d = 11 - sum % 11;
    return d >= 10 ? 0 : d;
}

QString DemoPeople::pis()
{
    // A fixed leading 1 followed by nine random digits makes the ten-digit base.
    const QString ten = QStringLiteral("1") + r_.digits(9);
    return ten + QString::number(pisCheckDigit(ten));
}

QString DemoPeople::cnpjCheckDigits(const QString& twelve)
{
    static const int w1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digitAt(twelve, i) * w1[i];
    // Both CNPJ digits use the same rule: a remainder below 2 gives 0, otherwise the digit is 11 −
    // remainder.
    const int d1 = sum % 11 < 2 ? 0 : 11 - sum % 11;
    sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digitAt(twelve, i) * w2[i];
    // The second sum also weights the first check digit, with w2[12] = 2.
    sum += d1 * w2[12];
    const int d2 = sum % 11 < 2 ? 0 : 11 - sum % 11;
    return QString::number(d1) + QString::number(d2);
}

QString DemoPeople::cnpj(int root8, int branch)
{
    // Eight zero-padded root digits and four branch digits. Example: cnpj(11222333, 1) gives sums
    // 102 and 120, check digits 8 and 1, and "11.222.333/0001-81".
    const QString twelve = QStringLiteral("%1%2").arg(root8, 8, 10, QLatin1Char('0')).arg(branch, 4, 10, QLatin1Char('0'));
    const QString d = twelve + cnpjCheckDigits(twelve);
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

QString DemoPeople::rg(qint64 index)
{
    // Nine digits, distinct for every index below 9 × 10^8.
    return QStringLiteral("%1").arg(100000000 + (index * 37) % 900000000, 9, 10, QLatin1Char('0'));
}

QString DemoPeople::plate()
{
    QString p;
    for (int i = 0; i < 3; ++i)
        p += QChar(u'K' + r_.range(0, 5));
    return p + u'-' + r_.digits(4);
}

}  // namespace rh::demo

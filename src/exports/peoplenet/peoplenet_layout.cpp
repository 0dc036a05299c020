/*
 * Builds the fixed-width text lines of the six PeopleNet files from the exported companies, job
 * titles, cost centres and employees. Each line joins fields that padded() or appendPadded() cut
 * or fill with blanks to a fixed width, so no position ever shifts. Coded integers go through
 * small lookup tables that fall back to a default character for values out of range, including -1
 * for null. Dates always take 10 characters. The line end and the encoding are left to the caller.
 */
#include "exports/peoplenet/peoplenet_layout.h"

#include "core/short_date.h"

namespace rh::peoplenet {

namespace {

QChar maritalStatus(int value)
{
    // The stored value indexes the table directly, so 1 gives 'C'; any value outside 0 to 5, such
    // as -1 for null, gives 'S'.
    static const char codes[] = {'S', 'C', 'D', 'I', 'V', 'U'};
    return QLatin1Char(value >= 0 && value <= 5 ? codes[value] : 'S');
}

QString bloodGroup(int blood)
{
    // Two neighbouring values share each group and differ only in rhFactor(). Null (-1) gives two
    // blanks so the field keeps its width of 2.
    static const char* const groups[] = {"A ", "A ", "AB", "AB", "O ", "O ", "B ", "B "};
    return QString::fromLatin1(blood >= 0 && blood <= 7 ? groups[blood] : "  ");
}

QChar rhFactor(int blood)
{
    if (blood < 0 || blood > 7)
        return u' ';
    // Even values give 'P' and odd ones 'N': 2 gives "AB" + 'P', 3 gives "AB" + 'N'.
    return blood % 2 == 0 ? u'P' : u'N';
}

// Situation from the condition's state: 0 "2", 1 "3", 2 "1"; a blank for
// any other state.
QChar situation(int conditionState)
{
    switch (conditionState) {
    case 0: return u'2';
    case 1: return u'3';
    case 2: return u'1';
    default: return u' ';
    }
}

QString schooling(int value)
{
    // There are 13 codes for values 0 to 12, each followed by a blank to fill a two-character
    // field: 5 gives "4 ", and null gives "0 ".
    static const char codes[] = {'0', '2', '2', '2', '1', '4', '3', '6', '5', '5', '5', '5', '5'};
    return QString(QLatin1Char(value >= 0 && value <= 12 ? codes[value] : '0')) + u' ';
}

// padded() appended to a line being built (no text of its own).
void appendPadded(QString& line, const QString& value, int width)
{
    // Trims and cuts without building a temporary padded string, then resize fills up with blanks:
    // "  ANA " at width 5 appends "ANA  ".
    const QStringView t = QStringView(value).trimmed().left(width);
    line.append(t);
    line.resize(line.size() + width - t.size(), u' ');
}

// An empty postal code is stored as its bare mask.
QString postalCode(const QString& stored)
{
    const QString t = stored.trimmed();
    // Any other value, including an empty one, is padded to 10 characters.
    return t == u".   -" ? QString(10, u' ') : padded(t, 10);
}

}  // namespace

QString padded(const QString& value, int width)
{
    const QString t = value.trimmed();
    // "ABC" at width 5 gives "ABC  ", and at width 2 it gives "AB".
    return t.size() >= width ? t.left(width) : t + QString(width - t.size(), u' ');
}

QString date(const QDate& d)
{
    // An invalid or null date still takes 10 characters, so the fields after it keep their place.
    return d.isValid() ? short_date::fixedText(d) : QString(10, u' ');
}

QString staffGroupCode(int group)
{
    switch (group) {
    case 0: return QStringLiteral("1");
    case 1:
    case 2:
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("3");
    // The empty code is later filled with blanks by padded() or appendPadded().
    default: return {};
    }
}

QString companyLine(const ExportCompany& c)
{
    // The company code is written twice, then 20 + 20 + 60 + 30 + 14 + 580 blanks = 724
    // characters.
    return padded(c.code, 20) + padded(c.code, 20) + padded(c.name, 60) + padded(c.tradeName, 30) +
           padded(cnpjDigits(c.cnpj), 14) + QString(580, u' ');
}

QStringList sectorLines(const QString& company)
{
    // The same three fixed sectors are written for every company, each 20 + 30 + 70 = 120
    // characters.
    return {padded(company, 20) + padded(QStringLiteral("1"), 30) + padded(QStringLiteral("ADMINISTRACAO"), 70),
            padded(company, 20) + padded(QStringLiteral("2"), 30) + padded(QStringLiteral("OPERACAO"), 70),
            padded(company, 20) + padded(QStringLiteral("3"), 30) + padded(QStringLiteral("MANUTENCAO"), 70)};
}

QString jobTitleLine(const QString& company, const CodeText& job)
{
    // 20 + 20 + 100 + 6 blanks = 146 characters.
    return padded(company, 20) + padded(job.code, 20) + padded(job.text, 100) + QString(6, u' ');
}

QString costCentreLine(const QString& company, const CodeText& cc)
{
    // 20 + 20 + 70 = 110 characters.
    return padded(company, 20) + padded(cc.code, 20) + padded(cc.text, 70);
}

QString employeeLine(const ExportEmployee& e)
{
    QString l;
    // Reserves the final length, so the appends below do not reallocate.
    l.reserve(820);
    appendPadded(l, e.company, 20);
    appendPadded(l, e.code, 30);
    appendPadded(l, e.name, 70);
    // A sex of 0, which is also what null reads as, gives 'M'; any other value gives 'F'.
    l += e.sex != 0 ? u'F' : u'M';
    // A job group without a code gives 30 blanks.
    appendPadded(l, staffGroupCode(e.jobGroup), 30);
    appendPadded(l, e.jobCode, 20);
    appendPadded(l, e.costCentre, 20);
    appendPadded(l, e.identity, 15);
    appendPadded(l, e.cpf, 11);
    appendPadded(l, e.pis, 11);
    appendPadded(l, e.workCard, 10);
    appendPadded(l, e.workCardSeries, 10);
    appendPadded(l, e.workCardState, 2);
    l += date(e.birth);
    l += date(e.admission);
    l += date(e.dismissal);
    l += maritalStatus(e.maritalStatus);
    appendPadded(l, e.father, 70);
    appendPadded(l, e.mother, 70);
    l += bloodGroup(e.blood);
    l += rhFactor(e.blood);
    l += situation(e.conditionState);
    l += schooling(e.schooling);
    appendPadded(l, e.street, 70);
    appendPadded(l, e.district, 60);
    appendPadded(l, e.city, 60);
    appendPadded(l, e.state, 2);
    l += postalCode(e.postalCode);
    appendPadded(l, e.telephone, 60);
    appendPadded(l, e.email, 100);
    // The fields above total 789 characters; these 31 blanks bring the line to 820.
    l += QString(31, u' ');
    return l;
}

// With an 11-character CPF the line is 11 + 10 + 10 + 4 × 20 = 111 characters.
QString historyLine(const ExportEmployee& e)
{
    // The CPF as stored, not padded (a shorter one shortens the line).
    return e.cpf.left(11) + date(e.admission) + date(e.dismissal) + padded(e.company, 20) +
           padded(staffGroupCode(e.jobGroup), 20) + padded(e.jobCode, 20) + padded(e.costCentre, 20);
}

}  // namespace rh::peoplenet

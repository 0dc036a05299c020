/*
 * Holds the attendance-by-occurrence rules shared by the form, the listing and the report. These
 * cover the period limit, the default title, tallying an employee's days against the five codes,
 * whether the employee is printed, and the fixed-width lines and header of the listing. count must
 * run for each employee before printed and lines, since both read the totals it leaves in
 * FreocoEmployee.
 */
#include "reports/attendance/freoco.h"

#include "core/routines.h"
#include "report/fixed_line.h"
#include "report/listing_header.h"

namespace rh::reports {

bool Freoco::periodTooLong(const QDate& inicio, const QDate& fim)
{
    // daysTo counts the days between, so the inclusive length is daysTo plus one. Equal dates give
    // 0, one day, and a period of exactly kMaxDays days gives kMaxDays - 1, the longest one that
    // passes.
    return inicio.daysTo(fim) > kMaxDays - 1;
}

QString Freoco::defaultTitle(const QDate& inicio, const QDate& fim)
{
    return QStringLiteral("Frequência por Ocorrência no Período de ") + inicio.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" a ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
}

void Freoco::count(const FreocoOptions& o, const QList<FreocoDay>& days, FreocoEmployee& e)
{
    // Every result is reset first, so one FreocoEmployee can be reused from employee to employee.
    e.datas.clear();
    e.total = 0;
    e.dias.fill(QString());
    e.porCodigo.fill(0);
    for (const FreocoDay& d : days) {
        if (d.data < o.inicio || d.data > o.fim)
            continue;
        // column is the day's offset from the start: with inicio on 03/05, a day on 05/05 goes to
        // column 2.
        const qint64 column = o.inicio.daysTo(d.data);
        // A code listed twice matches the same day twice, raising total by two and repeating the
        // date.
        for (int i = 0; i < 5; ++i) {
            const QString code = o.codigos.value(i);
            if (code.isEmpty() || code != d.mov)
                continue;
            ++e.total;
            ++e.porCodigo[i];
            e.datas << d.data;
            // Days beyond kMaxDays still count in the totals and dates but are left out of dias.
            if (column < kMaxDays)
                e.dias[column] = code;
        }
    }
}

bool Freoco::printed(const FreocoOptions& o, const FreocoEmployee& e)
{
    // With exceto, only employees with none of the codes print; otherwise only those with at least
    // one.
    return o.exceto ? e.total == 0 : e.total > 0;
}

QStringList Freoco::lines(const FreocoOptions& o, const FreocoEmployee& e)
{
    QStringList out;
    report::FixedLine line;
    // Code 6, name 30 and job title 15, each followed by a blank, put the first date at column 54.
    line.text(e.cod, 6).blank().text(e.nom.left(30), 30).blank().text(e.funcao.left(15), 15).blank();
    for (int i = 0; i < e.datas.size(); ++i) {
        // Every ninth date starts a new line, however many there are.
        if (i > 0 && i % kDatesPerLine == 0) {
            out << line.str();
            // Continuation lines start with 54 blanks so their dates stay under the first line's
            // dates.
            line = report::FixedLine().blank(54);
        }
        line.date(e.datas.at(i), QStringLiteral("dd/MM")).blank(3);
    }
    // Padded as it stands: a continuation line keeps its leading blanks.
    out << line.padTo(126).integer(e.total, 5).str();
    // Only the inclusive listing draws a rule under each employee.
    if (!o.exceto)
        out << QString(kWidth, QLatin1Char('-'));
    return out;
}

QString Freoco::totalLine(int total)
{
    // The label fills the same 126 columns as the employee lines, so the grand total lines up
    // under each employee's total.
    return report::FixedLine().text(QStringLiteral("TOTAL GERAL"), 126).integer(total, 5).str();
}

QString Freoco::columnHeadings()
{
    return QStringLiteral("CODIGO NOME                           FUNCAO          --------------- D A T A S   D E   "
                          "O C O R R E N C I A ---------------   TOTAL");
}

QStringList Freoco::header(const QString& nomeEmpresa, const QDateTime& agora, const FreocoOptions& o, int page)
{
    const QStringList& c = o.codigos;
    // Empty codes still leave their gaps, so the spacing does not depend on how many codes were
    // given.
    const QString codes = c.value(0) + QString(3, QLatin1Char(' ')) + c.value(1) + QString(4, QLatin1Char(' '))
                          + c.value(2) + QString(4, QLatin1Char(' ')) + c.value(3) + QString(4, QLatin1Char(' '))
                          + c.value(4);
    return {report::ListingHeader::systemLine(nomeEmpresa, agora.date(), kWidth),
            brancos_direita(QStringLiteral("FREQUENCIA"), 123) + agora.time().toString(QStringLiteral("hh:mm:ss")),
            QStringLiteral("RELATORIO DA FREQUENCIA - OCORRENCIA: ") + brancos_direita(codes, 30)
                + QString(55, QLatin1Char(' ')) + report::ListingHeader::pageText(page),
            columnHeadings(), QString(kWidth, QLatin1Char('-'))};
}

}  // namespace rh::reports

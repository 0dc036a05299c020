/*
 * Turns rows of the candidate list selection into lines of the 132-column text listing, and
 * supplies the code labels the banded report uses too. readRow decodes one query record,
 * detailLine lays it out in fixed columns, and writeCandidateListing feeds every row to a
 * ListingWriter that puts the header at the top of each page and a rule at the close.
 */
#include "recruitment/candidate_list/candidate_listing.h"

#include "core/database.h"
#include "core/routines.h"
#include "report/fixed_line.h"
#include "report/listing_header.h"
#include "report/listing_writer.h"

#include <QSqlError>

namespace rh {

namespace candidate_list {

namespace {

QString itemOf(std::initializer_list<const char16_t*> list, int position)
{
    // Any position outside the list, -1 included, gives an empty string. Example: estadoCivil(2)
    // is "SEPARADO"; estadoCivil(6) is empty.
    if (position < 0 || position >= int(list.size()))
        return {};
    return QString::fromUtf16(*(list.begin() + position));
}

}  // namespace

QString estadoCivil(int p)
{
    return itemOf({u"SOLTEIRO", u"CASADO", u"SEPARADO", u"DIVORCIADO", u"VIÚVO", u"OUTROS"}, p);
}

QString instrucao(int p)
{
    return itemOf({u"ANALFABETO", u"4ª SÉR INC", u"4ª SÉR COM", u"1º GRAU IN", u"1º GRAU CO", u"2º GRAU IN",
                   u"2º GRAU CO", u"SUPERIOR I", u"SUPERIOR C"},
                  p);
}

QString labelColumn(const QString& label, int p)
{
    if (!label.isEmpty())
        return label.leftJustified(11, u' ');
    // Example: instrucao position 9 has no label, so the result is empty and the detail line comes
    // out 11 characters shorter.
    return p == -1 ? QString(11, u' ') : QString();
}

CandidateListRow readRow(const QSqlQuery& q)
{
    CandidateListRow r;
    r.numero = q.value(0).toInt();
    // Text columns lose trailing blanks; the coded columns go through positionValue.
    r.nome = trimRight(q.value(1).toString());
    r.nascimento = dateValue(q.value(2));
    r.estadoCivil = positionValue(q.value(3));
    r.instrucao = positionValue(q.value(4));
    r.funcao = trimRight(q.value(5).toString());
    r.bairro = trimRight(q.value(6).toString());
    r.telefone = trimRight(q.value(7).toString());
    return r;
}

QString columnLine()
{
    return QStringLiteral("NOME                                     NASCIMENTO EST.CIVIL  GRAU INSTR FUNCAO"
                          "               BAIRRO               TELEFONE");
}

QStringList header(const QString& nomeEmpresa, QDate hoje, int page)
{
    return report::ListingHeader::standard(nomeEmpresa, QStringLiteral("RECURSOS HUMANOS"), hoje,
                                           QStringLiteral("CADASTRO DE CANDIDATOS"), columnLine(), page,
                                           kRuleWidth);
}

QString detailLine(const CandidateListRow& r)
{
    // Widths: name 40, date, two 11-character label columns, job title 20, district 20, telephone
    // 15, with one blank after most fields.
    return report::FixedLine()
        .text(r.nome, 40).blank()
        .date(r.nascimento).blank()
        .add(labelColumn(estadoCivil(r.estadoCivil), r.estadoCivil))
        .add(labelColumn(instrucao(r.instrucao), r.instrucao))
        .text(r.funcao, 20).blank()
        .text(r.bairro, 20).blank()
        .text(r.telefone, 15)
        .line();
}

}  // namespace candidate_list

bool writeCandidateListing(QSqlQuery rows, const QString& nomeEmpresa, QDate hoje, const QByteArray& codes,
                           const QString& path, const std::function<void(int)>& onPage, QString* error)
{
    report::ListingWriter w(path, candidate_list::kPageLimit);
    w.setControlCodes(codes);
    w.setHeader([&](int page) { return candidate_list::header(nomeEmpresa, hoje, page); });
    if (onPage)
        w.setPageCallback(onPage);
    if (!w.open(error))
        return false;
    while (rows.next())
        w.record(candidate_list::detailLine(candidate_list::readRow(rows)), candidate_list::kCountedPerCandidate);
    // The error is read before finish() releases the query. The file is still closed with its rule
    // after a read failure, and a read error wins over a close error in the result.
    const QSqlError failed = rows.lastError();
    rows.finish();
    QString closeError;
    const bool closed = w.close(QString(candidate_list::kRuleWidth, u'-'), &closeError);
    if (failed.isValid()) {
        if (error)
            *error = failed.text();
        return false;
    }
    if (!closed && error)
        *error = closeError;
    return closed;
}

}  // namespace rh

/*
 * Formats the fixed-width listing of employees hired or dismissed in a period. keepForCause
 * filters dismissals by just cause, and line builds one record. header returns five lines:
 * company, system, title with page number, column headings and a rule of dashes kWidth long.
 */
#include "reports/admdem/adm_dem.h"

#include "core/routines.h"
#include "report/fixed_line.h"
#include "report/listing_header.h"

namespace rh::reports {

namespace {

QString dmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

bool AdmDem::keepForCause(const AdmDemOptions& o, const AdmDemRow& r)
{
    // A listing of admissions keeps every row; the cause filter applies only to dismissals.
    if (!o.demitidos)
        return true;
    // A justaCausa value other than "N" or "S", such as an empty one, keeps the row whatever the
    // options say.
    if (r.justaCausa == u"N")
        return o.semJustaCausa;
    if (r.justaCausa == u"S")
        return o.comJustaCausa;
    return true;
}

QString AdmDem::line(const AdmDemRow& r)
{
    // Fixed columns: code 6, name 40, function code 3, function 30, the two dates, then reason
    // code 2. The reason description is appended at whatever length it has.
    return report::FixedLine()
        .text(r.cod, 6).blank()
        .text(r.nom, 40).blank()
        .text(r.fun, 3).blank()
        .text(r.funcao, 30).blank(2)
        .date(r.admissao).blank(2)
        .date(r.demissao).blank(2)
        .text(r.motivo, 2).blank()
        .add(r.motivoDescricao)
        .line();
}

QString AdmDem::columnHeadings()
{
    return QStringLiteral("CODIGO NOME                                         FUNCAO                          "
                          "ADMISSAO    DEMISSAO       MOTIVO DE DEMISSAO");
}

QStringList AdmDem::header(const QString& nomeEmpresa, const QDate& hoje, const AdmDemOptions& o, int page)
{
    // The title is "RELATORIO DE " plus the period text, then 63 blanks, then the page text.
    const QString title = QStringLiteral("RELATORIO DE ") + periodTitle(o) + QString(63, QLatin1Char(' '))
                          + report::ListingHeader::pageText(page);
    // The company name takes its 40 characters, then 75 blanks.
    return {report::ListingHeader::companyLine(nomeEmpresa, kWidth),
            report::ListingHeader::systemLine(QStringLiteral("FOLHA DE PAGAMENTO"), hoje, kWidth), title,
            columnHeadings(), QString(kWidth, QLatin1Char('-'))};
}

QString AdmDem::periodTitle(const AdmDemOptions& o)
{
    return (o.demitidos ? QStringLiteral("DEMITIDOS NO PERIODO DE ") : QStringLiteral("ADMITIDOS NO PERIODO DE "))
           + dmy(o.inicio) + QStringLiteral(" a ") + dmy(o.fim);
}

QString AdmDem::reasonText(const AdmDemRow& r)
{
    // Both the reason code and its description are required; if either is empty the result is
    // empty.
    if (r.motivo.isEmpty() || r.motivoDescricao.isEmpty())
        return {};
    return r.motivo + QLatin1Char(' ') + r.motivoDescricao;
}

}  // namespace rh::reports

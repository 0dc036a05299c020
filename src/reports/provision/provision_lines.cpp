#include "reports/provision/provision_lines.h"

#include "core/routines.h"
#include "report/listing_header.h"

namespace rh::provision {

namespace {

const char* const kFeriasTitles =
    "CODIGO NOME                           FUNCAO      ADMISSAO AVOS VALOR BRUT 1/3 FERIAS      ABONO        INSS       IRRF    LIQUIDO";
const char* const kDecimoTitles =
    "CODIGO NOME                           FUNCAO      ADMISSAO AVOS VALOR BRUT           INSS           IRRF                   LIQUIDO";

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString amount(const Money& m)
{
    return valor_alinhado(10, m);
}

}  // namespace

QString ProvisionLines::kindText(bool vencidas, bool proporcionais)
{
    if (vencidas && proporcionais)
        return QStringLiteral(" (Vencidas e Proporcionais)");
    return vencidas ? QStringLiteral(" (Vencidas)") : QStringLiteral(" (Proporcionais)");
}

QStringList ProvisionLines::header(Kind kind, const QString& nomeEmpresa, const QDate& today,
                                   const QString& referenceText, bool vencidas, bool proporcionais, int page)
{
    using report::ListingHeader;
    QString title;
    if (kind == Kind::Ferias)
        title = QStringLiteral("PROVISAO DE FERIAS EM: ") + referenceText
                + kindText(vencidas, proporcionais).leftJustified(30) + blanks(59);
    else
        title = QStringLiteral("PROVISAO DE 13 SALARIO EM: ") + referenceText + blanks(85);
    return {ListingHeader::companyLine(nomeEmpresa, kWidth),
            ListingHeader::systemLine(QStringLiteral("FOLHA DE PAGAMENTO"), today, kWidth),
            title + ListingHeader::pageText(page),
            QString::fromLatin1(kind == Kind::Ferias ? kFeriasTitles : kDecimoTitles),
            rule()};
}

QString ProvisionLines::lineStart(const EmployeeInput& e)
{
    return e.code + u' ' + brancos_direita(e.name.left(30), 30) + u' ' + brancos_direita(e.jobTitle.left(10), 10)
           + u' ' + e.admission.toString(QStringLiteral("dd/MM/yyyy")) + u' ';
}

QString ProvisionLines::amountColumns(const Amounts& a, Kind kind)
{
    if (kind == Kind::Ferias)
        return amount(a.gross) + u' ' + amount(a.third) + u' ' + amount(a.allowance) + blanks(2) + amount(a.inss)
               + u' ' + amount(a.irrf) + u' ' + amount(a.net());
    return amount(a.gross) + blanks(5) + amount(a.inss) + blanks(5) + amount(a.irrf) + blanks(16) + amount(a.net());
}

QString ProvisionLines::detailLine(const EmployeeInput& e, const Result& r, Kind kind)
{
    QString line = lineStart(e) + inteiro_alinhado(3, r.avos) + u' ';
    if (r.status == Result::Computed)
        line += amountColumns(r.amounts, kind);
    return line;
}

QString ProvisionLines::costCentreTotal(const QString& costCentre, const Amounts& a, Kind kind)
{
    return QString(QStringLiteral("       TOTAL DO CENTRO DE CUSTO ") + costCentre).leftJustified(64) + amountColumns(a, kind);
}

QString ProvisionLines::grandTotal(const Amounts& a, Kind kind)
{
    return QStringLiteral("      TOTAL DOS CENTRO DE CUSTO").leftJustified(64) + amountColumns(a, kind);
}

}  // namespace rh::provision

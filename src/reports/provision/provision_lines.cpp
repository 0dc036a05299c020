/*
 * Formats the fixed-width text listing. widths() measures every avos value and amount, from the
 * details and the totals, and widens the base layout to fit them; the header, detail, total and
 * rule lines must all use that same FieldWidths so that titles and figures line up. The kind
 * selects six vacation amount columns or four 13th-salary ones, both written from the same column
 * tables.
 */
#include "reports/provision/provision_lines.h"

#include "core/money.h"
#include "report/fixed_line.h"
#include "report/listing_header.h"

namespace rh::provision {

using report::FieldWidths;

namespace {

// The column titles up to the avos, which stand under their last column.
const char* const kTitlesStart = "CODIGO NOME                           FUNCAO      ADMISSAO ";

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The amount fields of each kind with the blanks before each of them; the
// first follows the avos' blank.
struct Column {
    ProvisionLines::Field field;
    int blanksBefore;
    const char* title;
};
// At the base width of 10, the six fields plus 6 blanks take 66 characters.
const Column kFeriasColumns[] = {{ProvisionLines::Gross, 0, "VALOR BRUT"}, {ProvisionLines::Third, 1, "1/3 FERIAS"},
                                 {ProvisionLines::Allowance, 1, "ABONO"},  {ProvisionLines::Inss, 2, "INSS"},
                                 {ProvisionLines::Irrf, 1, "IRRF"},        {ProvisionLines::Net, 1, "LIQUIDO"}};
// Four fields of 10 plus 26 blanks also take 66 characters, so both kinds start out equally wide.
const Column kDecimoColumns[] = {{ProvisionLines::Gross, 0, "VALOR BRUT"},
                                 {ProvisionLines::Inss, 5, "INSS"},
                                 {ProvisionLines::Irrf, 5, "IRRF"},
                                 {ProvisionLines::Net, 16, "LIQUIDO"}};

// Used for the header titles. amountColumnsOf() walks the same tables to write the figures, so the
// spacing of titles and figures cannot drift apart.
template <typename Fn>
QString columns(Kind kind, Fn cell)
{
    QString out;
    if (kind == Kind::Ferias)
        for (const Column& c : kFeriasColumns)
            out += blanks(c.blanksBefore) + cell(c);
    else
        for (const Column& c : kDecimoColumns)
            out += blanks(c.blanksBefore) + cell(c);
    return out;
}

// The length of "#,##0" of the avos.
int integerLength(int n)
{
    // Formatted with width 0 to get the natural length. For example, 1234 avos takes 5 characters
    // with its separator.
    return report::FixedLine().integer(n, 0).size();
}

Money amountOf(const Amounts& a, ProvisionLines::Field f)
{
    switch (f) {
    case ProvisionLines::Gross: return a.gross;
    case ProvisionLines::Third: return a.third;
    case ProvisionLines::Allowance: return a.allowance;
    case ProvisionLines::Inss: return a.inss;
    case ProvisionLines::Irrf: return a.irrf;
    case ProvisionLines::Net: return a.net();
    // Avos is not an amount, so it falls through to an empty Money.
    case ProvisionLines::Avos: break;
    }
    return {};
}

}  // namespace

FieldWidths ProvisionLines::layout()
{
    // One starting width per field: 3 for the avos and 10 for each of the six amounts. Fields only
    // grow from here.
    return FieldWidths({3, 10, 10, 10, 10, 10, 10});
}

// Skipped rows are ignored, and AvosOnly rows size only the avos column. The totals are measured
// too, so a sum wider than any detail still fits.
FieldWidths ProvisionLines::widths(const QList<Result>& results, const QList<Amounts>& totals)
{
    FieldWidths w = layout();
    char buf[Money::kTextCapacity];
    auto fit = [&w, &buf](const Amounts& a) {
        for (int f = Gross; f <= Net; ++f)
            w.fit(f, amountOf(a, Field(f)).writeFormatted(buf));
    };
    for (const Result& r : results) {
        if (r.status == Result::Skipped)
            continue;
        w.fit(Avos, integerLength(r.avos));
        if (r.status == Result::Computed)
            fit(r.amounts);
    }
    for (const Amounts& a : totals)
        fit(a);
    return w;
}

// With neither flag set, the text is " (Proporcionais)".
QString ProvisionLines::kindText(bool vencidas, bool proporcionais)
{
    if (vencidas && proporcionais)
        return QStringLiteral(" (Vencidas e Proporcionais)");
    return vencidas ? QStringLiteral(" (Vencidas)") : QStringLiteral(" (Proporcionais)");
}

QStringList ProvisionLines::header(Kind kind, const QString& nomeEmpresa, const QDate& today,
                                   const QString& referenceText, bool vencidas, bool proporcionais, int page,
                                   const FieldWidths& w)
{
    using report::ListingHeader;
    const int width = kWidth + w.growth();
    QString title;
    if (kind == Kind::Ferias)
        title = QStringLiteral("PROVISAO DE FERIAS EM: ") + referenceText
                + kindText(vencidas, proporcionais).leftJustified(30) + blanks(59 + w.growth());
    else
        title = QStringLiteral("PROVISAO DE 13 SALARIO EM: ") + referenceText + blanks(85 + w.growth());
    // kTitlesStart is 59 characters, so at the base widths 64 characters come before the first
    // amount title. Blanks equal to the avos growth keep "AVOS " at the right of its widened
    // column.
    const QString titles = QString::fromLatin1(kTitlesStart) + blanks(w.growth(Avos)) + QStringLiteral("AVOS ")
                           + columns(kind, [&w](const Column& c) {
                                 return QString::fromLatin1(c.title).rightJustified(w[c.field], QLatin1Char(' '));
                             });
    // The lines are, in order: company, system, title with page, column titles and rule.
    return {ListingHeader::companyLine(nomeEmpresa, width),
            ListingHeader::systemLine(QStringLiteral("FOLHA DE PAGAMENTO"), today, width),
            title + ListingHeader::pageText(page),
            titles,
            rule(w)};
}

namespace {

// Code, then name (30) and job title (10), each cut and then trimmed and
// padded (brancos_direita), and admission, each followed by a blank.
void lineStartOf(report::FixedLine& line, const EmployeeInput& e)
{
    // The code is written as it is, without cutting or padding.
    line.add(e.code).blank();
    line.text(QStringView(e.name).left(30), 30).blank();
    line.text(QStringView(e.jobTitle).left(10), 10).blank();
    // Without a valid admission date no date is written, only the blank that follows.
    if (e.admission.isValid())
        line.date(e.admission);
    line.blank();
}

void amountColumnsOf(report::FixedLine& line, const Amounts& a, Kind kind, const FieldWidths& w)
{
    // Each cell writes its blanks, then the amount in its field's width.
    const auto cell = [&](const Column& c) { line.blank(c.blanksBefore).money(amountOf(a, c.field), w[c.field]); };
    if (kind == Kind::Ferias)
        for (const Column& c : kFeriasColumns)
            cell(c);
    else
        for (const Column& c : kDecimoColumns)
            cell(c);
}

}  // namespace

QString ProvisionLines::lineStart(const EmployeeInput& e)
{
    report::FixedLine line;
    lineStartOf(line.reserve(64), e);
    return line.str();
}

QString ProvisionLines::amountColumns(const Amounts& a, Kind kind, const FieldWidths& w)
{
    report::FixedLine line;
    amountColumnsOf(line.reserve(kWidth), a, kind, w);
    return line.str();
}

QString ProvisionLines::detailLine(const EmployeeInput& e, const Result& r, Kind kind, const FieldWidths& w)
{
    report::FixedLine line;
    lineStartOf(line.reserve(kWidth + w.growth()), e);
    // The avos are written for AvosOnly rows as well. The amount columns are written only for
    // Computed rows.
    line.integer(r.avos, w[Avos]).blank();
    if (r.status == Result::Computed)
        amountColumnsOf(line, r.amounts, kind, w);
    return line.str();
}

QString ProvisionLines::costCentreTotal(const QString& costCentre, const Amounts& a, Kind kind, const FieldWidths& w)
{
    // The label is padded to the same 64 characters plus avos growth used by the header.
    // leftJustified does not cut, so a longer label pushes the amounts right.
    return QString(QStringLiteral("       TOTAL DO CENTRO DE CUSTO ") + costCentre).leftJustified(64 + w.growth(Avos))
           + amountColumns(a, kind, w);
}

QString ProvisionLines::grandTotal(const Amounts& a, Kind kind, const FieldWidths& w)
{
    return QStringLiteral("      TOTAL DOS CENTRO DE CUSTO").leftJustified(64 + w.growth(Avos)) + amountColumns(a, kind, w);
}

QString ProvisionLines::rule(const FieldWidths& w)
{
    // The rule is as wide as the header lines.
    return QString(kWidth + w.growth(), QLatin1Char('-'));
}

}  // namespace rh::provision

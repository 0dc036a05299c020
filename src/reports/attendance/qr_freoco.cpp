/*
 * Builds the banded landscape report of attendance by occurrence. The constructor lays out the
 * page header, three employee columns, a 31-column day grid and a summary band with one total line
 * per code field. select must run before printing: it reads the code descriptions and creates the
 * shared FreocoSelection. The row source pulls employees from that selection, and the summary
 * expressions read its per-field counts. Rows are pulled while pages are laid out, so those counts
 * grow as detail rows are produced.
 */
#include "reports/attendance/qr_freoco.h"

#include "core/routines.h"
#include "core/session.h"
#include "report/column_table.h"
#include "report/list_row_source.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"
#include "reports/attendance/freoco_selection.h"
#include "reports/attendance/freoco_store.h"

namespace rh {

using namespace report;
using reports::Freoco;
using reports::FreocoEmployee;

namespace {

// Left edge of the day grid, just past the FUNÇÃO column, which ends at 260 + 100 = 360.
constexpr double kDayX = 364;
// Width of one day column. The 31 columns span about 679 units from kDayX.
constexpr double kDayWidth = 21.9;

QString dayField(int i)
{
    // Index 0 gives "D01" and index 30 gives "D31". These names match the order in which select
    // pushes e.dias.
    return QStringLiteral("D%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

Tqr_freoco::Tqr_freoco(const Session& session, const QDate& emissao, const reports::FreocoOptions& o)
    : BandedReport(title(), QPageLayout::Landscape), empresa_(session.empresa), options_(o)
{
    Band& head = StandardPageHeader(session, emissao, o.titulo).addTo(*this, 32);
    const double y = StandardPageHeader::kHeight;
    const QFont bold = sansFont(7, true);
    head.label(QStringLiteral("t_codigo"), {0, y + 2, 52, 11}, QStringLiteral("CÓDIGO")).setFont(bold);
    head.label(QStringLiteral("t_datas"), {kDayX, y + 2, kDayWidth * 31, 11}, QStringLiteral("DATAS DAS OCORRÊNCIAS"),
               Qt::AlignHCenter)
        .setFont(bold);
    ColumnTable cols;
    cols.add(QStringLiteral("FUNCIONÁRIO"), QStringLiteral("F_COD"), 0, 58)
        .add(QStringLiteral("NOME"), QStringLiteral("F_NOM"), 62, 194)
        .add(QStringLiteral("FUNÇÃO"), QStringLiteral("F_DE"), 260, 100).overflow(ReportItem::Overflow::Shrink);
    // The day grid: the day numbers of the period over its columns, the
    // columns beyond the period blank.
    for (int i = 0; i < Freoco::kMaxDays; ++i) {
        const QDate day = o.inicio.addDays(i);
        // Column i shows the day number of inicio + i while it does not pass fim. For example,
        // 25/01 to 05/02 fills twelve columns ("25" … "31", "01" … "05") and leaves the other
        // nineteen blank. An invalid start leaves every column blank.
        const bool inPeriod = o.inicio.isValid() && day <= o.fim;
        cols.add(inPeriod ? day.toString(QStringLiteral("dd")) : QString(), dayField(i), kDayX + i * kDayWidth,
                 kDayWidth, Qt::AlignHCenter);
    }
    cols.placeTitles(head, y + 14, 11, bold);
    cols.placeFields(detail(12), 1, 10, sansFont(7));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 28, contentWidth(), 0.5);

    Band& sum = summary(5 * 13 + 8);
    for (int i = 0; i < 5; ++i) {
        sum.expression(QStringLiteral("total%1").arg(i + 1), {0, 6 + i * 13.0, 600, 12},
                       [this, i](const PrintContext&) {
                           // Before select, or for a field with no counted occurrence, the line
                           // prints empty rather than showing a zero total.
                           if (!selection_ || selection_->porCodigo(i) <= 0)
                               return QString();
                           return totalText(options_.codigos.value(i), descriptions_.value(i),
                                            selection_->porCodigo(i));
                       })
            .setFont(sansFont(8, true));
    }
}

Tqr_freoco::~Tqr_freoco() = default;

QString Tqr_freoco::totalText(const QString& code, const QString& description, int count)
{
    return QStringLiteral("TOTAL DE OCORRÊNCIAS ") + code + QLatin1Char(' ') + description + QStringLiteral(" : ")
           + inteiro_alinhado(3, count);
}

void Tqr_freoco::select(Database& db)
{
    reports::FreocoStore store(db);
    // Clearing first keeps a second select from appending a second set of five descriptions.
    descriptions_.clear();
    for (int i = 0; i < 5; ++i) {
        const QString code = options_.codigos.value(i);
        // One entry per code field, even an empty one, so index i here lines up with
        // options_.codigos index i in the summary. A code missing from FREOCORR gives an empty
        // description.
        descriptions_ << (code.isEmpty() ? QString() : store.description(code).value_or(QString()));
    }
    // The selection is shared with the row source's lambda, so it lives as long as either of them
    // holds it.
    selection_ = std::make_shared<reports::FreocoSelection>(db, empresa_, options_);
    QStringList fields{QStringLiteral("F_COD"), QStringLiteral("F_NOM"), QStringLiteral("F_DE")};
    for (int i = 0; i < Freoco::kMaxDays; ++i)
        fields << dayField(i);
    auto sel = selection_;
    // Each call pulls the next printed employee; false ends the detail rows. The 34 values follow
    // the field list: code, name, job title, then D01 … D31 taken from e.dias.
    setRowSource(std::make_unique<ListRowSource>(fields, [sel](QVariantList& out) {
        FreocoEmployee e;
        if (!sel->next(e))
            return false;
        out = {e.cod, e.nom, e.funcao};
        for (const QString& d : e.dias)
            out << d;
        return true;
    }));
}

}  // namespace rh

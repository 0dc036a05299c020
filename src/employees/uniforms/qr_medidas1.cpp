/*
 * Lays out and fills the one-page summary of uniform sizes as three side-by-side groups (shirt,
 * trousers, shoes), each with a size column, male and female count columns, and totals. The
 * constructor builds the header labels and the detail band once, naming each detail label from
 * kNames and the column title so that fill can set texts by the same keys. select reads the three
 * measures through UniformStore and turns each into columns with buildMeasureColumns before
 * calling fill. The coloured category caption appears only when a single category is chosen.
 */
#include "employees/uniforms/qr_medidas1.h"

#include "core/progress.h"
#include "employees/uniforms/uniform_store.h"
#include "report/report_units.h"
#include "report/standard_page_header.h"

namespace rh {

using namespace report;

namespace {

// kMeasures holds the printed group titles and kNames the ASCII key stems, both by the same index
// 0..2 as the measures read in select.
const char* const kMeasures[] = {"CAMISA", "CALÇA", "SAPATO"};
const char* const kNames[] = {"camisa", "calca", "sapato"};
// Report units: each group is a size column of kSizeWidth followed by two count columns of
// kCountWidth, so 98 + 70 + 70 = 238.
constexpr double kGroupWidth = 238;
constexpr double kSizeWidth = 98;
constexpr double kCountWidth = 70;
// Height of one text line in a detail column; the detail band and its totals row are placed from
// it.
constexpr double kLine = 13;

}  // namespace

QString Tqr_medidas1::categoryName(int category)
{
    static const QStringList names{QStringLiteral("Não indicada (como padrão)"), QStringLiteral("Branco"),
                                   QStringLiteral("Amarelo"), QStringLiteral("Verde"), QStringLiteral("Cinza")};
    // Any index outside 0..4, such as 5 for all categories, gives an empty name.
    return category >= 0 && category < names.size() ? names.at(category) : QString();
}

QColor Tqr_medidas1::categoryColour(int category)
{
    // Categories 0 and 1, and any unknown value, print on white.
    switch (category) {
    case 2: return Qt::yellow;
    case 3: return QColor(0, 128, 0);
    case 4: return QColor(128, 128, 128);
    default: return Qt::white;
    }
}

Tqr_medidas1::Tqr_medidas1(const Session& session, const QDate& emissao, int category)
    : BandedReport(title()), category_(category)
{
    Band& head = StandardPageHeader(session, emissao, title()).withoutCompanyCode().addTo(*this, 58);
    const double y = StandardPageHeader::kHeight;
    const double w = contentWidth();
    // Only a single category (0..4) gets the caption; categories 3 and 4 use white text on their
    // dark fill.
    if (category_ >= 0 && category_ < UniformStore::kAllCategories) {
        head.label(QStringLiteral("categoria"), {w / 2 - 170, y + 4, 340, 18},
                   QStringLiteral("CATEGORIA (cor):  ") + categoryName(category_), Qt::AlignCenter)
            .setFont(sansFont(10, true))
            .setFill(categoryColour(category_))
            .setColor(category_ >= 3 ? Qt::white : Qt::black)
            .setFrame(AllSides, 0.5);
    }
    // The band holds one stretching text line per column, with the totals row below it at kLine +
    // 14.
    Band& detail = this->detail(2 * kLine + 30);
    for (int g = 0; g < 3; ++g) {
        const double x = g * kGroupWidth;
        const QString n = QString::fromLatin1(kNames[g]);
        head.label(QStringLiteral("t_") + n, {x + 4, y + 28, kGroupWidth - 8, 14}, QString::fromUtf8(kMeasures[g]),
                   Qt::AlignCenter)
            .setFont(sansFont(9, true))
            .setFrame(SideBottom, 0.5);
        // dx is the column's offset inside its group: 0 marks the size column of width kSizeWidth,
        // and the others are kCountWidth wide.
        const std::pair<const char*, double> cols[] = {
            {"TAMANHO", 0}, {"MASC", kSizeWidth}, {"FEM", kSizeWidth + kCountWidth}};
        for (const auto& [titulo, dx] : cols) {
            const double cw = dx == 0 ? kSizeWidth : kCountWidth;
            // Keys take the form stem_title, e.g. "calca_masc"; fill sets texts by exactly these
            // strings, and the totals labels add a "total_" prefix.
            const QString key = n + u'_' + QString::fromLatin1(titulo).toLower();
            head.label(QStringLiteral("t_") + key, {x + dx, y + 44, cw, 12}, QString::fromLatin1(titulo), Qt::AlignCenter)
                .setFont(sansFont(7, true));
            // Word wrap and auto-stretch let the single label grow to hold every size line joined
            // by newlines.
            detail.label(key, {x + dx, 2, cw, kLine}, {}, Qt::AlignHCenter | Qt::AlignTop)
                .setFont(sansFont(8))
                .setWordWrap()
                .setAutoStretch();
            // Only the count columns get a total, drawn with a rule above it.
            if (dx > 0)
                detail.label(QStringLiteral("total_") + key, {x + dx, kLine + 14, cw, 14}, {}, Qt::AlignCenter)
                    .setFont(sansFont(8, true))
                    .setFrame(SideTop, 0.5);
        }
    }
    detail.label(QStringLiteral("totais"), {0, kLine + 14, 90, 14}, QStringLiteral("TOTAIS")).setFont(sansFont(8, true));
    head.hline(QStringLiteral("linha_titulos"), 0, y + 57, w, 0.5);
}

void Tqr_medidas1::select(Database& db, const QString& company, const QList<int>& groups, Progress* progress)
{
    UniformStore store(db);
    const UniformStore::Measure measures[] = {UniformStore::Measure::Shirt, UniformStore::Measure::Trousers,
                                              UniformStore::Measure::Shoes};
    MeasureColumns columns[3];
    for (int i = 0; i < 3; ++i) {
        // One progress step is reported before each measure's query.
        if (progress)
            progress->check(countingPhase(), i, 3);
        columns[i] = buildMeasureColumns(store.counts(company, measures[i], category_, groups));
    }
    // Nothing is filled until all three measures are read, so an exception from a query leaves the
    // labels untouched.
    fill(columns[0], columns[1], columns[2]);
}

void Tqr_medidas1::fill(const MeasureColumns& shirt, const MeasureColumns& trousers, const MeasureColumns& shoes)
{
    const MeasureColumns* all[] = {&shirt, &trousers, &shoes};
    for (int g = 0; g < 3; ++g) {
        const QString n = QString::fromLatin1(kNames[g]);
        const MeasureColumns& m = *all[g];
        // A trailing spacer line is kept by a blank, so every size keeps its
        // two lines.
        auto column = [](const QStringList& lines) {
            // For example, sizes ["M", "", "G", ""] become "M\n \nG\n ", so the count columns stay
            // aligned line for line with the size column.
            QStringList l = lines;
            for (QString& s : l)
                if (s.isEmpty())
                    s = QStringLiteral(" ");
            return l.join(u'\n');
        };
        setText(n + QStringLiteral("_tamanho"), column(m.sizes));
        setText(n + QStringLiteral("_masc"), column(m.male));
        setText(n + QStringLiteral("_fem"), column(m.female));
        // totalText leaves a zero total blank.
        setText(QStringLiteral("total_") + n + QStringLiteral("_masc"), totalText(m.totalMale));
        setText(QStringLiteral("total_") + n + QStringLiteral("_fem"), totalText(m.totalFemale));
    }
}

}  // namespace rh

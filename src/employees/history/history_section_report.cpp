/*
 * Lays out one section of the printed employee history as a banded report. The constructor adds
 * the standard page header, then dispatches on the section to a builder. Each builder creates the
 * column header band through columns() and a detail band whose columns a ColumnTable places.
 * Computed columns turn stored codes into texts through the history:: helpers. The report must be
 * constructed before select() attaches the rows that HistoryReportStore reads for the request. The
 * occurrence and course sections resize each detail band in a before-print hook.
 */
#include "employees/history/history_section_report.h"

#include "core/database.h"
#include "core/money.h"
#include "employees/history/history_report_store.h"
#include "employees/history/history_texts.h"
#include "report/column_table.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"
#include "report/text_metrics.h"

namespace rh {

using namespace report;

namespace {

// With no extra height, columns() makes the header 36 units tall, draws its rule at 34, and
// place() puts the titles at 20, which is this value.
constexpr double kTitleY = 20;      // column titles below the section bar
constexpr double kRowHeight = 13;
// 123 + 591 ends at 714, the right edge of the last columns (632 + 82), so descriptions line up
// with the value columns above them.
constexpr double kDescriptionX = 123;
constexpr double kDescriptionWidth = 591;

// wrapDetails measures with this same font, so its line breaks match the ones the label prints.
QFont rowFont()
{
    return sansFont(7);
}

// A null field prints as empty text rather than a formatted zero.
QString amount(const PrintContext& ctx, const char* field)
{
    const QVariant v = ctx.value(QLatin1String(field));
    return v.isNull() ? QString() : Money::fromVariant(v).format();
}

// Null becomes nullValue, -1 by default, which every history:: lookup used here maps to empty
// text, so a null code prints nothing.
int integer(const PrintContext& ctx, const char* field, int nullValue = -1)
{
    const QVariant v = ctx.value(QLatin1String(field));
    return v.isNull() ? nullValue : v.toInt();
}

// The columns of a section: titles above the rule of its column header,
// values on the first line of its detail band.
void place(const ColumnTable& cols, Band& head, Band& d)
{
    // Titles sit 16 units above the header's bottom edge. Example: a 36-unit header puts the
    // titles at 20–31, just above the rule at 34. Values are placed on the detail band's first
    // line, at y 1.
    cols.placeTitles(head, head.height() - 16, 11, sansFont(6.5, true));
    cols.placeFields(d, 1, 11, rowFont());
}

}  // namespace

QString HistorySectionReport::sectionTitle(HistorySection section)
{
    // Every enumerator returns here; the trailing empty return only covers a value outside the
    // enum.
    switch (section) {
    case HistorySection::Courses: return QStringLiteral("CURSOS REALIZADOS");
    case HistorySection::Accidents: return QStringLiteral("ACIDENTES DE TRÂNSITO E/OU OCORRÊNCIAS");
    case HistorySection::Damages: return QStringLiteral("AVARIAS");
    case HistorySection::Occurrences: return QStringLiteral("OCORRÊNCIAS DISCIPLINARES");
    case HistorySection::Fines: return QStringLiteral("MULTAS DE TRÂNSITO");
    case HistorySection::Lawsuits: return QStringLiteral("PROCESSOS TRABALHISTAS");
    case HistorySection::Attendance: return QStringLiteral("FREQUÊNCIA ACUMULADA");
    case HistorySection::DoubleShifts: return QStringLiteral("DOBRAS E FOLGAS");
    }
    return {};
}

HistorySectionReport::Wrapped HistorySectionReport::wrapDetails(const QStringList& lines)
{
    // Indexed by line count minus one: 14 for one line, then 13 more per extra line, rounded.
    static const double descriptionHeights[] = {14, 26, 39, 52, 65, 78};
    Wrapped w;
    // Blank parts are dropped, and the rest are trimmed and joined with single spaces before
    // wrapping.
    const QString joined = history::juntos(lines);
    QStringList wrapped = TextMetrics::wrap(rowFont(), joined, kDescriptionWidth);
    // An empty text still counts as one line, so the height index below never drops to -1.
    if (wrapped.isEmpty())
        wrapped << QString();
    // Only six heights exist, so any longer text loses its trailing lines. This keeps the index at
    // 5 or below.
    while (wrapped.size() > 6)
        wrapped.removeLast();
    w.text = wrapped.join(u'\n');
    w.lines = int(wrapped.size());
    // Example: text that wraps to three lines gives a description of 39 and a band of 58. One line
    // gives 14 and 33, the same values as the struct defaults and the initial height of the
    // occurrence detail band.
    w.descriptionHeight = descriptionHeights[w.lines - 1];
    w.bandHeight = w.descriptionHeight + 19;
    return w;
}

HistorySectionReport::HistorySectionReport(const Session& session, const QDate& emissao, HistorySection section,
                                           const QStringList& titles)
    : BandedReport(sectionTitle(section)), section_(section)
{
    // Pages that a section starts carry the document's header.
    StandardPageHeader(session, emissao, QStringLiteral("Histórico de Funcionário")).withoutCompanyCode().addTo(*this);
    // section_ is set in the initialiser list before this dispatch, because each builder calls
    // columns(), which reads section_ for the title bar.
    switch (section) {
    case HistorySection::Courses: courses(); break;
    case HistorySection::Accidents: accidents(); break;
    case HistorySection::Damages: damages(); break;
    case HistorySection::Occurrences: occurrences(); break;
    case HistorySection::Fines: fines(); break;
    case HistorySection::Lawsuits: lawsuits(); break;
    case HistorySection::Attendance: attendance(titles); break;
    case HistorySection::DoubleShifts: doubleShifts(); break;
    }
}

// The header is kTitleY + 16 + extra tall, with the title bar at y 4–18 and the rule 2 units above
// the bottom. extra makes room for a row of group captions above the column titles, which only the
// attendance section uses.
Band& HistorySectionReport::columns(double extra)
{
    Band& head = columnHeader(kTitleY + 16 + extra);
    head.bar(QStringLiteral("secao"), {0, 4, contentWidth(), 14}, sectionTitle(section_));
    head.hline(QStringLiteral("linha_titulos"), 0, kTitleY + 14 + extra, contentWidth(), 0.5);
    return head;
}

void HistorySectionReport::select(Database& db, const HistoryRequest& request)
{
    // The row query is chosen by section_, which is fixed at construction, so a report only ever
    // receives its own section's rows.
    setRowSource(std::make_unique<SqlRowSource>(HistoryReportStore(db).rows(section_, request)));
}

// ---------------------------------------------------------------- sections

void HistorySectionReport::courses()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    ColumnTable cols;
    cols.add(QStringLiteral("INICIO"), QStringLiteral("M_DA1"), 0, 52, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("FIM"), QStringLiteral("M_DA2"), 55, 52, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("CURSO"), QStringLiteral("C_DES"), 110, 160);
    cols.add(QStringLiteral("ENTIDADE/ESCOLA"), QStringLiteral("M_ENT"), 274, 200);
    cols.add(QStringLiteral("HORAS"), QStringLiteral("M_CHO"), 478, 36, Qt::AlignRight);
    // M_CON grades 1 to 4 print as A to D. Null (-1) or any other value prints empty.
    cols.addComputed(QStringLiteral("nota"), QStringLiteral("NOTA"), 518, 30,
                     [](const PrintContext& c) { return history::nota(integer(c, "M_CON")); }, Qt::AlignHCenter);
    cols.add(QStringLiteral("INSTRUTOR"), QStringLiteral("M_INS"), 552, 162);
    place(cols, head, d);
    // The remark label sits on the second line (y 13), starting under CURSO and running to 714.
    d.label(QStringLiteral("obs"), {110, kRowHeight, 604, 11}, {}).setFont(sansFont(7, false, true));
    // Remarks take a second line.
    d.setBeforePrint([](Band& b, PrintContext& c) {
        const QString de1 = c.text(QStringLiteral("M_DE1")).trimmed();
        const QString de2 = c.text(QStringLiteral("M_DE2")).trimmed();
        // A row prints remarks when either M_DE1 or M_DE2 is non-blank. The band only grows to two
        // lines in that case, so rows without remarks take a single 13-unit line.
        const bool obs = !de1.isEmpty() || !de2.isEmpty();
        b.setText(QStringLiteral("obs"), obs ? de1 + u' ' + de2 : QString());
        b.setHeight(obs ? 2 * kRowHeight : kRowHeight);
    });
}

void HistorySectionReport::accidents()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    ColumnTable cols;
    cols.add(QStringLiteral("DATA"), QStringLiteral("A_DAT"), 0, 50, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("HORA"), QStringLiteral("A_HOR"), 52, 30);
    cols.add(QStringLiteral("VEÍCULO"), QStringLiteral("A_CAR"), 84, 50);
    cols.addComputed(QStringLiteral("tipo"), QStringLiteral("TIPO"), 136, 78,
                     [](const PrintContext& c) { return history::tipoAcidente(c.text(QStringLiteral("A_TIPO"))); });
    cols.add(QStringLiteral("LOCAL"), QStringLiteral("A_LOC"), 216, 196);
    cols.addComputed(QStringLiteral("vitimas"), QStringLiteral("VÍTIMAS"), 414, 40,
                     [](const PrintContext& c) { return history::vitimas(c.text(QStringLiteral("A_VITIM"))); });
    // Only "S" prints Sim; null, empty or any other mark prints Não.
    cols.addComputed(QStringLiteral("culpa"), QStringLiteral("CULPA"), 456, 32, [](const PrintContext& c) {
        return c.text(QStringLiteral("A_CAU")).trimmed() == u"S" ? QStringLiteral("Sim") : QStringLiteral("Não");
    });
    cols.addComputed(QStringLiteral("danos"), QStringLiteral("DANOS"), 490, 140, [](const PrintContext& c) {
        return history::danos(c.text(QStringLiteral("A_DMA")), c.text(QStringLiteral("A_DPE")));
    });
    // The four fields are summed without going through amount(), so this column prints a formatted
    // total whatever the fields hold.
    cols.addComputed(
        QStringLiteral("custo"), QStringLiteral("CUSTO"), 632, 82,
        [](const PrintContext& c) {
            Money total;
            for (const char* f : {"A_VLI", "A_VPE", "A_VVI", "A_VAU"})
                total += Money::fromVariant(c.value(QLatin1String(f)));
            return total.format();
        },
        Qt::AlignRight);
    place(cols, head, d);
}

void HistorySectionReport::damages()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    ColumnTable cols;
    cols.add(QStringLiteral("DATA"), QStringLiteral("A_DAT"), 0, 50, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("HORA"), QStringLiteral("A_HOR"), 52, 30);
    cols.add(QStringLiteral("VEÍCULO"), QStringLiteral("A_CAR"), 84, 50);
    // Both parts are trimmed and joined with one space. Overflow wraps within the 450-unit cell.
    cols.addComputed(QStringLiteral("descricao"), QStringLiteral("DESCRIÇÃO DA AVARIA"), 136, 450,
                     [](const PrintContext& c) -> QString {
                         return c.text(QStringLiteral("A_DES")).trimmed() + u' '
                                + c.text(QStringLiteral("A_DES2")).trimmed();
                     })
        .overflow(ReportItem::Overflow::Wrap);
    cols.add(QStringLiteral("PAGAR"), QStringLiteral("A_PAG"), 590, 40, Qt::AlignHCenter);
    cols.addComputed(QStringLiteral("custo"), QStringLiteral("CUSTO"), 632, 82,
                     [](const PrintContext& c) { return amount(c, "A_VLR"); }, Qt::AlignRight);
    place(cols, head, d);
}

void HistorySectionReport::occurrences()
{
    Band& head = columns();
    // 33 is the band height of a single description line in wrapDetails, so a row with one line
    // keeps this height.
    Band& d = detail(33);
    ColumnTable cols;
    cols.add(QStringLiteral("DATA"), QStringLiteral("I_DAT"), 0, 50, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("OCORRÊNCIA"), QStringLiteral("I_DE"), 52, 200);
    cols.add(QStringLiteral("VEÍCULO"), QStringLiteral("I_CAR"), 254, 50);
    cols.add(QStringLiteral("LINHA"), QStringLiteral("I_LIN"), 306, 40);
    cols.add(QStringLiteral("LOCAL"), QStringLiteral("I_LOC"), 348, 200);
    cols.addComputed(QStringLiteral("providencia"), QStringLiteral("PROVIDÊNCIA"), 550, 164,
                     [](const PrintContext& c) {
                         // I_PRA is rounded to whole days and is empty when null. It only appears
                         // in the text for measure 2. Example: 3.0 gives "Suspensão por 3 dia(s)".
                         const QVariant days = c.value(QStringLiteral("I_PRA"));
                         return history::providenciaImpressa(
                             integer(c, "I_PUN"), days.isNull() ? QString() : QString::number(qRound(days.toDouble())));
                     });
    place(cols, head, d);
    d.label(QStringLiteral("t_detalhes"), {0, 16, 120, 11}, QStringLiteral("DETALHES DA OCORRÊNCIA"))
        .setFont(sansFont(5.5, true));
    d.label(QStringLiteral("detalhes"), {kDescriptionX, 15, kDescriptionWidth, 14}, {}).setFont(rowFont()).setWordWrap();
    // For each row, I_DE1 to I_DE5 are joined and wrapped. The label's height and the band's
    // height are then set from the result, so the band grows with the text. Example: four lines
    // give a label 52 tall and a band 71 tall.
    d.setBeforePrint([](Band& b, PrintContext& c) {
        QStringList lines;
        for (int i = 1; i <= 5; ++i)
            lines << c.text(QStringLiteral("I_DE%1").arg(i));
        const Wrapped w = wrapDetails(lines);
        ReportItem& det = b.item(QStringLiteral("detalhes"));
        det.setText(w.text);
        QRectF r = det.rect();
        r.setHeight(w.descriptionHeight);
        det.setRect(r);
        b.setHeight(w.bandHeight);
    });
}

void HistorySectionReport::fines()
{
    Band& head = columns();
    // Fixed two-line band: the values, then M_DES on one 11-unit line at y 14, with no wrapping.
    Band& d = detail(2 * kRowHeight + 2);
    ColumnTable cols;
    cols.add(QStringLiteral("DATA"), QStringLiteral("M_DAT"), 0, 50, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("HORA"), QStringLiteral("M_HOR"), 52, 30);
    cols.add(QStringLiteral("VEÍCULO"), QStringLiteral("M_PLA"), 84, 60);
    cols.add(QStringLiteral("LOCAL"), QStringLiteral("M_LOC"), 146, 380);
    cols.add(QStringLiteral("VENCIMENTO"), QStringLiteral("M_VEN"), 530, 70, Qt::AlignLeft, formatDate);
    cols.addComputed(QStringLiteral("valor"), QStringLiteral("VALOR"), 632, 82,
                     [](const PrintContext& c) { return amount(c, "M_VLR"); }, Qt::AlignRight);
    place(cols, head, d);
    d.label(QStringLiteral("t_detalhes"), {0, kRowHeight + 1, 120, 11}, QStringLiteral("DETALHES DA OCORRÊNCIA"))
        .setFont(sansFont(5.5, true));
    d.field(QStringLiteral("m_des"), {kDescriptionX, kRowHeight + 1, kDescriptionWidth, 11}, QStringLiteral("M_DES"))
        .setFont(rowFont());
}

void HistorySectionReport::lawsuits()
{
    Band& head = columns();
    // The second line of each band carries the author and the lawyer, each under a bold caption.
    Band& d = detail(2 * kRowHeight + 2);
    ColumnTable cols;
    cols.add(QStringLiteral("NÚMERO"), QStringLiteral("P_NUM"), 0, 130);
    cols.add(QStringLiteral("COMARCA"), QStringLiteral("P_COMA"), 132, 100);
    cols.add(QStringLiteral("VARA"), QStringLiteral("P_VARA"), 234, 100);
    cols.add(QStringLiteral("DISTRIBUIÇÃO"), QStringLiteral("P_DIST"), 336, 64, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("AUDIÊNCIA"), QStringLiteral("P_AUDI"), 402, 56, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("HORA"), QStringLiteral("P_HORA"), 460, 30);
    cols.addComputed(QStringLiteral("situacao"), QStringLiteral("SITUAÇÃO"), 492, 64,
                     [](const PrintContext& c) {
                         return history::situacaoProcesso(c.text(QStringLiteral("P_SITU")));
                     });
    cols.addComputed(QStringLiteral("dep"), QStringLiteral("DEP"), 632, 82,
                     [](const PrintContext& c) { return amount(c, "P_DEPO"); }, Qt::AlignRight);
    place(cols, head, d);
    const double y = kRowHeight + 1;
    d.label(QStringLiteral("t_autor"), {0, y, 40, 11}, QStringLiteral("AUTOR:")).setFont(sansFont(6.5, true));
    d.field(QStringLiteral("p_auto"), {42, y, 290, 11}, QStringLiteral("P_AUTO")).setFont(rowFont());
    d.label(QStringLiteral("t_advogado"), {336, y, 60, 11}, QStringLiteral("ADVOGADO:")).setFont(sansFont(6.5, true));
    d.field(QStringLiteral("p_adv1"), {398, y, 316, 11}, QStringLiteral("P_ADV1")).setFont(rowFont());
}

void HistorySectionReport::attendance(const QStringList& titles)
{
    // The 12 extra units raise the header to 48. This leaves room for the PERÍODO and OCORRÊNCIAS
    // captions at y 20 (48 − 28), above the column titles at 32.
    Band& head = columns(12);
    Band& d = detail(kRowHeight);
    ColumnTable cols;
    const double top = head.height() - 28;
    head.label(QStringLiteral("t_periodo"), {0, top, 108, 11}, QStringLiteral("PERÍODO"), Qt::AlignHCenter)
        .setFont(sansFont(6.5, true))
        .setFrame(SideBottom, 0.5);
    head.label(QStringLiteral("t_ocorrencias"), {114, top, contentWidth() - 114, 11}, QStringLiteral("OCORRÊNCIAS"),
               Qt::AlignHCenter)
        .setFont(sansFont(6.5, true))
        .setFrame(SideBottom, 0.5);
    cols.add(QStringLiteral("INICIO"), QStringLiteral("M_DA1"), 0, 52, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("FINAL"), QStringLiteral("M_DA2"), 56, 52, Qt::AlignLeft, formatDate);
    // The eleven accumulator columns share the width right of 114 equally. Example: with a content
    // width of 714, each column is 600 / 11 ≈ 54.5 units, and each cell is 4 narrower.
    const double width = (contentWidth() - 114) / 11;
    for (int i = 0; i < 11; ++i) {
        // Builds M_A01 to M_A11, zero-padded to two digits. titles.value(i) gives an empty title
        // when fewer than eleven titles were passed.
        const QString field = QStringLiteral("M_A%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Every accumulator, the first one too, prints only values above 0.
        // A gap of 4 keeps right-aligned titles apart.
        cols.addComputed(field.toLower(), titles.value(i), 114 + i * width, width - 4,
                         [field](const PrintContext& c) {
                             const Money v = Money::fromVariant(c.value(field));
                             if (v <= Money())
                                 return QString();
                             // Trailing zeros and a bare point are stripped only when the text has
                             // a point. Examples: "12.50" becomes "12.5" and "3.00" becomes "3",
                             // while "10" stays as it is.
                             QString s = v.toString();
                             while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
                                 s.chop(1);
                             return s;
                         },
                         Qt::AlignRight);
    }
    place(cols, head, d);
}

void HistorySectionReport::doubleShifts()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    ColumnTable cols;
    cols.add(QStringLiteral("DATA"), QStringLiteral("D_DAT"), 0, 56, Qt::AlignLeft, formatDate);
    cols.add(QStringLiteral("TURNO"), QStringLiteral("D_TUR"), 60, 40);
    cols.addComputed(QStringLiteral("servico"), QStringLiteral("SERVIÇO"), 104, 70,
                     [](const PrintContext& c) { return history::servicoImpresso(integer(c, "D_SER")); });
    cols.add(QStringLiteral("JUSTIFICATIVA"), QStringLiteral("D_JUS"), 178, 536);
    place(cols, head, d);
}

}  // namespace rh

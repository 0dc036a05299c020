#include "employees/history/history_section_report.h"

#include "core/database.h"
#include "core/money.h"
#include "employees/history/history_report_store.h"
#include "employees/history/history_texts.h"
#include "report/print_context.h"
#include "report/report_units.h"
#include "report/sql_row_source.h"
#include "report/standard_page_header.h"
#include "report/text_metrics.h"

namespace rh {

using namespace report;

namespace {

constexpr double kTitleY = 20;      // column titles below the section bar
constexpr double kRowHeight = 13;
constexpr double kDescriptionX = 123;
constexpr double kDescriptionWidth = 591;

QFont rowFont()
{
    return sansFont(7);
}

QString amount(const PrintContext& ctx, const char* field)
{
    const QVariant v = ctx.value(QLatin1String(field));
    return v.isNull() ? QString() : Money::fromVariant(v).format();
}

int integer(const PrintContext& ctx, const char* field, int nullValue = -1)
{
    const QVariant v = ctx.value(QLatin1String(field));
    return v.isNull() ? nullValue : v.toInt();
}

// A field of the current row as printed.
ReportItem& text(Band& b, const char* field, double x, double w, Qt::Alignment align = Qt::AlignLeft)
{
    return b.field(QString::fromLatin1(field).toLower(), {x, 1, w, 11}, QString::fromLatin1(field), align).setFont(rowFont());
}

// A date column as dd/mm/yyyy, whatever form the driver returns it in.
ReportItem& date(Band& b, const char* field, double x, double w)
{
    return text(b, field, x, w).setFormat([](const QVariant& v) {
        const QDate d = dateValue(v);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    });
}

ReportItem& computed(Band& b, const QString& name, double x, double w, ReportItem::TextFn fn,
                     Qt::Alignment align = Qt::AlignLeft)
{
    return b.expression(name, {x, 1, w, 11}, std::move(fn), align).setFont(rowFont());
}

}  // namespace

QString HistorySectionReport::sectionTitle(HistorySection section)
{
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
    static const double descriptionHeights[] = {14, 26, 39, 52, 65, 78};
    Wrapped w;
    const QString joined = history::juntos(lines);
    QStringList wrapped = TextMetrics::wrap(rowFont(), joined, kDescriptionWidth);
    if (wrapped.isEmpty())
        wrapped << QString();
    while (wrapped.size() > 6)
        wrapped.removeLast();
    w.text = wrapped.join(u'\n');
    w.lines = int(wrapped.size());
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

Band& HistorySectionReport::columns(double extra)
{
    Band& head = columnHeader(kTitleY + 16 + extra);
    head.bar(QStringLiteral("secao"), {0, 4, contentWidth(), 14}, sectionTitle(section_));
    head.hline(QStringLiteral("linha_titulos"), 0, kTitleY + 14 + extra, contentWidth(), 0.5);
    return head;
}

void HistorySectionReport::title(Band& head, double x, double width, const QString& text, Qt::Alignment align)
{
    const double y = head.height() - 16;
    head.label(QStringLiteral("t_%1").arg(head.items().size()), {x, y, width, 11}, text, align).setFont(sansFont(6.5, true));
}

void HistorySectionReport::select(Database& db, const HistoryRequest& request)
{
    setRowSource(std::make_unique<SqlRowSource>(HistoryReportStore(db).rows(section_, request)));
}

// ---------------------------------------------------------------- sections

void HistorySectionReport::courses()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    title(head, 0, 52, QStringLiteral("INICIO"));
    date(d, "M_DA1", 0, 52);
    title(head, 55, 52, QStringLiteral("FIM"));
    date(d, "M_DA2", 55, 52);
    title(head, 110, 160, QStringLiteral("CURSO"));
    text(d, "C_DES", 110, 160);
    title(head, 274, 200, QStringLiteral("ENTIDADE/ESCOLA"));
    text(d, "M_ENT", 274, 200);
    title(head, 478, 36, QStringLiteral("HORAS"), Qt::AlignRight);
    text(d, "M_CHO", 478, 36, Qt::AlignRight);
    title(head, 518, 30, QStringLiteral("NOTA"), Qt::AlignHCenter);
    computed(d, QStringLiteral("nota"), 518, 30,
             [](const PrintContext& c) { return history::nota(integer(c, "M_CON")); }, Qt::AlignHCenter);
    title(head, 552, 162, QStringLiteral("INSTRUTOR"));
    text(d, "M_INS", 552, 162);
    d.label(QStringLiteral("obs"), {110, kRowHeight, 604, 11}, {}).setFont(sansFont(7, false, true));
    // Remarks take a second line.
    d.setBeforePrint([](Band& b, PrintContext& c) {
        const QString de1 = c.text(QStringLiteral("M_DE1")).trimmed();
        const QString de2 = c.text(QStringLiteral("M_DE2")).trimmed();
        const bool obs = !de1.isEmpty() || !de2.isEmpty();
        b.setText(QStringLiteral("obs"), obs ? de1 + u' ' + de2 : QString());
        b.setHeight(obs ? 2 * kRowHeight : kRowHeight);
    });
}

void HistorySectionReport::accidents()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    title(head, 0, 50, QStringLiteral("DATA"));
    date(d, "A_DAT", 0, 50);
    title(head, 52, 30, QStringLiteral("HORA"));
    text(d, "A_HOR", 52, 30);
    title(head, 84, 50, QStringLiteral("VEÍCULO"));
    text(d, "A_CAR", 84, 50);
    title(head, 136, 78, QStringLiteral("TIPO"));
    computed(d, QStringLiteral("tipo"), 136, 78,
             [](const PrintContext& c) { return history::tipoAcidente(c.text(QStringLiteral("A_TIPO"))); });
    title(head, 216, 196, QStringLiteral("LOCAL"));
    text(d, "A_LOC", 216, 196);
    title(head, 414, 40, QStringLiteral("VÍTIMAS"));
    computed(d, QStringLiteral("vitimas"), 414, 40,
             [](const PrintContext& c) { return history::vitimas(c.text(QStringLiteral("A_VITIM"))); });
    title(head, 456, 32, QStringLiteral("CULPA"));
    computed(d, QStringLiteral("culpa"), 456, 32, [](const PrintContext& c) {
        return c.text(QStringLiteral("A_CAU")).trimmed() == u"S" ? QStringLiteral("Sim") : QStringLiteral("Não");
    });
    title(head, 490, 140, QStringLiteral("DANOS"));
    computed(d, QStringLiteral("danos"), 490, 140, [](const PrintContext& c) {
        return history::danos(c.text(QStringLiteral("A_DMA")), c.text(QStringLiteral("A_DPE")));
    });
    title(head, 632, 82, QStringLiteral("CUSTO"), Qt::AlignRight);
    computed(
        d, QStringLiteral("custo"), 632, 82,
        [](const PrintContext& c) {
            Money total;
            for (const char* f : {"A_VLI", "A_VPE", "A_VVI", "A_VAU"})
                total += Money::fromVariant(c.value(QLatin1String(f)));
            return total.format();
        },
        Qt::AlignRight);
}

void HistorySectionReport::damages()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    title(head, 0, 50, QStringLiteral("DATA"));
    date(d, "A_DAT", 0, 50);
    title(head, 52, 30, QStringLiteral("HORA"));
    text(d, "A_HOR", 52, 30);
    title(head, 84, 50, QStringLiteral("VEÍCULO"));
    text(d, "A_CAR", 84, 50);
    title(head, 136, 450, QStringLiteral("DESCRIÇÃO DA AVARIA"));
    computed(d, QStringLiteral("descricao"), 136, 450, [](const PrintContext& c) -> QString {
        return c.text(QStringLiteral("A_DES")).trimmed() + u' ' + c.text(QStringLiteral("A_DES2")).trimmed();
    }).setAutoStretch();
    title(head, 590, 40, QStringLiteral("PAGAR"), Qt::AlignHCenter);
    text(d, "A_PAG", 590, 40, Qt::AlignHCenter);
    title(head, 632, 82, QStringLiteral("CUSTO"), Qt::AlignRight);
    computed(d, QStringLiteral("custo"), 632, 82, [](const PrintContext& c) { return amount(c, "A_VLR"); }, Qt::AlignRight);
}

void HistorySectionReport::occurrences()
{
    Band& head = columns();
    Band& d = detail(33);
    title(head, 0, 50, QStringLiteral("DATA"));
    date(d, "I_DAT", 0, 50);
    title(head, 52, 200, QStringLiteral("OCORRÊNCIA"));
    text(d, "I_DE", 52, 200);
    title(head, 254, 50, QStringLiteral("VEÍCULO"));
    text(d, "I_CAR", 254, 50);
    title(head, 306, 40, QStringLiteral("LINHA"));
    text(d, "I_LIN", 306, 40);
    title(head, 348, 200, QStringLiteral("LOCAL"));
    text(d, "I_LOC", 348, 200);
    title(head, 550, 164, QStringLiteral("PROVIDÊNCIA"));
    computed(d, QStringLiteral("providencia"), 550, 164, [](const PrintContext& c) {
        const QVariant days = c.value(QStringLiteral("I_PRA"));
        return history::providenciaImpressa(integer(c, "I_PUN"),
                                            days.isNull() ? QString() : QString::number(qRound(days.toDouble())));
    });
    d.label(QStringLiteral("t_detalhes"), {0, 16, 120, 11}, QStringLiteral("DETALHES DA OCORRÊNCIA"))
        .setFont(sansFont(5.5, true));
    d.label(QStringLiteral("detalhes"), {kDescriptionX, 15, kDescriptionWidth, 14}, {}).setFont(rowFont()).setWordWrap();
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
    Band& d = detail(2 * kRowHeight + 2);
    title(head, 0, 50, QStringLiteral("DATA"));
    date(d, "M_DAT", 0, 50);
    title(head, 52, 30, QStringLiteral("HORA"));
    text(d, "M_HOR", 52, 30);
    title(head, 84, 60, QStringLiteral("VEÍCULO"));
    text(d, "M_PLA", 84, 60);
    title(head, 146, 380, QStringLiteral("LOCAL"));
    text(d, "M_LOC", 146, 380);
    title(head, 530, 70, QStringLiteral("VENCIMENTO"));
    date(d, "M_VEN", 530, 70);
    title(head, 632, 82, QStringLiteral("VALOR"), Qt::AlignRight);
    computed(d, QStringLiteral("valor"), 632, 82, [](const PrintContext& c) { return amount(c, "M_VLR"); }, Qt::AlignRight);
    d.label(QStringLiteral("t_detalhes"), {0, kRowHeight + 1, 120, 11}, QStringLiteral("DETALHES DA OCORRÊNCIA"))
        .setFont(sansFont(5.5, true));
    d.field(QStringLiteral("m_des"), {kDescriptionX, kRowHeight + 1, kDescriptionWidth, 11}, QStringLiteral("M_DES"))
        .setFont(rowFont());
}

void HistorySectionReport::lawsuits()
{
    Band& head = columns();
    Band& d = detail(2 * kRowHeight + 2);
    title(head, 0, 130, QStringLiteral("NÚMERO"));
    text(d, "P_NUM", 0, 130);
    title(head, 132, 100, QStringLiteral("COMARCA"));
    text(d, "P_COMA", 132, 100);
    title(head, 234, 100, QStringLiteral("VARA"));
    text(d, "P_VARA", 234, 100);
    title(head, 336, 64, QStringLiteral("DISTRIBUIÇÃO"));
    date(d, "P_DIST", 336, 64);
    title(head, 402, 56, QStringLiteral("AUDIÊNCIA"));
    date(d, "P_AUDI", 402, 56);
    title(head, 460, 30, QStringLiteral("HORA"));
    text(d, "P_HORA", 460, 30);
    title(head, 492, 64, QStringLiteral("SITUAÇÃO"));
    computed(d, QStringLiteral("situacao"), 492, 64,
             [](const PrintContext& c) { return history::situacaoProcesso(c.text(QStringLiteral("P_SITU"))); });
    title(head, 632, 82, QStringLiteral("DEP"), Qt::AlignRight);
    computed(d, QStringLiteral("dep"), 632, 82, [](const PrintContext& c) { return amount(c, "P_DEPO"); }, Qt::AlignRight);
    const double y = kRowHeight + 1;
    d.label(QStringLiteral("t_autor"), {0, y, 40, 11}, QStringLiteral("AUTOR:")).setFont(sansFont(6.5, true));
    d.field(QStringLiteral("p_auto"), {42, y, 290, 11}, QStringLiteral("P_AUTO")).setFont(rowFont());
    d.label(QStringLiteral("t_advogado"), {336, y, 60, 11}, QStringLiteral("ADVOGADO:")).setFont(sansFont(6.5, true));
    d.field(QStringLiteral("p_adv1"), {398, y, 316, 11}, QStringLiteral("P_ADV1")).setFont(rowFont());
}

void HistorySectionReport::attendance(const QStringList& titles)
{
    Band& head = columns(12);
    Band& d = detail(kRowHeight);
    const double top = head.height() - 28;
    head.label(QStringLiteral("t_periodo"), {0, top, 108, 11}, QStringLiteral("PERÍODO"), Qt::AlignHCenter)
        .setFont(sansFont(6.5, true))
        .setFrame(SideBottom, 0.5);
    head.label(QStringLiteral("t_ocorrencias"), {114, top, contentWidth() - 114, 11}, QStringLiteral("OCORRÊNCIAS"),
               Qt::AlignHCenter)
        .setFont(sansFont(6.5, true))
        .setFrame(SideBottom, 0.5);
    title(head, 0, 52, QStringLiteral("INICIO"));
    date(d, "M_DA1", 0, 52);
    title(head, 56, 52, QStringLiteral("FINAL"));
    date(d, "M_DA2", 56, 52);
    const double width = (contentWidth() - 114) / 11;
    for (int i = 0; i < 11; ++i) {
        const double x = 114 + i * width;
        title(head, x, width - 2, titles.value(i), Qt::AlignRight);
        const QString field = QStringLiteral("M_A%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Every accumulator, the first one too, prints only values above 0.
        computed(
            d, field.toLower(), x, width - 2,
            [field](const PrintContext& c) {
                const Money v = Money::fromVariant(c.value(field));
                if (v <= Money())
                    return QString();
                QString s = v.toString();
                while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
                    s.chop(1);
                return s;
            },
            Qt::AlignRight);
    }
}

void HistorySectionReport::doubleShifts()
{
    Band& head = columns();
    Band& d = detail(kRowHeight);
    title(head, 0, 56, QStringLiteral("DATA"));
    date(d, "D_DAT", 0, 56);
    title(head, 60, 40, QStringLiteral("TURNO"));
    text(d, "D_TUR", 60, 40);
    title(head, 104, 70, QStringLiteral("SERVIÇO"));
    computed(d, QStringLiteral("servico"), 104, 70,
             [](const PrintContext& c) { return history::servicoImpresso(integer(c, "D_SER")); });
    title(head, 178, 536, QStringLiteral("JUSTIFICATIVA"));
    text(d, "D_JUS", 178, 536);
}

}  // namespace rh

#include "cli/standard_options.h"

#include "report/report_runner.h"
#include "ui/text_edit.h"

namespace rh::cli {

namespace {

// The words of --order, in the order of EmployeeOrder.
const QStringList& orderWords()
{
    static const QStringList words{QStringLiteral("registro"), QStringLiteral("ccreg"), QStringLiteral("ccnome"),
                                   QStringLiteral("nome"), QStringLiteral("date")};
    return words;
}

}  // namespace

Option pdfOption()
{
    return fileOption(QStringLiteral("--pdf"), QStringLiteral("grava o relatório em PDF neste arquivo"));
}

Option textOption()
{
    return fileOption(QStringLiteral("--text"),
                      QStringLiteral("grava a listagem em texto (132 colunas) neste arquivo"));
}

Option normalOption()
{
    return flagOption(QStringLiteral("--normal"), QStringLiteral("listagem em impressão normal (não condensada)"));
}

Option filterOption(int number, const QString& help)
{
    return valueOption(QStringLiteral("--f%1").arg(number), QStringLiteral("VALOR"), help);
}

QString filter(const Invocation& in, int number)
{
    return in.text(QStringLiteral("--f%1").arg(number));
}

std::vector<Option> employeeFilterOptions()
{
    return {filterOption(1, QStringLiteral("registro inicial (ordem registro)")),
            filterOption(2, QStringLiteral("registro final (ordem registro)")),
            filterOption(3, QStringLiteral("centro de custo inicial (ordens ccreg, ccnome)")),
            filterOption(4, QStringLiteral("registro inicial no centro de custo (ordem ccreg)")),
            filterOption(5, QStringLiteral("centro de custo final (ordens ccreg, ccnome)")),
            filterOption(6, QStringLiteral("registro final no centro de custo (ordem ccreg)")),
            filterOption(7, QStringLiteral("nome inicial (ordens nome, ccnome)")),
            filterOption(8, QStringLiteral("nome final (ordens nome, ccnome)"))};
}

std::vector<Option> optionGroups(std::initializer_list<std::vector<Option>> groups)
{
    std::vector<Option> all;
    for (const std::vector<Option>& g : groups)
        all.insert(all.end(), g.begin(), g.end());
    return all;
}

Option employeeOrderOption(bool withDate)
{
    return choiceOption(QStringLiteral("--order"), withDate ? orderWords() : orderWords().mid(0, 4),
                        QStringLiteral("ordem (padrão: registro)"));
}

reports::EmployeeOrder employeeOrder(const Invocation& in)
{
    return reports::EmployeeOrder(in.choice(QStringLiteral("--order"), 0));
}

QStringList employeeFields(const Invocation& in, CostCentreZeros zeros)
{
    QStringList f;
    for (int i = 1; i <= 8; ++i) {
        const bool costCentre = i == 3 || i == 5;
        const bool name = i == 7 || i == 8;
        const int width = name ? 0 : costCentre ? 7 : 6;
        const int tag = costCentre && zeros == CostCentreZeros::Right ? -1 : 0;
        f << TTextEdit::normalized(filter(in, i), width, tag);
    }
    return f;
}

reports::EmployeeRange employeeRange(const Invocation& in, reports::EmployeeOrder order, CostCentreZeros zeros)
{
    return reports::rangeFromFields(order, employeeFields(in, zeros));
}

bool refuseReversed(Invocation& in, RangeKind kind, const QString& option)
{
    return refuse(in, reversedRangeMessage(kind) + QStringLiteral(" (%1)").arg(option));
}

bool periodInOrder(Invocation& in, const QString& from, const QString& to)
{
    return !isReversed(in.date(from), in.date(to)) || refuseReversed(in, RangeKind::Date, to);
}

bool employeeFieldsInOrder(Invocation& in, CostCentreZeros zeros)
{
    // First what each field takes as typed (digits, length), as the form's.
    QStringList typed;
    for (int i = 1; i <= 8; ++i)
        typed << filter(in, i);
    if (const QString problem = reports::filterFieldsProblem(typed); !problem.isEmpty())
        return refuse(in, problem);
    const auto reversed = reversedField(rangeOrderOf(employeeOrder(in)), employeeFields(in, zeros));
    return !reversed || refuseReversed(in, reversed->kind, QStringLiteral("--f%1").arg(reversed->field));
}

bool oneOutput(Invocation& in)
{
    const bool pdf = in.has(QStringLiteral("--pdf"));
    const bool text = in.has(QStringLiteral("--text"));
    if (pdf != text)
        return true;
    return refuse(in, pdf ? QStringLiteral("Use --pdf ou --text, não os dois.")
                          : QStringLiteral("Falta a saída: --pdf ARQUIVO ou --text ARQUIVO."));
}

QByteArray listingControlCodes(Invocation& in)
{
    const Session& s = in.context().session;
    return in.flag(QStringLiteral("--normal")) ? s.codigo_normal.bytes() : s.codigo_condensado.bytes();
}

int savePdf(Invocation& in, report::ReportDocument& doc)
{
    const QString path = in.text(QStringLiteral("--pdf"));
    QString error;
    if (!report::ReportRunner::writePdf(doc, path, &error))
        return failed(error);
    out() << path << Qt::endl;
    return kDone;
}

int listingWritten(Invocation& in, bool ok, const QString& error)
{
    if (!ok)
        return failed(error);
    out() << in.text(QStringLiteral("--text")) << Qt::endl;
    return kDone;
}

int failed(const QString& reason)
{
    err() << reason << Qt::endl;
    return kFailed;
}

}  // namespace rh::cli

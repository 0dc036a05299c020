/*
 * Shared option declarations, readers and checks for report and listing commands. Factories build
 * the output options (--pdf, --text, --print, --normal) and the eight employee filter fields --f1
 * to --f8 with --order. Readers turn these into report ranges, normalizing each field's width, and
 * checks meant for Command::check refuse bad combinations through refuse. Output helpers write a
 * PDF or follow a written listing, then print when --print was given. Each failure becomes status
 * 1 with its reason on stderr.
 */
#include "cli/standard_options.h"

#include "core/text_field_rule.h"
#include "report/raw_printer.h"
#include "report/report_output.h"
#include "report/report_runner.h"

#include <QHash>

namespace rh::cli {

namespace {

// The words of --order, in the order of EmployeeOrder.
const QStringList& orderWords()
{
    // Positions matter: employeeOrder casts the chosen index to EmployeeOrder, so the list must
    // follow the enum, and "registro" at 0 is the default.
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
    // Same File kind as --pdf; listingWritten echoes the path read back through text().
    return fileOption(QStringLiteral("--text"),
                      QStringLiteral("grava a listagem em texto (132 colunas) neste arquivo"));
}

Option printOption()
{
    Option o = valueOption(QStringLiteral("--print"), QStringLiteral("[FILA]"),
                           QStringLiteral("imprime (na fila FILA ou na impressora configurada)"));
    // Lets "--print" stand alone or take the next word as its queue. When alone it is stored
    // empty, so has() is true and request.queue is empty.
    o.optionalValue = true;
    return o;
}

Option normalOption()
{
    return flagOption(QStringLiteral("--normal"), QStringLiteral("listagem em impressão normal (não condensada)"));
}

Option filterOption(int number, const QString& help)
{
    // The name is built from the number, e.g. "--f3"; filter() rebuilds the same name to read it.
    return valueOption(QStringLiteral("--f%1").arg(number), QStringLiteral("VALOR"), help);
}

QString filter(const Invocation& in, int number)
{
    return in.text(QStringLiteral("--f%1").arg(number));
}

std::vector<Option> employeeFilterOptions()
{
    // Order matters: employeeFields reads numbers 1 to 8 and treats 3 and 5 as cost centres and 7
    // and 8 as names.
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
    // Groups are concatenated in order without removing duplicates; an option lookup by name finds
    // only the first of equal names.
    for (const std::vector<Option>& g : groups)
        all.insert(all.end(), g.begin(), g.end());
    return all;
}

Option employeeOrderOption(bool withDate)
{
    // Without date only the first four words are offered, so the last order position cannot be
    // chosen.
    return choiceOption(QStringLiteral("--order"), withDate ? orderWords() : orderWords().mid(0, 4),
                        QStringLiteral("ordem (padrão: registro)"));
}

reports::EmployeeOrder employeeOrder(const Invocation& in)
{
    // An absent --order gives 0, "registro". The cast relies on orderWords matching the enum
    // order.
    return reports::EmployeeOrder(in.choice(QStringLiteral("--order"), 0));
}

QStringList employeeFields(const Invocation& in, CostCentreZeros zeros)
{
    QStringList f;
    for (int i = 1; i <= 8; ++i) {
        const bool costCentre = i == 3 || i == 5;
        const bool name = i == 7 || i == 8;
        // Cost-centre fields get width 7, names 0 and registrations 6. Tag -1 applies only to cost
        // centres with Right zeros, so --f3 gets (7, -1) and --f1 gets (6, 0).
        const int width = name ? 0 : costCentre ? 7 : 6;
        const int tag = costCentre && zeros == CostCentreZeros::Right ? -1 : 0;
        f << TextFieldRule::normalized(filter(in, i), width, tag);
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
    // Passes when the dates are not reversed; otherwise refuse prints the message naming the `to`
    // option and returns false.
    return !isReversed(in.date(from), in.date(to)) || refuseReversed(in, RangeKind::Date, to);
}

bool employeeFieldsInOrder(Invocation& in, CostCentreZeros zeros)
{
    // First what each field takes as typed (digits, length), as the form's.
    QStringList typed;
    // The raw texts are checked as typed first, before normalization changes them.
    for (int i = 1; i <= 8; ++i)
        typed << filter(in, i);
    if (const QString problem = reports::filterFieldsProblem(typed); !problem.isEmpty())
        return refuse(in, problem);
    // The normalized fields are then compared in the chosen order's ranges; a reversed pair is
    // reported by its field number as "--fN".
    const auto reversed = reversedField(rangeOrderOf(employeeOrder(in)), employeeFields(in, zeros));
    return !reversed || refuseReversed(in, reversed->kind, QStringLiteral("--f%1").arg(reversed->field));
}

bool oneOutput(Invocation& in)
{
    const bool pdf = in.has(QStringLiteral("--pdf"));
    const bool text = in.has(QStringLiteral("--text"));
    // At most one file output; --print may come alone or with either.
    if (pdf && text)
        return refuse(in, QStringLiteral("Use --pdf ou --text, não os dois."));
    // At least one output is needed.
    if (!pdf && !text && !in.has(QStringLiteral("--print")))
        return refuse(in, QStringLiteral("Falta a saída: --pdf ARQUIVO, --text ARQUIVO ou --print [FILA]."));
    return true;
}

bool pdfOrPrint(Invocation& in)
{
    // For commands without a text listing: a PDF, a print, or both.
    if (in.has(QStringLiteral("--pdf")) || in.has(QStringLiteral("--print")))
        return true;
    return refuse(in, QStringLiteral("Falta a saída: --pdf ARQUIVO ou --print [FILA]."));
}

QByteArray listingControlCodes(Invocation& in)
{
    const Session& s = in.context().session;
    // Printer control codes from the session: normal with --normal, condensed otherwise.
    return in.flag(QStringLiteral("--normal")) ? s.codigo_normal.bytes() : s.codigo_condensado.bytes();
}

int savePdf(Invocation& in, report::ReportDocument& doc)
{
    // Without --pdf the document is printed directly, or nothing happens when --print is also
    // absent.
    if (!in.has(QStringLiteral("--pdf")))
        return printBanded(in, doc);
    const QString path = in.text(QStringLiteral("--pdf"));
    QString error;
    // A write failure ends with status 1 and no print attempt.
    if (!report::ReportRunner::writePdf(doc, path, &error))
        return failed(error);
    // The path is echoed to stdout first; the written PDF file is then what gets printed.
    out() << path << Qt::endl;
    return printBanded(in, doc, path);
}

namespace {

// The end of a print: where it went, or the reason (the output told it on
// stderr through the prompter; a print that ended without one says so).
int printEnd(report::ReportOutput& output, bool ok, const QString& title)
{
    // When lastPrint carries an error, it has already been told and only the status is returned;
    // otherwise a generic reason is printed.
    if (!ok) {
        if (output.lastPrint().error.isEmpty())
            return failed(QStringLiteral("A impressão não foi concluída."));
        return kFailed;
    }
    out() << report::ReportOutput::printedNotice(output.lastPrint(), title) << Qt::endl;
    return kDone;
}

}  // namespace

namespace {

report::PrintRequest printRequest(Invocation& in)
{
    report::PrintRequest request;
    request.queue = in.text(QStringLiteral("--print"));
    request.mayAsk = false;   // nobody to ask: a queue that takes only text is refused
    return request;
}

}  // namespace

int printBanded(Invocation& in, report::ReportDocument& doc, const QString& pdf)
{
    if (!in.has(QStringLiteral("--print")))
        return kDone;
    // With a PDF already written, that file is printed instead of painting the document again.
    if (!pdf.isEmpty())
        return printFile(in, pdf, doc.documentTitle());
    report::ReportOutput& output = report::ReportOutput::of(in.context());
    return printEnd(output, output.printDocument(doc, printRequest(in), nullptr), doc.documentTitle());
}

int printFile(Invocation& in, const QString& pdf, const QString& title)
{
    if (!in.has(QStringLiteral("--print")))
        return kDone;
    report::ReportOutput& output = report::ReportOutput::of(in.context());
    return printEnd(output, output.printPdf(pdf, title, printRequest(in)), title);
}

int printListing(Invocation& in, const QString& path)
{
    if (!in.has(QStringLiteral("--print")))
        return kDone;
    // The job is named after the listing the command writes, as the
    // form's file would name it.
    static const QHash<QString, QString> numbers{{QStringLiteral("candidatos"), QStringLiteral("001")},
                                                 {QStringLiteral("funcionarios"), QStringLiteral("166")},
                                                 {QStringLiteral("freoco"), QStringLiteral("193")},
                                                 {QStringLiteral("provisao"), QStringLiteral("333")},
                                                 {QStringLiteral("admdem"), QStringLiteral("608")}};
    // The job title is looked up through the second command word. An unknown word gives an empty
    // key; if the title comes out empty, the command's name is used.
    QString title = report::listingTitle(numbers.value(in.command().words.value(1)));
    if (title.isEmpty())
        title = in.command().name();
    report::ReportOutput& output = report::ReportOutput::of(in.context());
    const bool ok = output.printListing(path, nullptr, in.text(QStringLiteral("--print")), title);
    // printEnd receives the title only when lastPrint reports ok.
    return printEnd(output, ok, output.lastPrint().ok ? title : QString());
}

int listingWritten(Invocation& in, bool ok, const QString& error)
{
    if (!ok)
        return failed(error);
    // The listing's path is echoed only after a successful write, then printing follows when
    // asked.
    out() << in.text(QStringLiteral("--text")) << Qt::endl;
    return printListing(in, in.text(QStringLiteral("--text")));
}

int failed(const QString& reason)
{
    // The common failure: one reason line on stderr and status 1.
    err() << reason << Qt::endl;
    return kFailed;
}

}  // namespace rh::cli

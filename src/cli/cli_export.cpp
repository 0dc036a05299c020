/*
 * Registers the two export commands, "export excel" and "export peoplenet", which share their
 * option groups, their check and the way the filter is built from the invocation. Before run,
 * fieldsOfTheOrder refuses filter fields the chosen order does not enable and any reversed range.
 * Each run builds an ExportFilter with filterOf and writes through exported, which turns
 * export-file and database errors into a failure status. On success the run prints the path of
 * each file written. Neither registration sets a rights position.
 */
#include "cli/command.h"
#include "cli/standard_options.h"
#include "core/database.h"
#include "exports/peoplenet/peoplenet_export.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_messages.h"
#include "exports/spreadsheet/spreadsheet_export.h"

#include <QDir>

namespace rh::cli {

namespace {

// The words of --cond in the order of ExportCondition.
const QStringList kConditions{QStringLiteral("ativo"), QStringLiteral("afastado"), QStringLiteral("desligado"),
                              QStringLiteral("todos")};
// The words of --files in the order of PeopleNetExport::allFiles().
const QStringList kFiles{QStringLiteral("empresas"), QStringLiteral("setores"),      QStringLiteral("funcoes"),
                         QStringLiteral("centros"),  QStringLiteral("funcionarios"), QStringLiteral("historicos")};

// Maps the employee order onto the export's orders; Registro and Data both break out of the switch
// and end as ExportOrder::Registro.
ExportOrder exportOrder(const Invocation& in)
{
    switch (employeeOrder(in)) {
    case reports::EmployeeOrder::CcRegistro: return ExportOrder::CCustoRegistro;
    case reports::EmployeeOrder::CcNome: return ExportOrder::CCustoNome;
    case reports::EmployeeOrder::Nome: return ExportOrder::Nome;
    case reports::EmployeeOrder::Registro:
    case reports::EmployeeOrder::Data: break;
    }
    return ExportOrder::Registro;
}

ExportFilter filterOf(const Invocation& in)
{
    ExportFilter f;
    f.order = exportOrder(in);
    f.condition = ExportCondition(in.choice(QStringLiteral("--cond"), int(ExportCondition::Todos)));
    // The pointers let one loop fill f1 to f8, where filter(in, i + 1) is the text of --f1 to
    // --f8.
    QString* fields[8] = {&f.f1, &f.f2, &f.f3, &f.f4, &f.f5, &f.f6, &f.f7, &f.f8};
    for (int i = 0; i < 8; ++i)
        *fields[i] = filter(in, i + 1);
    return f;
}

// Fields the order does not enable are refused rather than ignored, and
// so is a reversed range.
bool fieldsOfTheOrder(Invocation& in)
{
    const ExportOrder order = exportOrder(in);
    // For example, a non-blank --f3 under an order that does not enable field 3 is refused and
    // names --f3.
    for (int i = 1; i <= 8; ++i)
        if (!filter(in, i).trimmed().isEmpty() && !ExportFilter::fieldEnabled(order, i))
            return refuse(in, QStringLiteral("--f%1 não vale para a ordem escolhida").arg(i));
    // The filter is built again only to ask reversed(); when it holds a value, it names the field
    // and the kind of the reversed range.
    const auto reversed = filterOf(in).reversed();
    return !reversed || refuseReversed(in, reversed->kind, QStringLiteral("--f%1").arg(reversed->field));
}

// Only ExportFileError and DbError are caught: the first prints its own text, the second the
// caller's read-failed message; any other exception passes on.
int exported(const std::function<void()>& write, const QString& readFailed)
{
    try {
        write();
    } catch (const ExportFileError& e) {
        return failed(e.text());
    } catch (const DbError&) {
        return failed(readFailed);
    }
    return kDone;
}

int runExcel(Invocation& in)
{
    AppContext& ctx = in.context();
    const QString folder = in.text(QStringLiteral("--dir"));
    // The lambda captures by reference, and the spreadsheet is limited to the company of the
    // login.
    const int status = exported([&] { SpreadsheetExport::run(ctx.db, ctx.session.empresa.str(), filterOf(in), folder); },
                                exportReadFailedMessage());
    if (status == kDone)
        out() << QDir(folder).filePath(SpreadsheetExport::fileName()) << Qt::endl;
    return status;
}

int runPeopleNet(Invocation& in)
{
    QList<PeopleNetFile> files;
    const QList<int> chosen = in.choices(QStringLiteral("--files"));
    // With no --files every file is written; otherwise a file is kept when its index in allFiles()
    // was chosen, for example "--files setores,historicos" gives indices 1 and 5.
    for (PeopleNetFile f : PeopleNetExport::allFiles())
        if (chosen.isEmpty() || chosen.contains(int(PeopleNetExport::allFiles().indexOf(f))))
            files << f;
    AppContext& ctx = in.context();
    const QString folder = in.text(QStringLiteral("--dir"));
    const int status = exported([&] { PeopleNetExport::run(ctx.db, filterOf(in), folder, files); },
                                PeopleNetExport::readFailedMessage());
    if (status == kDone)
        for (PeopleNetFile f : std::as_const(files))
            out() << QDir(folder).filePath(PeopleNetExport::fileName(f)) << Qt::endl;
    return status;
}

// The --files group is filled only for peoplenet, and excel gets an empty group; --dir is needed
// by both commands.
std::vector<Option> options(bool peopleNet)
{
    std::vector<Option> files;
    if (peopleNet)
        files.push_back(choiceListOption(QStringLiteral("--files"), kFiles, QStringLiteral("arquivos (padrão: todos)")));
    return optionGroups({{folderOption(QStringLiteral("--dir"), QStringLiteral("pasta dos arquivos")).needed(),
                          employeeOrderOption(false),
                          choiceOption(QStringLiteral("--cond"), kConditions, QStringLiteral("condição (padrão: todos)"))},
                         files,
                         employeeFilterOptions()});
}

// The menu items have no rights position: every logged-in user may run them.
const CommandRegistration excel({
    .words = {QStringLiteral("export"), QStringLiteral("excel")},
    .summary = QStringLiteral("grava EXP_FUNC.XLS com os funcionários da empresa do login"),
    .options = options(false),
    .check = fieldsOfTheOrder,
    .run = runExcel,
});
// Shares the check of excel, so field and range rules are the same for both exports.
const CommandRegistration peoplenet({
    .words = {QStringLiteral("export"), QStringLiteral("peoplenet")},
    .summary = QStringLiteral("grava os arquivos da interface PeopleNet (empresas 001 a 004)"),
    .options = options(true),
    .check = fieldsOfTheOrder,
    .run = runPeopleNet,
});

}  // namespace

}  // namespace rh::cli

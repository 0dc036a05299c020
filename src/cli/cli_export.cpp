#include "cli/cli_commands.h"
#include "cli/command.h"
#include "core/database.h"
#include "exports/peoplenet/peoplenet_export.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_messages.h"
#include "exports/spreadsheet/spreadsheet_export.h"

#include <QDir>
#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U export excel --dir PASTA [--order registro|ccreg|nome|ccnome]\n"
    "           [--cond todos|ativo|afastado|desligado] [--f1 X … --f8 Y]\n"
    "     rh-cli --company C --user U export peoplenet --dir PASTA [--order …] [--cond …]\n"
    "           [--files empresas,setores,funcoes,centros,funcionarios,historicos] [--f1 X … --f8 Y]\n"
    "excel grava EXP_FUNC.XLS com os funcionários da empresa do login; peoplenet grava os arquivos\n"
    "da interface PeopleNet (empresas 001 a 004). --f1/--f2 registros, --f3/--f5 centros de custo,\n"
    "--f4/--f6 registros ao lado dos centros de custo, --f7/--f8 nomes, conforme a ordem.\n";

bool parseOrder(const QString& v, ExportOrder* o)
{
    if (v == u"registro") *o = ExportOrder::Registro;
    else if (v == u"ccreg") *o = ExportOrder::CCustoRegistro;
    else if (v == u"nome") *o = ExportOrder::Nome;
    else if (v == u"ccnome") *o = ExportOrder::CCustoNome;
    else return false;
    return true;
}

bool parseCondition(const QString& v, ExportCondition* c)
{
    if (v == u"todos") *c = ExportCondition::Todos;
    else if (v == u"ativo") *c = ExportCondition::Ativo;
    else if (v == u"afastado") *c = ExportCondition::Afastado;
    else if (v == u"desligado") *c = ExportCondition::Desligado;
    else return false;
    return true;
}

bool parseFiles(const QString& v, QList<PeopleNetFile>* files)
{
    files->clear();
    const QStringList names{QStringLiteral("empresas"), QStringLiteral("setores"), QStringLiteral("funcoes"),
                            QStringLiteral("centros"), QStringLiteral("funcionarios"), QStringLiteral("historicos")};
    for (const QString& part : v.split(u',', Qt::SkipEmptyParts)) {
        const int i = names.indexOf(part.trimmed());
        if (i < 0)
            return false;
        files->append(PeopleNetExport::allFiles().at(i));
    }
    return true;
}

}  // namespace

int cmdExport(const QStringList& argsIn, const Options& opt);
int cmdExport(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    const QString kind = args.isEmpty() ? QString() : args.takeFirst();
    if (kind == u"--help") {
        out() << kHelp << Qt::flush;
        return 0;
    }
    if (kind != u"excel" && kind != u"peoplenet") {
        err() << kHelp << Qt::flush;
        return 2;
    }
    ExportFilter filter;
    QString dir;
    QList<PeopleNetFile> files = PeopleNetExport::allFiles();
    QString* fields[8] = {&filter.f1, &filter.f2, &filter.f3, &filter.f4, &filter.f5, &filter.f6, &filter.f7, &filter.f8};
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (args.isEmpty()) {
            err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
            return 2;
        }
        const QString v = args.takeFirst();
        bool ok = true;
        if (a == u"--dir")
            dir = v;
        else if (a == u"--order")
            ok = parseOrder(v, &filter.order);
        else if (a == u"--cond")
            ok = parseCondition(v, &filter.condition);
        else if (a == u"--files" && kind == u"peoplenet")
            ok = parseFiles(v, &files);
        else if (a.size() == 4 && a.startsWith(QLatin1String("--f")) && a.at(3) >= u'1' && a.at(3) <= u'8')
            *fields[a.at(3).unicode() - u'1'] = v;
        else {
            err() << QStringLiteral("Argumento inesperado: %1").arg(a) << Qt::endl << kHelp;
            return 2;
        }
        if (!ok) {
            err() << QStringLiteral("Valor inválido para %1: %2").arg(a, v) << Qt::endl;
            return 2;
        }
    }
    if (dir.isEmpty()) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    // Fields the order does not enable are refused rather than ignored.
    for (int i = 0; i < 8; ++i)
        if (!fields[i]->trimmed().isEmpty() && !ExportFilter::fieldEnabled(filter.order, i + 1)) {
            err() << QStringLiteral("--f%1 não vale para a ordem escolhida").arg(i + 1) << Qt::endl;
            return 2;
        }
    if (const auto reversed = filter.reversed()) {
        err() << reversedRangeMessage(reversed->kind) << QStringLiteral(" (--f%1)").arg(reversed->field) << Qt::endl;
        return 2;
    }
    const QString folder = QFileInfo(dir).absoluteFilePath();

    // The menu items have no rights position: every logged-in user may run them.
    auto s = CliSession::login(opt, 0);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    try {
        if (kind == u"excel") {
            SpreadsheetExport::run(ctx.db, ctx.session.empresa.str(), filter, folder);
            out() << QDir(folder).filePath(SpreadsheetExport::fileName()) << Qt::endl;
        } else {
            PeopleNetExport::run(ctx.db, filter, folder, files);
            for (PeopleNetFile f : PeopleNetExport::allFiles())
                if (files.contains(f))
                    out() << QDir(folder).filePath(PeopleNetExport::fileName(f)) << Qt::endl;
        }
    } catch (const ExportFileError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    } catch (const DbError&) {
        err() << (kind == u"excel" ? exportReadFailedMessage() : PeopleNetExport::readFailedMessage()) << Qt::endl;
        return 1;
    }
    return 0;
}

namespace {

Command exportCommand(const QString& kind, const QString& synopsis, const QString& summary)
{
    Command c;
    c.words = {QStringLiteral("export"), kind};
    c.summary = summary;
    c.arguments = {synopsis};
    c.ownParser = [kind](const QStringList& args, const Options& opt) { return cmdExport(QStringList{kind} + args, opt); };
    return c;
}

const CommandRegistration excel(exportCommand(
    QStringLiteral("excel"),
    QStringLiteral("--dir PASTA [--order registro|ccreg|nome|ccnome] [--cond todos|ativo|afastado|desligado] [--f1 X … --f8 Y]"),
    QStringLiteral("grava EXP_FUNC.XLS com os funcionários da empresa do login")));
const CommandRegistration peoplenet(exportCommand(
    QStringLiteral("peoplenet"),
    QStringLiteral("--dir PASTA [--order …] [--cond …] [--files empresas,setores,funcoes,centros,funcionarios,historicos] [--f1 X … --f8 Y]"),
    QStringLiteral("grava os arquivos da interface PeopleNet (empresas 001 a 004)")));

}  // namespace

}  // namespace rh::cli

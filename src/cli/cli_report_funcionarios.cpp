#include "cli/cli_commands.h"
#include "core/database.h"
#include "report/report_runner.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "reports/configurable/qr_funcionario.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace rh::cli {

namespace {

const char* kHelpFuncionarios =
    "Uso: rh-cli --company C --user U report funcionarios --model N [--conditions CC,CC] [--inhibit-dismissed]\n"
    "       [--show-salaries] [--f1 X ... --f12 Y] [--normal]\n"
    "       (--text ARQUIVO [--figures ARQUIVO] | --pdf ARQUIVO [--summary-pdf ARQUIVO])\n"
    "Emite o modelo N da \"Emissão do Cadastro de Funcionários\" com as opções que os modelos não guardam:\n"
    "condições marcadas, \"Inibir Demitidos no Mês\", \"Apresentar Salários\", os filtros f1 a f12 da ordem do\n"
    "modelo e a impressão normal em vez da condensada. --text grava a listagem texto (FOL_<usuario>.166) e\n"
    "--figures os números do resumo (.266); --pdf grava o relatório gráfico (a listagem ou, em \"Somente\n"
    "Resumo\", o resumo) e --summary-pdf o relatório do resumo.\n";

// The menu item's rights position ("Emissão do Cadastro de Funcionários").
constexpr int kRightsPosition = 103;

bool copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    err() << QStringLiteral("Não foi possível gravar o arquivo %1").arg(to) << Qt::endl;
    return false;
}

}  // namespace

int cmdReportFuncionarios(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QString model, conditions, text, figures, pdf, summaryPdf;
    QStringList filters(12, QString());
    bool inhibit = false, salaries = false, normal = false;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelpFuncionarios << Qt::flush;
            return 0;
        }
        if (a == u"--inhibit-dismissed" || a == u"--show-salaries" || a == u"--normal") {
            (a == u"--normal" ? normal : a == u"--show-salaries" ? salaries : inhibit) = true;
            continue;
        }
        QString* target = a == u"--model" ? &model : a == u"--conditions" ? &conditions : a == u"--text" ? &text
                          : a == u"--figures" ? &figures : a == u"--pdf" ? &pdf : a == u"--summary-pdf" ? &summaryPdf
                                                                                                       : nullptr;
        int filter = 0;
        if (!target && a.startsWith(QLatin1String("--f"))) {
            bool ok = false;
            filter = a.mid(3).toInt(&ok);
            if (ok && filter >= 1 && filter <= 12)
                target = &filters[filter - 1];
        }
        if (!target) {
            err() << QStringLiteral("Argumento inesperado: %1").arg(a) << Qt::endl << kHelpFuncionarios;
            return 2;
        }
        if (args.isEmpty()) {
            err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
            return 2;
        }
        *target = args.takeFirst();
        if (filter)
            *target = configurable::completeFilter(filter, *target);
    }
    bool numberOk = false;
    const int number = model.toInt(&numberOk);
    if (!numberOk || (text.isEmpty() == pdf.isEmpty()) || (!figures.isEmpty() && text.isEmpty()) ||
        (!summaryPdf.isEmpty() && pdf.isEmpty())) {
        err() << kHelpFuncionarios << Qt::flush;
        return 2;
    }

    auto s = CliSession::login(opt, kRightsPosition);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    std::optional<configurable::ReportModel> m;
    try {
        m = configurable::ModelStore(ctx.db).load(number);
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    if (!m) {
        err() << QStringLiteral("Relatório não encontrado") << Qt::endl;
        return 1;
    }
    configurable::ListingRequest r = configurable::requestFromModel(*m, ctx.session.empresa);
    r.selection.filters = filters;
    for (const QString& c : conditions.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r.selection.conditionCodes << c.trimmed().rightJustified(2, QLatin1Char('0'));
    r.inhibitDismissed = inhibit;
    r.showSalaries = salaries;
    r.condensed = !normal;
    r.textKind = !text.isEmpty();

    // The working files go to a folder of their own; their bytes are the
    // form's whatever folder they are written in.
    QTemporaryDir work;
    Session session = ctx.session;
    session.pasta_relatorios = work.path();
    const configurable::ListingResult result =
        configurable::EmployeeListing(ctx.db, session, ctx.clock.today()).run(r);
    if (!result.ok) {
        err() << result.error << Qt::endl;
        return 1;
    }
    if (r.textKind) {
        if (!copyFile(result.listingPath, text))
            return 1;
        out() << QFileInfo(text).absoluteFilePath() << Qt::endl;
        if (!figures.isEmpty()) {
            if (!result.summary) {
                err() << QStringLiteral("O modelo não produz resumo; %1 não foi gravado.").arg(figures) << Qt::endl;
                return 1;
            }
            if (!copyFile(result.figuresPath, figures))
                return 1;
            out() << QFileInfo(figures).absoluteFilePath() << Qt::endl;
        }
        return 0;
    }
    QString error;
    auto writeSummary = [&](const QString& path) {
        Tqr_resumo_func qr(session, ctx.clock.today(), r.summaryKind);
        return qr.open(result.figuresPath, &error) &&
               report::ReportRunner::writePdf(qr, QFileInfo(path).absoluteFilePath(), &error);
    };
    bool ok = true;
    if (r.outputKind == 3) {
        ok = writeSummary(pdf);
    } else {
        Tqr_funcionario qr(session, ctx.clock.today(), r.cabec, configurable::EmployeeListing::regua1(r.attributeLines));
        ok = qr.open(result.listingPath, &error) &&
             report::ReportRunner::writePdf(qr, QFileInfo(pdf).absoluteFilePath(), &error);
    }
    if (ok && !summaryPdf.isEmpty()) {
        if (!result.summary) {
            err() << QStringLiteral("O modelo não produz resumo; %1 não foi gravado.").arg(summaryPdf) << Qt::endl;
            return 1;
        }
        ok = writeSummary(summaryPdf);
    }
    if (!ok) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << QFileInfo(pdf).absoluteFilePath() << Qt::endl;
    if (!summaryPdf.isEmpty())
        out() << QFileInfo(summaryPdf).absoluteFilePath() << Qt::endl;
    return 0;
}

}  // namespace rh::cli

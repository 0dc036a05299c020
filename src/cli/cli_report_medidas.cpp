#include "cli/cli_commands.h"
#include "core/database.h"
#include "employees/uniforms/qr_medidas1.h"
#include "report/report_runner.h"

#include <QFileInfo>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report medidas [--groups 0,1,2,3,4] [--category 0..4] --pdf ARQUIVO\n"
    "Grava em PDF o \"Resumo de Medidas de Uniformes\" da empresa: grupos de função (0 Administração,\n"
    "1 Operacional, 2 Motorista, 3 Cobrador, 4 Manutencao; padrão: todos) e categoria (cor) 0 a 4\n"
    "(padrão: todas as categorias).\n";

}  // namespace

int cmdReportMedidas(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QString groupsText = QStringLiteral("0,1,2,3,4");
    QString categoryText;
    QString pdf;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        QString* target = a == u"--groups" ? &groupsText : a == u"--category" ? &categoryText : a == u"--pdf" ? &pdf : nullptr;
        if (!target) {
            err() << QStringLiteral("Argumento inesperado: %1").arg(a) << Qt::endl << kHelp;
            return 2;
        }
        if (args.isEmpty()) {
            err() << QStringLiteral("Falta o valor de %1").arg(a) << Qt::endl;
            return 2;
        }
        *target = args.takeFirst();
    }
    if (pdf.isEmpty()) {
        err() << kHelp << Qt::flush;
        return 2;
    }
    QList<int> groups;
    for (const QString& g : groupsText.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = g.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 4) {
            err() << QStringLiteral("Grupo inválido: %1 (use 0 a 4)").arg(g) << Qt::endl;
            return 2;
        }
        if (!groups.contains(n))
            groups << n;
    }
    std::sort(groups.begin(), groups.end());
    int category = 5;
    if (!categoryText.isEmpty()) {
        bool ok = false;
        category = categoryText.trimmed().toInt(&ok);
        if (!ok || category < 0 || category > 4) {
            err() << QStringLiteral("Categoria inválida: %1 (use 0 a 4)").arg(categoryText) << Qt::endl;
            return 2;
        }
    }

    // The menu item has no rights position: every logged-in user may run it.
    auto s = CliSession::login(opt, 0);
    if (!s)
        return 1;
    AppContext& ctx = s->context();
    Tqr_medidas1 qr(ctx.session, ctx.clock.today(), category);
    try {
        qr.select(ctx.db, ctx.session.empresa.str(), groups);
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    QString error;
    if (!report::ReportRunner::writePdf(qr, QFileInfo(pdf).absoluteFilePath(), &error)) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << QFileInfo(pdf).absoluteFilePath() << Qt::endl;
    return 0;
}

}  // namespace rh::cli

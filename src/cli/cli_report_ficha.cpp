#include "cli/cli_commands.h"
#include "core/database.h"
#include "recruitment/record_card/record_card.h"
#include "report/report_document.h"
#include "report/report_runner.h"

#include <QFileInfo>
#include <QMap>

namespace rh::cli {

namespace {

const char* kHelp =
    "Uso: rh-cli --company C --user U report ficha (--numero N | --nome NOME) [--layout 1|2] --pdf ARQUIVO\n"
    "Grava em PDF a ficha do candidato: layout 1 (uma página em paisagem) ou 2 (frente e verso, o padrão).\n"
    "Por nome, imprime uma ficha para cada candidato com exatamente esse nome.\n";

int usage(const QString& message)
{
    err() << message << Qt::endl << kHelp << Qt::flush;
    return 2;
}

}  // namespace

int cmdReportFicha(const QStringList& argsIn, const Options& opt)
{
    QStringList args = argsIn;
    QMap<QString, QString> v;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--help") {
            out() << kHelp << Qt::flush;
            return 0;
        }
        if (a != u"--numero" && a != u"--nome" && a != u"--layout" && a != u"--pdf")
            return usage(QStringLiteral("Argumento inesperado: %1").arg(a));
        if (args.isEmpty())
            return usage(QStringLiteral("Falta o valor de %1").arg(a));
        v[a] = args.takeFirst();
    }
    if (!v.contains("--pdf"))
        return usage(QStringLiteral("Falta --pdf"));
    CardSelection s;
    s.porNome = v.contains("--nome");
    if (s.porNome == v.contains("--numero"))
        return usage(QStringLiteral("Informe --numero ou --nome"));
    if (s.porNome) {
        s.nome = v["--nome"].trimmed().toUpper();
        if (s.nome.isEmpty()) {
            err() << QStringLiteral("Indique o nome do Candidato") << Qt::endl;
            return 2;
        }
    } else {
        bool ok = false;
        s.numero = v["--numero"].trimmed().toInt(&ok);
        if (!ok || s.numero <= 0) {
            err() << QStringLiteral("Indique o Numero de Identificação do Candidato") << Qt::endl;
            return 2;
        }
    }
    const QString layout = v.value("--layout", QStringLiteral("2"));
    if (layout != u"1" && layout != u"2")
        return usage(QStringLiteral("Layout desconhecido: %1").arg(layout));

    // "Relatório" -> "Candidatos" -> "Ficha de Candidato" needs rights position 102.
    auto session = CliSession::login(opt, 102);
    if (!session)
        return 1;
    AppContext& ctx = session->context();
    const QString target = QFileInfo(v["--pdf"]).absoluteFilePath();
    try {
        if (!selectsCandidates(ctx.db, s)) {
            err() << candidateNotFoundMessage() << Qt::endl;
            return 1;
        }
        auto doc = buildRecordCard(ctx.db, ctx.session, s, layout == u"1" ? CardLayout::Layout1 : CardLayout::Layout2);
        QString error;
        if (!report::ReportRunner::writePdf(*doc, target, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
    } catch (const DbError& e) {
        err() << e.text() << Qt::endl;
        return 1;
    }
    out() << target << Qt::endl;
    return 0;
}

}  // namespace rh::cli

#include "shell/startup.h"

#include "core/short_date.h"
#include "shell/login_store.h"

#include <QDir>

namespace rh {

QString programFolderForReports(const QString& programDir)
{
    QString p = QDir::toNativeSeparators(programDir);
    while (p.size() > 1 && (p.endsWith(u'\\') || p.endsWith(u'/')))
        p.chop(1);
    return p;
}

StartupResult startSession(const QString& configPath, const QString& programDir, Session& session,
                           const QString& firstLongMonthName)
{
    StartupResult r;
    session.data_gravacao = QStringLiteral("dd/mm/yyyy");
    session.impressora = QStringLiteral("PRN");
    session.pasta_relatorios = programFolderForReports(programDir);
    const ConfigResult cfg = readConfig(configPath);
    if (!cfg.ok) {
        r.message = cfg.error;
        return r;
    }
    r.config = cfg.config;
    session.data_gravacao = cfg.config.dataGravacao;
    short_date::setNotation(cfg.config.dataDisplay);
    QString error;
    r.db = Database::open(cfg.config.db, programDir, &error);
    if (!r.db) {
        r.title = QStringLiteral("Sistema de RH");
        r.message = QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.");
        return r;
    }
    // A failing session statement is rolled back and start-up goes on.
    r.db->prepareSession(firstLongMonthName);
    try {
        LoginStore store(*r.db);
        if (const auto p = store.generalParams())
            session.acesso_candidato = p->ace.left(1);
    } catch (const DbError&) {
        // No FOLPARCA: `acesso_candidato` stays empty.
    }
    r.ok = true;
    return r;
}

}  // namespace rh

/*
 * Reads the configuration file into an AppConfig in a fixed order: the date masks, the DataBase
 * section (with an environment override for the password, then the two time limits, the SSL mode
 * and the CA file), then the printer section. Each value is checked as it is read, and the first
 * bad one returns at once with an error text and ok still false, leaving the fields before it
 * filled and those after it at their defaults. sslModes and parsePorta are shared with other
 * callers so they check values the same way.
 */
#include "core/config.h"

#include "core/ini_file.h"

namespace rh {

const QStringList& sslModes()
{
    // Built once, on the first call; the order is the one the header gives, weakest first, and the
    // SSL error message lists it as it stands.
    static const QStringList modes{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"),
                                   QStringLiteral("verify-full")};
    return modes;
}

bool parsePorta(const QString& text, int* porta)
{
    bool ok = false;
    // The leading "0" makes an empty value port 0 ("" → "0" → 0) and keeps padding harmless ("
    // 5432 " → "05432" → 5432), while a sign fails to parse ("-1" → "0-1").
    const int v = QString(QStringLiteral("0") + text.trimmed()).toInt(&ok);
    if (!ok || v < 0 || v > 65535)
        return false;
    *porta = v;
    return true;
}

ConfigResult readConfig(const QString& path)
{
    ConfigResult r;
    IniFile ini;
    // A missing file and one that fails to load give the same start-up message.
    if (!IniFile::exists(path) || !ini.load(path)) {
        r.error = QStringLiteral("Parâmetros de Configuração não encontrado.");
        return r;
    }
    AppConfig& c = r.config;
    const QString grav = ini.value(QStringLiteral("Mascaras"), QStringLiteral("Data_gravacao"));
    // Only the first 11 characters are kept; a blank value keeps the default "dd/mm/yyyy".
    if (!grav.trimmed().isEmpty())
        c.dataGravacao = grav.left(11);
    const QString disp = ini.value(QStringLiteral("Mascaras"), QStringLiteral("Data_display"));
    if (!disp.trimmed().isEmpty())
        c.dataDisplay = disp;
    const QString sec = QStringLiteral("DataBase");
    c.db.protocolo = ini.value(sec, QStringLiteral("Protocolo")).trimmed();
    c.db.host = ini.value(sec, QStringLiteral("Host")).trimmed();
    const QString porta = ini.value(sec, QStringLiteral("Porta"));
    if (!parsePorta(porta, &c.db.porta)) {
        r.error = QStringLiteral("Porta inválida no arquivo de configuração: \"%1\".").arg(porta.trimmed());
        return r;
    }
    c.db.banco = ini.value(sec, QStringLiteral("Banco_de_Dados")).trimmed();
    c.db.usuario = ini.value(sec, QStringLiteral("Usuario")).trimmed();
    // Unlike the other keys the password is not trimmed, so spaces around it count.
    c.db.senha = ini.value(sec, QStringLiteral("Senha"));
    const QByteArray envSenha = qgetenv("RH_DB_PASSWORD");
    // Only a non-empty variable overrides; an empty one leaves the file's password in place.
    if (!envSenha.isEmpty()) {
        c.db.senha = QString::fromLocal8Bit(envSenha);
        c.db.passwordFromEnvironment = true;
    }
    // Optional time limits in seconds (0: no limit); empty keeps the default.
    const struct {
        const char* key;
        int* value;
    } limits[] = {{"Tempo_Conexao", &c.db.connectTimeout}, {"Tempo_Comando", &c.db.statementTimeout}};
    // Each entry pairs a key with the field it fills, so an empty key keeps 15 or 60; "90" gives
    // 90, while "-5" or "1 min" stops with an error.
    for (const auto& l : limits) {
        const QString text = ini.value(sec, QLatin1String(l.key)).trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < 0 || v > 86400) {
            r.error = QStringLiteral("%1 inválido no arquivo de configuração: \"%2\" (informe os segundos).")
                          .arg(QLatin1String(l.key), text);
            return r;
        }
        *l.value = v;
    }
    // Lowercased so "Require" matches "require"; an empty mode is allowed and leaves the choice to
    // the client library.
    c.db.sslMode = ini.value(sec, QStringLiteral("SSL_Modo")).trimmed().toLower();
    if (!c.db.sslMode.isEmpty() && !sslModes().contains(c.db.sslMode)) {
        // The message quotes the file's own value, before lowercasing.
        r.error = QStringLiteral("SSL_Modo inválido no arquivo de configuração: \"%1\" (use %2).")
                      .arg(ini.value(sec, QStringLiteral("SSL_Modo")).trimmed(), sslModes().join(QStringLiteral(", ")));
        return r;
    }
    // The client library reads its options split at ";" (the driver's
    // separator) and up to a NUL: such a path cannot reach it whole.
    c.db.sslCa = ini.value(sec, QStringLiteral("SSL_CA")).trimmed();
    if (c.db.sslCa.contains(u';') || c.db.sslCa.contains(QChar(0))) {
        r.error = QStringLiteral("SSL_CA inválido no arquivo de configuração: o caminho \"%1\" não pode ter \";\".")
                      .arg(c.db.sslCa);
        return r;
    }
    const QString printer = QStringLiteral("Impressora");
    c.rota = ini.value(printer, QStringLiteral("Rota")).trimmed();
    c.graphicQueue = ini.value(printer, QStringLiteral("Grafica")).trimmed();
    const QString espera = ini.value(printer, QStringLiteral("Espera")).trimmed();
    // An empty Espera keeps 60 seconds; "0" and "3601" are both refused.
    if (!espera.isEmpty()) {
        bool number = false;
        const int seconds = espera.toInt(&number);
        if (!number || seconds < 1 || seconds > 3600) {
            r.error = QStringLiteral("Espera inválida no arquivo de configuração: \"%1\" (use de 1 a 3600 segundos).")
                          .arg(espera);
            return r;
        }
        c.printWaitSeconds = seconds;
    }
    // The only place ok becomes true; every earlier return leaves it false with error set.
    r.ok = true;
    return r;
}

}  // namespace rh

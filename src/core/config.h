#pragma once
#include <QString>
#include <QStringList>

namespace rh {

// The six connection settings of the "DataBase" section.
struct DbSettings {
    QString protocolo;
    QString host;
    int porta = 0;
    QString banco;
    QString usuario;
    QString senha;
    // The password came from RH_DB_PASSWORD instead of the file.
    bool passwordFromEnvironment = false;
    // Seconds to wait for the server to answer a new connection.
    int connectTimeout = 15;
    // Seconds a statement of interactive work may run (0: no limit).
    int statementTimeout = 60;
    // Open for reading only (a SQLite file another program is writing).
    bool readOnly = false;
    // PostgreSQL encryption: "disable" … "verify-full" (empty: the client
    // library's default), and the file of the certificate authority that
    // signs the server's certificate (empty: the library's default file).
    QString sslMode;
    QString sslCa;
};

// What start-up reads from the configuration file.
struct AppConfig {
    QString dataGravacao = QStringLiteral("dd/mm/yyyy");
    QString dataDisplay = QStringLiteral("dd/mm/yyyy");
    DbSettings db;
    QString rota;  // [Impressora] Rota=: path of the workstation printer file
    // [Impressora] Grafica=: the print queue of the banded reports (empty:
    // the default queue), apart from the listing device of the printer file.
    QString graphicQueue;
    // [Impressora] Espera=: seconds a print may wait for the print service
    // or the printer device before it is given up.
    int printWaitSeconds = 60;
};

struct ConfigResult {
    bool ok = false;
    QString error;  // in the system's words
    AppConfig config;
};

// Reads the configuration file. A missing file gives the start-up message;
// a "Porta" that is not a number is an error too (an empty one is port 0).
// The password may come from RH_DB_PASSWORD instead of the "Senha" key.
ConfigResult readConfig(const QString& path);

// The SSL modes of the PostgreSQL client library, weakest first.
const QStringList& sslModes();

// Parses "Porta" as start-up does: "0" put in front of the value.
bool parsePorta(const QString& text, int* porta);

}  // namespace rh

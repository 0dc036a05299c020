#include "core/db_failure.h"

namespace rh {

namespace {

// SQLite primary result codes (extended codes carry them in the low byte).
enum SqliteCode {
    SqlitePerm = 3, SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteIoErr = 10,
    SqliteCorrupt = 11, SqliteFull = 13, SqliteCantOpen = 14, SqliteNotADb = 26,
};

int sqliteCode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().trimmed().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

int oracleCode(const QSqlError& e)
{
    QString digits;
    for (const QChar c : e.nativeErrorCode())
        if (c.isDigit())
            digits += c;
    return digits.isEmpty() ? -1 : digits.toInt();
}

QString pgState(const QSqlError& e)
{
    return e.nativeErrorCode().trimmed().toUpper();
}

bool pgConnectionLost(const QString& s)
{
    // 08: connection exception; 57P01/57P02: the server ended the session
    // (administrator, crash); 57P05 and 25P03: idle sessions ended.
    return s.startsWith(QLatin1String("08")) || s == u"57P01" || s == u"57P02" || s == u"57P05"
           || s == u"25P03";
}

}  // namespace

DbFailureKind classifyFailure(Dialect::Kind kind, const QSqlError& error)
{
    switch (kind) {
    case Dialect::Kind::SQLite:
        switch (sqliteCode(error)) {
        case SqlitePerm: case SqliteBusy: case SqliteLocked: case SqliteReadOnly: case SqliteIoErr:
        case SqliteCorrupt: case SqliteFull: case SqliteCantOpen: case SqliteNotADb:
            return DbFailureKind::WriteRefused;
        default:
            return DbFailureKind::Statement;
        }
    case Dialect::Kind::PostgreSQL: {
        const QString s = pgState(error);
        if (pgConnectionLost(s))
            return DbFailureKind::ConnectionLost;
        if (s == u"57014")
            return DbFailureKind::TimedOut;
        if (s == u"25006" || s == u"42501" || s.startsWith(QLatin1String("53")) || s.startsWith(QLatin1String("58"))
            || s == u"XX001" || s == u"XX002")
            return DbFailureKind::WriteRefused;
        return DbFailureKind::Statement;
    }
    case Dialect::Kind::Oracle:
    case Dialect::Kind::Other:
        switch (oracleCode(error)) {
        case 28: case 1012: case 2396: case 3113: case 3114: case 3135: case 12152: case 12537:
        case 12541: case 12543: case 12547: case 12570: case 12571:
            return DbFailureKind::ConnectionLost;
        case 1013:
            return DbFailureKind::TimedOut;
        case 1031: case 1653: case 1654: case 16000:
            return DbFailureKind::WriteRefused;
        default:
            return DbFailureKind::Statement;
        }
    }
    return DbFailureKind::Statement;
}

QString failureText(Dialect::Kind kind, const QSqlError& error, int statementTimeout)
{
    switch (classifyFailure(kind, error)) {
    case DbFailureKind::ConnectionLost:
        return QStringLiteral("A conexão com o Servidor de Dados foi perdida.");
    case DbFailureKind::TimedOut:
        return statementTimeout > 0
                   ? QStringLiteral("O Servidor de Dados não concluiu o comando em %1; a operação foi cancelada.")
                         .arg(secondsText(statementTimeout))
                   : QStringLiteral("O comando foi cancelado pelo Servidor de Dados.");
    case DbFailureKind::WriteRefused: {
        const int lite = kind == Dialect::Kind::SQLite ? sqliteCode(error) : -1;
        const QString pg = kind == Dialect::Kind::PostgreSQL ? pgState(error) : QString();
        const int ora = kind == Dialect::Kind::Oracle ? oracleCode(error) : -1;
        if (lite == SqliteReadOnly || pg == u"25006" || ora == 16000)
            return QStringLiteral("O banco de dados não aceita gravação: está aberto somente para leitura ou o "
                                  "arquivo não tem permissão de escrita.");
        if (lite == SqlitePerm || pg == u"42501" || ora == 1031)
            return QStringLiteral("O usuário do banco de dados não tem permissão para esta gravação.");
        if (lite == SqliteFull || pg == u"53100" || ora == 1653 || ora == 1654)
            return QStringLiteral("Não há espaço em disco para gravar no banco de dados.");
        if (lite == SqliteBusy || lite == SqliteLocked)
            return QStringLiteral("O banco de dados está ocupado por outro usuário; tente novamente.");
        if (lite == SqliteCorrupt || lite == SqliteNotADb || pg.startsWith(QLatin1String("XX")))
            return QStringLiteral("O arquivo do banco de dados está danificado.");
        if (lite == SqliteCantOpen)
            return QStringLiteral("O arquivo do banco de dados não pôde ser aberto para gravação.");
        if (lite == SqliteIoErr || pg.startsWith(QLatin1String("58")))
            return QStringLiteral("Erro de leitura ou gravação no arquivo do banco de dados.");
        return QStringLiteral("O Servidor de Dados recusou a gravação por falta de recursos.");
    }
    case DbFailureKind::Statement:
        break;
    }
    // Statements that met another clerk's work or a value the column does
    // not take: told in the system's words rather than the driver's.
    const int liteExtended = kind == Dialect::Kind::SQLite ? error.nativeErrorCode().trimmed().toInt() : -1;
    const QString pg = kind == Dialect::Kind::PostgreSQL ? pgState(error) : QString();
    const int ora = kind == Dialect::Kind::Oracle ? oracleCode(error) : -1;
    if (pg == u"40P01" || pg == u"40001" || ora == 60 || ora == 8177)
        return QStringLiteral("A operação coincidiu com a de outro usuário e foi desfeita; nada foi gravado. "
                              "Repita a operação.");
    if (pg == u"23505" || ora == 1 || liteExtended == 2067 || liteExtended == 1555)
        return QStringLiteral("Já existe um registro com esta chave; outro usuário pode tê-lo gravado agora.");
    if (pg == u"23503" || ora == 2291 || ora == 2292 || liteExtended == 787)
        return QStringLiteral("O registro está ligado a outros registros e não pode ser gravado ou excluído assim.");
    if (pg == u"22001" || ora == 12899)
        return QStringLiteral("Um valor é maior do que o campo do banco de dados comporta.");
    if (pg == u"23502" || ora == 1400 || liteExtended == 1299)
        return QStringLiteral("Falta um valor obrigatório para o banco de dados.");
    const QString t = error.text().trimmed();
    return t.isEmpty() ? QStringLiteral("erro de banco de dados") : t;
}

DbFailureKind failureKindOf(const DbError& e)
{
    if (const auto* f = dynamic_cast<const DbFailure*>(&e))
        return f->kind();
    return DbFailureKind::Statement;
}

QString secondsText(int seconds)
{
    return seconds == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(seconds);
}

QString connectionLostInTransactionText()
{
    return QStringLiteral("A conexão com o Servidor de Dados foi perdida durante a operação; nada foi gravado. "
                          "Repita a operação.");
}

QString connectionRestoredText()
{
    return QStringLiteral("Conexão com o Servidor de Dados restabelecida.");
}

}  // namespace rh

/*
 * Turns a driver's failure into the program's terms. Each dialect's native code (SQLite result
 * code, PostgreSQL SQLSTATE or Oracle error number) is read into a DbCondition by dbCondition, and
 * both classifyFailure and failureText start from that one reading. classifyFailure folds the
 * conditions into the four DbFailureKind groups. failureText picks a Portuguese sentence for the
 * clerk and hands anything it has no words for to unknownFailureText, which writes the driver's
 * text to the message log. The remaining functions supply shared texts and recover the kind from a
 * caught DbError.
 */
#include "core/db_failure.h"

#include "core/message_log.h"

namespace rh {

namespace {

// SQLite primary result codes (extended codes carry them in the low byte)
// and the extended constraint codes the program tells apart.
enum SqliteCode {
    SqlitePerm = 3, SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteIoErr = 10,
    SqliteCorrupt = 11, SqliteFull = 13, SqliteCantOpen = 14, SqliteNotADb = 26,
    SqliteConstraintForeignKey = 787, SqliteConstraintNotNull = 1299, SqliteConstraintPrimaryKey = 1555,
    SqliteConstraintUnique = 2067,
};

// Extended constraint codes are matched whole first, because their low byte alone would only say
// "constraint". Every other code is read by the primary result in its low byte, so an extended
// busy or I/O code lands with its primary one.
DbCondition sqliteCondition(const QSqlError& e)
{
    bool ok = false;
    // A native code that is empty or not a number yields Other.
    const int code = e.nativeErrorCode().trimmed().toInt(&ok);
    if (!ok)
        return DbCondition::Other;
    switch (code) {
    case SqliteConstraintUnique:
    case SqliteConstraintPrimaryKey: return DbCondition::DuplicateKey;
    case SqliteConstraintForeignKey: return DbCondition::ForeignKey;
    case SqliteConstraintNotNull: return DbCondition::MissingValue;
    default: break;
    }
    // Example: 517 is 2*256+5, so its low byte 5 gives Busy. A plain 19, or an extended constraint
    // not matched above, has no case here and gives Other.
    switch (code & 0xff) {
    case SqlitePerm: return DbCondition::NoPermission;
    case SqliteBusy: return DbCondition::Busy;
    case SqliteLocked: return DbCondition::Locked;
    case SqliteReadOnly: return DbCondition::ReadOnly;
    case SqliteIoErr: return DbCondition::IoError;
    case SqliteCorrupt: return DbCondition::Damaged;
    case SqliteFull: return DbCondition::DiskFull;
    case SqliteCantOpen: return DbCondition::CantOpen;
    case SqliteNotADb: return DbCondition::NotADatabase;
    default: return DbCondition::Other;
    }
}

DbCondition pgCondition(const QSqlError& e)
{
    // Trimmed and upper-cased so the comparisons below match however the driver spaces or cases
    // the SQLSTATE.
    const QString s = e.nativeErrorCode().trimmed().toUpper();
    // 08: connection exception; 57P01/57P02: the server ended the session
    // (administrator, crash); 57P05 and 25P03: idle sessions ended.
    if (s.startsWith(QLatin1String("08")) || s == u"57P01" || s == u"57P02" || s == u"57P05" || s == u"25P03")
        return DbCondition::ConnectionLost;
    if (s == u"57014") return DbCondition::TimedOut;
    if (s == u"25006") return DbCondition::ReadOnly;
    if (s == u"42501") return DbCondition::NoPermission;
    // The exact 53100 must come before the test for the 53 class, or a full disk would read as
    // ResourcesExhausted.
    if (s == u"53100") return DbCondition::DiskFull;
    if (s.startsWith(QLatin1String("53"))) return DbCondition::ResourcesExhausted;
    if (s.startsWith(QLatin1String("58"))) return DbCondition::IoError;
    if (s == u"XX001" || s == u"XX002") return DbCondition::Damaged;
    if (s == u"40P01" || s == u"40001") return DbCondition::Conflict;
    if (s == u"23505") return DbCondition::DuplicateKey;
    if (s == u"23503") return DbCondition::ForeignKey;
    if (s == u"22001") return DbCondition::ValueTooLong;
    if (s == u"23502") return DbCondition::MissingValue;
    if (s == u"55P03") return DbCondition::Busy;
    return DbCondition::Other;
}

// The ORA- number: the native code's digits (QOCI), or "ORA-nnnnn" in the
// text when the code is an ODBC state.
int oracleCode(const QSqlError& e)
{
    const QString native = e.nativeErrorCode();
    // When the native code lacks the ORA- prefix (an ODBC state), the number is taken from the
    // five characters after the first ORA- in the text, so "ORA-00001: ..." gives 1. When the text
    // has no ORA- either, the digits of the native code are used.
    if (!native.contains(QLatin1String("ORA-"))) {
        const qsizetype at = e.text().indexOf(QLatin1String("ORA-"));
        if (at >= 0)
            return e.text().mid(at + 4, 5).toInt();
    }
    // Every digit of the native code is joined: "ORA-12541" gives 12541, and an ODBC state "08S01"
    // gives 801, which no case below knows. A code without digits gives -1, which also ends as
    // Other.
    QString digits;
    for (const QChar c : native)
        if (c.isDigit())
            digits += c;
    return digits.isEmpty() ? -1 : digits.toInt();
}

DbCondition oracleCondition(const QSqlError& e)
{
    // Numbers are matched without leading zeros, as oracleCode returns them; any number not
    // listed, including -1, is Other.
    switch (oracleCode(e)) {
    case 28: case 1012: case 2396: case 3113: case 3114: case 3135: case 12152: case 12537:
    case 12541: case 12543: case 12547: case 12570: case 12571:
        return DbCondition::ConnectionLost;
    case 1013: return DbCondition::TimedOut;
    case 1031: return DbCondition::NoPermission;
    case 1653: case 1654: return DbCondition::DiskFull;
    case 16000: return DbCondition::ReadOnly;
    case 60: case 8177: return DbCondition::Conflict;
    case 1: return DbCondition::DuplicateKey;
    case 2291: case 2292: return DbCondition::ForeignKey;
    case 12899: return DbCondition::ValueTooLong;
    case 1400: return DbCondition::MissingValue;
    case 54: return DbCondition::Busy;
    default: return DbCondition::Other;
    }
}

}  // namespace

DbCondition dbCondition(Dialect::Kind kind, const QSqlError& error)
{
    switch (kind) {
    case Dialect::Kind::SQLite: return sqliteCondition(error);
    case Dialect::Kind::PostgreSQL: return pgCondition(error);
    // A dialect of kind Other is read with the Oracle numbers.
    case Dialect::Kind::Oracle:
    case Dialect::Kind::Other: return oracleCondition(error);
    }
    // Reached only for a kind value that none of the cases names.
    return DbCondition::Other;
}

DbFailureKind classifyFailure(Dialect::Kind kind, const QSqlError& error)
{
    // Key, reference, missing-value, too-long and conflict conditions concern just this statement,
    // as does Other, and end as Statement below. Conditions of the file, server or session map to
    // WriteRefused or to their own kind.
    switch (dbCondition(kind, error)) {
    case DbCondition::ConnectionLost:
        return DbFailureKind::ConnectionLost;
    case DbCondition::TimedOut:
        return DbFailureKind::TimedOut;
    case DbCondition::Busy:
        // A busy SQLite file cannot be written now; a row lock a server
        // refused belongs to this one statement.
        return kind == Dialect::Kind::SQLite ? DbFailureKind::WriteRefused : DbFailureKind::Statement;
    case DbCondition::Locked: case DbCondition::ReadOnly: case DbCondition::NoPermission:
    case DbCondition::DiskFull: case DbCondition::Damaged: case DbCondition::NotADatabase:
    case DbCondition::CantOpen: case DbCondition::IoError: case DbCondition::ResourcesExhausted:
        return DbFailureKind::WriteRefused;
    case DbCondition::Other: case DbCondition::DuplicateKey: case DbCondition::ForeignKey:
    case DbCondition::MissingValue: case DbCondition::ValueTooLong: case DbCondition::Conflict:
        break;
    }
    return DbFailureKind::Statement;
}

QString failureText(Dialect::Kind kind, const QSqlError& error, int statementTimeout)
{
    switch (dbCondition(kind, error)) {
    case DbCondition::ConnectionLost:
        return QStringLiteral("A conexão com o Servidor de Dados foi perdida.");
    case DbCondition::TimedOut:
        // Example: a limit of 15 names "15 segundos" in the sentence; a limit of 0 or below gives
        // the plain cancelled text without a time.
        return statementTimeout > 0
                   ? QStringLiteral("O Servidor de Dados não concluiu o comando em %1; a operação foi cancelada.")
                         .arg(secondsText(statementTimeout))
                   : QStringLiteral("O comando foi cancelado pelo Servidor de Dados.");
    case DbCondition::ReadOnly:
        return QStringLiteral("O banco de dados não aceita gravação: está aberto somente para leitura ou o "
                              "arquivo não tem permissão de escrita.");
    case DbCondition::NoPermission:
        return QStringLiteral("O usuário do banco de dados não tem permissão para esta gravação.");
    case DbCondition::DiskFull:
        return QStringLiteral("Não há espaço em disco para gravar no banco de dados.");
    case DbCondition::Busy:
        // On a server, Busy leaves the switch and gets unknownFailureText; only SQLite's busy file
        // shares the Locked sentence.
        if (kind != Dialect::Kind::SQLite)
            break;
        [[fallthrough]];
    case DbCondition::Locked:
        return QStringLiteral("O banco de dados está ocupado por outro usuário; tente novamente.");
    case DbCondition::Damaged:
    case DbCondition::NotADatabase:
        return QStringLiteral("O arquivo do banco de dados está danificado.");
    case DbCondition::CantOpen:
        return QStringLiteral("O arquivo do banco de dados não pôde ser aberto para gravação.");
    case DbCondition::IoError:
        return QStringLiteral("Erro de leitura ou gravação no arquivo do banco de dados.");
    case DbCondition::ResourcesExhausted:
        return QStringLiteral("O Servidor de Dados recusou a gravação por falta de recursos.");
    // Statements that met another clerk's work or a value the column does
    // not take: told in the system's words rather than the driver's.
    case DbCondition::Conflict:
        return QStringLiteral("A operação coincidiu com a de outro usuário e foi desfeita; nada foi gravado. "
                              "Repita a operação.");
    case DbCondition::DuplicateKey:
        return QStringLiteral("Já existe um registro com esta chave; outro usuário pode tê-lo gravado agora.");
    case DbCondition::ForeignKey:
        return QStringLiteral("O registro está ligado a outros registros e não pode ser gravado ou excluído assim.");
    case DbCondition::ValueTooLong:
        return QStringLiteral("Um valor é maior do que o campo do banco de dados comporta.");
    case DbCondition::MissingValue:
        return QStringLiteral("Falta um valor obrigatório para o banco de dados.");
    case DbCondition::Other:
        break;
    }
    // Reached for Other and for a server's Busy.
    return unknownFailureText(error);
}

QString unknownFailureText(const QSqlError& error)
{
    // The driver's own words are for whoever reads the program's message
    // log, not for the clerk.
    const QString detail = error.text().trimmed();
    // An empty driver text writes nothing to the log.
    if (!detail.isEmpty())
        qWarning("banco de dados: %s", qUtf8Printable(detail));
    const QString log = MessageLog::file();
    // The clerk's sentence names the log file only when MessageLog::file() gives one.
    return log.isEmpty() ? QStringLiteral("O banco de dados recusou o comando.")
                         : QStringLiteral("O banco de dados recusou o comando (o detalhe está em %1).").arg(log);
}

DbFailureKind failureKindOf(const DbError& e)
{
    // Only a thrown DbFailure carries a kind; any other DbError is taken as a failed statement.
    if (const auto* f = dynamic_cast<const DbFailure*>(&e))
        return f->kind();
    return DbFailureKind::Statement;
}

QString secondsText(int seconds)
{
    // Only exactly 1 takes the singular; 0 and negative values read "0 segundos" and "-3
    // segundos".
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

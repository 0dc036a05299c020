#include "core/database.h"

#include "core/db_failure.h"
#include "core/db_observer.h"
#include "core/server_probe.h"
#include "core/sqlite_file_check.h"
#include "core/write_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSysInfo>
#include <atomic>
#include <vector>

namespace rh {

namespace {

std::atomic<int> g_counter{0};

QString errorText(const QSqlError& e)
{
    QString t = e.text().trimmed();
    return t.isEmpty() ? QStringLiteral("erro de banco de dados") : t;
}

void bindAll(QSqlQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
}

// SQLite: the write lock is taken when the transaction starts, so that
// writers queue for the busy timeout instead of failing at once when a
// read-then-write transaction cannot wait. It is tried without waiting
// first; a wait for another program's transaction is told to the observer
// and paced by LockWait (tries every tenth of a second, the windows
// repainted between them). Returns the driver's error, invalid on success.
QSqlError beginImmediate(const QSqlDatabase& c, const Dialect& dialect, DbObserver* observer)
{
    QSqlQuery q(c);
    int timeout = 0;
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        timeout = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    bool begun = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    QSqlError error = q.lastError();
    if (!begun && isLockBusy(dialect, error) && timeout > 0) {
        LockWait wait(observer, timeout);
        while (!begun && isLockBusy(dialect, error) && wait.pause()) {
            begun = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            error = q.lastError();
        }
    }
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeout));
    return begun ? QSqlError() : error;
}

// A value of the client library's connection string, quoted.
QString conninfoValue(const QString& v)
{
    QString q = v;
    q.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + q + u'\'';
}

}  // namespace

QString sslCaPath(const DbSettings& settings, const QString& baseDir)
{
    if (settings.sslCa.isEmpty())
        return {};
    return QDir::cleanPath(QDir(baseDir).absoluteFilePath(settings.sslCa));
}

bool fetchNext(QSqlQuery& query)
{
    if (query.next())
        return true;
    const QSqlError error = query.lastError();
    if (!error.isValid())
        return false;
    // A server's SQLSTATE (five characters): the server cancelled the
    // read or dropped the connection; told in the system's words.
    if (error.nativeErrorCode().trimmed().size() == 5) {
        const DbFailureKind kind = classifyFailure(Dialect::Kind::PostgreSQL, error);
        if (kind != DbFailureKind::Statement)
            throw DbFailure(failureText(Dialect::Kind::PostgreSQL, error, 0), kind);
    }
    // The client library's own failure on a connection it has closed.
    if (query.driver() && !query.driver()->isOpen())
        throw DbFailure(QStringLiteral("A conexão com o Servidor de Dados foi perdida."), DbFailureKind::ConnectionLost);
    throw DbError(unknownFailureText(error));
}

bool DbCursor::next()
{
    if (end_)
        return false;
    bool more = false;
    try {
        more = fetchNext(q_);
    } catch (const DbError&) {
        end_ = true;
        q_.finish();
        throw;
    }
    if (!more) {
        end_ = true;
        q_.finish();
    }
    return more;
}

void DbCursor::close()
{
    end_ = true;
    q_.finish();
}

struct Database::State {
    QString baseDir;  // folder a relative SQLite file is taken from
    DbObserver* observer = nullptr;
    std::function<ChangeAuthor()> author;
    // Statements that failed inside the open transaction. PostgreSQL
    // refuses everything in an aborted transaction, the driver's freeing of
    // a prepared statement included: they are kept until it ends.
    std::vector<QSqlQuery> failed;
    // prepareSession's argument, to prepare a new session the same way.
    std::optional<QString> sessionMonth;
    // The server dropped the connection inside the open transaction: every
    // statement fails until that transaction ends.
    bool lostInTransaction = false;
    // The connection is to be made again before the next statement.
    bool reconnectDue = false;
    bool reconnecting = false;

    // Opens the driver's connection and runs the connect statements;
    // the reason in the system's words on failure.
    static bool connect(Database& db, QString* reason);
    // Closes and opens the connection again, with the session prepared as
    // before; tells the observer.
    static bool reconnect(Database& db, QString* reason);
    // Runs `attempt` (which returns the driver's error, invalid on success).
    // When the server dropped the connection: outside a transaction the
    // connection is made again and `attempt` run once more; inside one the
    // transaction is lost and DbFailure says so.
    static QSqlError run(Database& db, const std::function<QSqlError()>& attempt);
    static bool connectionLost(Database& db, const QSqlError& e);
    [[noreturn]] static void fail(const Database& db, const QSqlError& e);
    // Prepares, binds and runs a statement (see run); throws on failure.
    static QSqlQuery execute(Database& db, const QString& sql, const QVariantList& params, bool forwardOnly);
    static void reconnectIfDue(Database& db);
};

namespace {

QString failureReasonSqlite(const QSqlError& e, const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (dbCondition(Dialect::Kind::SQLite, e)) {
    case DbCondition::NotADatabase:
        return QStringLiteral("O arquivo \"%1\" não é um banco de dados SQLite.").arg(shown);
    case DbCondition::Damaged:
        return QStringLiteral("O arquivo de dados \"%1\" está danificado.").arg(shown);
    case DbCondition::CantOpen:
    case DbCondition::ReadOnly:
    case DbCondition::NoPermission:
        return QFileInfo(file).isWritable()
                   ? QStringLiteral("O arquivo de dados \"%1\" não pôde ser aberto.").arg(shown)
                   : QStringLiteral("O arquivo de dados \"%1\" não pôde ser aberto: sem permissão de gravação no "
                                    "arquivo ou na sua pasta.").arg(shown);
    case DbCondition::Busy:
    case DbCondition::Locked:
        return QStringLiteral("O arquivo de dados \"%1\" está bloqueado por outro programa.").arg(shown);
    default:
        return QStringLiteral("O arquivo de dados \"%1\" não pôde ser lido.").arg(shown);
    }
}

}  // namespace

bool Database::State::connect(Database& db, QString* reason)
{
    QSqlDatabase c = db.handle();
    QElapsedTimer clock;
    clock.start();
    if (!c.open()) {
        if (!reason)
            return false;
        if (db.dialect_.isSQLite()) {
            *reason = failureReasonSqlite(c.lastError(), c.databaseName());
        } else if (db.dialect_.isPostgres()) {
            const int limit = db.settings_.connectTimeout;
            *reason = limit > 0 && clock.elapsed() >= qint64(limit) * 1000 - 500
                          ? QStringLiteral("O servidor %1 (porta %2) não respondeu em %3.")
                                .arg(db.settings_.host)
                                .arg(db.settings_.porta > 0 ? db.settings_.porta : 5432)
                                .arg(secondsText(limit))
                          : postgresFailureReason(db.settings_, c.lastError().databaseText());
        } else {
            *reason = QStringLiteral("O servidor de dados não aceitou a conexão.");
        }
        return false;
    }
    if (db.dialect_.isSQLite()) {
        // SQLite reads the file only at the first statement: read its
        // catalogue now, so a damaged file is refused here.
        QSqlQuery q(c);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !q.next()) {
            if (reason)
                *reason = failureReasonSqlite(q.lastError(), c.databaseName());
            q.finish();
            c.close();
            return false;
        }
    }
    QStringList statements = db.dialect_.connectStatements();
    if (db.dialect_.isPostgres() && db.settings_.statementTimeout > 0)
        statements << QStringLiteral("SET statement_timeout = %1").arg(qint64(db.settings_.statementTimeout) * 1000);
    for (const QString& s : statements) {
        QSqlQuery q(c);
        q.exec(s);
    }
    return true;
}

bool Database::State::reconnect(Database& db, QString* reason)
{
    State& st = *db.state_;
    st.reconnecting = true;
    QSqlDatabase c = db.handle();
    c.close();
    bool ok = connect(db, reason);
    if (ok && st.sessionMonth)
        db.prepareSession(*st.sessionMonth);
    st.reconnecting = false;
    if (ok) {
        st.reconnectDue = false;
        if (st.observer)
            st.observer->notice(connectionRestoredText());
    }
    return ok;
}

bool Database::State::connectionLost(Database& db, const QSqlError& e)
{
    if (db.dialect_.isSQLite())
        return false;
    const DbFailureKind kind = classifyFailure(db.dialect_.kind(), e);
    if (kind == DbFailureKind::ConnectionLost)
        return true;
    // The client library's own failures (the server closed the socket)
    // carry no code: see whether the connection still answers.
    if (kind != DbFailureKind::Statement || !e.nativeErrorCode().trimmed().isEmpty())
        return false;
    if (!db.handle().isOpen())
        return true;
    QSqlQuery probe(db.handle());
    if (probe.exec(db.dialect_.isOracle() ? QStringLiteral("SELECT 1 FROM DUAL") : QStringLiteral("SELECT 1")))
        return false;
    const QSqlError pe = probe.lastError();
    return pe.nativeErrorCode().trimmed().isEmpty()
           || classifyFailure(db.dialect_.kind(), pe) == DbFailureKind::ConnectionLost;
}

void Database::State::fail(const Database& db, const QSqlError& e)
{
    throw DbFailure(failureText(db.dialect_.kind(), e, db.settings_.statementTimeout),
                    classifyFailure(db.dialect_.kind(), e));
}

void Database::State::reconnectIfDue(Database& db)
{
    State& st = *db.state_;
    if (st.lostInTransaction && db.depth_ > 0)
        throw DbFailure(connectionLostInTransactionText(), DbFailureKind::ConnectionLost);
    if (!st.reconnectDue || st.reconnecting || db.depth_ > 0)
        return;
    QString why;
    if (!reconnect(db, &why))
        throw DbFailure(QStringLiteral("A conexão com o Servidor de Dados foi perdida e não pôde ser "
                                       "restabelecida.\n%1").arg(why),
                        DbFailureKind::ConnectionLost);
}

QSqlError Database::State::run(Database& db, const std::function<QSqlError()>& attempt)
{
    reconnectIfDue(db);
    const QSqlError e = attempt();
    State& st = *db.state_;
    if (!e.isValid() || st.reconnecting || !connectionLost(db, e))
        return e;
    if (db.depth_ > 0) {
        // The server has rolled the transaction back with the session.
        st.lostInTransaction = true;
        st.reconnectDue = true;
        db.rollbackOnly_ = true;
        throw DbFailure(connectionLostInTransactionText(), DbFailureKind::ConnectionLost);
    }
    st.reconnectDue = true;
    reconnectIfDue(db);
    return attempt();
}

Database::Database() : state_(std::make_unique<State>()) {}

void Database::setObserver(DbObserver* observer)
{
    state_->observer = observer;
}

void Database::setChangeAuthor(std::function<ChangeAuthor()> author)
{
    state_->author = std::move(author);
}

ChangeAuthor Database::changeAuthor() const
{
    ChangeAuthor a;
    if (state_->author)
        a = state_->author();
    if (a.estacao.isEmpty())
        a.estacao = QSysInfo::machineHostName();
    if (a.programa.isEmpty())
        a.programa = QCoreApplication::applicationName() == u"rh-cli" ? QStringLiteral("rh-cli") : QStringLiteral("rh");
    if (!a.momento.isValid())
        a.momento = QDateTime::currentDateTime();
    return a;
}

DbObserver* Database::observer() const
{
    return state_->observer;
}

std::unique_ptr<Database> Database::open(const DbSettings& settings, const QString& baseDir,
                                         QString* error)
{
    std::unique_ptr<Database> db(new Database);
    db->settings_ = settings;
    db->state_->baseDir = baseDir;
    db->dialect_ = Dialect::forProtocol(settings.protocolo);
    db->name_ = QStringLiteral("rh_%1").arg(++g_counter);
    const QString driver = db->dialect_.qtDriver();
    if (driver.isEmpty()) {
        if (error)
            *error = QStringLiteral("O protocolo \"%1\" do arquivo de configuração não é conhecido.").arg(settings.protocolo);
        return nullptr;
    }
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        if (error)
            *error = QStringLiteral("O driver %1 de acesso ao banco de dados não está instalado.").arg(driver);
        return nullptr;
    }
    if (db->dialect_.isSQLite()) {
        // A missing file is a failure, not a new empty database; nor is a
        // file that is not a SQLite database or one cut short.
        const QString file = sqliteFilePath(settings, baseDir);
        const QString problem = sqliteFileProblem(file, true);
        if (!problem.isEmpty()) {
            if (error)
                *error = problem;
            return nullptr;
        }
        QSqlDatabase c = QSqlDatabase::addDatabase(driver, db->name_);
        c.setDatabaseName(file);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
        if (settings.readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        c.setConnectOptions(options);
    } else {
        QSqlDatabase c = QSqlDatabase::addDatabase(driver, db->name_);
        c.setHostName(settings.host);
        if (settings.porta > 0)
            c.setPort(settings.porta);
        c.setDatabaseName(settings.banco);
        c.setUserName(settings.usuario);
        c.setPassword(settings.senha);
        if (db->dialect_.isPostgres()) {
            // A server that takes the connection and never answers is given
            // up after the time limit; keep-alives notice a dead peer.
            QStringList options;
            if (settings.connectTimeout > 0)
                options << QStringLiteral("connect_timeout=%1").arg(settings.connectTimeout);
            options << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=60")
                    << QStringLiteral("keepalives_interval=10") << QStringLiteral("keepalives_count=3");
            if (!settings.sslMode.isEmpty())
                options << QStringLiteral("sslmode=") + settings.sslMode;
            if (!settings.sslCa.isEmpty())
                options << QStringLiteral("sslrootcert=") + conninfoValue(sslCaPath(settings, baseDir));
            c.setConnectOptions(options.join(u';'));
        }
    }
    QString reason;
    if (!State::connect(*db, &reason)) {
        if (error)
            *error = reason;
        return nullptr;
    }
    return db;
}

Database::~Database()
{
    {
        QSqlDatabase c = QSqlDatabase::database(name_, false);
        if (c.isOpen()) {
            if (depth_ > 0)
                c.rollback();
            state_->failed.clear();
            c.close();
        }
        state_->failed.clear();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(name_, false);
}

bool Database::prepareSession(const QString& firstLongMonthName)
{
    state_->sessionMonth = firstLongMonthName;
    const QStringList stmts = dialect_.sessionStatements(firstLongMonthName);
    if (stmts.isEmpty())
        return true;
    try {
        Transaction t(*this);
        for (const QString& s : stmts)
            if (!execRaw(s))
                return false;
        t.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

QSqlQuery Database::State::execute(Database& db, const QString& sql, const QVariantList& params, bool forwardOnly)
{
    QSqlQuery q;
    const QSqlError e = run(db, [&] {
        q = QSqlQuery(db.handle());
        q.setForwardOnly(forwardOnly);
        if (!q.prepare(sql))
            return q.lastError();
        bindAll(q, params);
        return q.exec() ? QSqlError() : q.lastError();
    });
    if (e.isValid()) {
        // Kept until the transaction ends; see State::failed.
        if (db.depth_ > 0)
            db.state_->failed.push_back(std::move(q));
        fail(db, e);
    }
    return q;
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& params)
{
    return State::execute(*this, sql, params, false);
}

QSqlQuery Database::stream(const QString& sql, const QVariantList& params)
{
    return State::execute(*this, sql, params, true);
}

DbCursor Database::cursor(const QString& sql, const QVariantList& params)
{
    return DbCursor(stream(sql, params));
}

void Database::forEach(const QString& sql, const QVariantList& params,
                       const std::function<void(const DbCursor&)>& row)
{
    DbCursor c = cursor(sql, params);
    while (c.next())
        row(c);
}

std::optional<QSqlRecord> Database::first(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = stream(sql, params);
    if (fetchNext(q))
        return q.record();
    return std::nullopt;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = stream(sql, params);
    return fetchNext(q) ? q.value(0) : QVariant();
}

bool Database::execRaw(const QString& sql, QString* error)
{
    QSqlQuery q;
    const QSqlError e = State::run(*this, [&] {
        q = QSqlQuery(handle());
        return q.exec(sql) ? QSqlError() : q.lastError();
    });
    if (!e.isValid())
        return true;
    // A database that cannot be written or reached is no failure of this
    // one statement.
    if (classifyFailure(dialect_.kind(), e) != DbFailureKind::Statement)
        State::fail(*this, e);
    if (error)
        *error = errorText(e);
    return false;
}

void Database::execDdl(const QString& ddl)
{
    QString err;
    if (!execRaw(dialect_.translateDdl(ddl), &err))
        throw DbError(err);
}

bool Database::tableExists(const QString& table)
{
    QString sql;
    switch (dialect_.kind()) {
    case Dialect::Kind::SQLite:
        sql = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(?)");
        break;
    case Dialect::Kind::PostgreSQL:
        sql = QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                             "AND UPPER(table_name) = UPPER(?)");
        break;
    default:
        sql = QStringLiteral("SELECT 1 FROM user_tables WHERE table_name = UPPER(?)");
        break;
    }
    try {
        return first(sql, {table}).has_value();
    } catch (const DbError&) {
        return false;
    }
}

void Database::begin()
{
    if (depth_ > 0) {
        ++depth_;
        return;
    }
    rollbackOnly_ = false;
    // Transactions here write. On SQLite a deferred one that reads first
    // cannot wait for another writer (it fails at once with "database is
    // locked"); an immediate one takes the write lock up front and queues
    // on the busy timeout.
    if (dialect_.isSQLite()) {
        const QSqlError e = beginImmediate(handle(), dialect_, state_->observer);
        if (e.isValid())
            State::fail(*this, e);
        depth_ = 1;
        return;
    }
    const QSqlError e = State::run(*this, [this] {
        return handle().transaction() ? QSqlError() : handle().lastError();
    });
    if (e.isValid())
        State::fail(*this, e);
    depth_ = 1;
}

void Database::commit()
{
    if (depth_ <= 0)
        return;
    if (--depth_ > 0)
        return;
    if (state_->lostInTransaction) {
        state_->lostInTransaction = false;
        state_->failed.clear();
        throw DbFailure(connectionLostInTransactionText(), DbFailureKind::ConnectionLost);
    }
    if (rollbackOnly_) {
        handle().rollback();
        state_->failed.clear();
        throw DbError(QStringLiteral("transação desfeita"));
    }
    if (!handle().commit()) {
        const QSqlError e = handle().lastError();
        handle().rollback();
        state_->failed.clear();
        if (!state_->reconnecting && State::connectionLost(*this, e)) {
            state_->reconnectDue = true;
            throw DbFailure(QStringLiteral("A conexão com o Servidor de Dados foi perdida ao concluir a operação; "
                                           "confira se ela foi gravada e, se não, repita-a."),
                            DbFailureKind::ConnectionLost);
        }
        State::fail(*this, e);
    }
    state_->failed.clear();
}

void Database::rollback()
{
    if (depth_ <= 0)
        return;
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    if (state_->lostInTransaction) {
        // Nothing to undo on a connection the server has closed.
        state_->lostInTransaction = false;
        state_->failed.clear();
        return;
    }
    handle().rollback();
    state_->failed.clear();
}

Transaction::Transaction(Database& db) : db_(db)
{
    db_.begin();
}

Transaction::~Transaction()
{
    if (!done_)
        db_.rollback();
}

void Transaction::commit()
{
    done_ = true;
    db_.commit();
}

QVariant textParam(const QString& s)
{
    return s.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(s);
}

int positionValue(const QVariant& v)
{
    return v.isNull() ? -1 : v.toInt();
}

QVariant dateParam(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

QDate dateValue(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // "yyyy-MM-dd", as SQLite holds dates, read digit by digit: a report
    // reads a hundred thousand of them.
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-') {
        int n[8];
        bool digits = true;
        const int at[8] = {0, 1, 2, 3, 5, 6, 8, 9};
        for (int i = 0; i < 8 && digits; ++i) {
            n[i] = s.at(at[i]).unicode() - u'0';
            digits = n[i] >= 0 && n[i] <= 9;
        }
        if (digits && (s.size() == 10 || s.at(10) == u'T' || s.at(10) == u' '))
            return QDate(n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], n[4] * 10 + n[5], n[6] * 10 + n[7]);
    }
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

}  // namespace rh

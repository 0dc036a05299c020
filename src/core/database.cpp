#include "core/database.h"

#include "core/db_observer.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>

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

}  // namespace

bool fetchNext(QSqlQuery& query)
{
    if (query.next())
        return true;
    const QSqlError error = query.lastError();
    if (error.isValid())
        throw DbError(errorText(error));
    return false;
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
};

Database::Database() : state_(std::make_unique<State>()) {}

void Database::setObserver(DbObserver* observer)
{
    state_->observer = observer;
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
    if (driver.isEmpty() || !QSqlDatabase::isDriverAvailable(driver)) {
        if (error)
            *error = QStringLiteral("driver %1 indisponível").arg(driver.isEmpty() ? settings.protocolo : driver);
        return nullptr;
    }
    QSqlDatabase c = QSqlDatabase::addDatabase(driver, db->name_);
    if (db->dialect_.isSQLite()) {
        QString file = settings.banco;
        if (!file.isEmpty() && QDir::isRelativePath(file))
            file = QDir(baseDir).filePath(file);
        // A missing file is a failure, not a new empty database.
        if (!QFileInfo::exists(file)) {
            if (error)
                *error = QStringLiteral("arquivo %1 não encontrado").arg(file);
            return nullptr;
        }
        c.setDatabaseName(file);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
        if (settings.readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        c.setConnectOptions(options);
    } else {
        c.setHostName(settings.host);
        if (settings.porta > 0)
            c.setPort(settings.porta);
        c.setDatabaseName(settings.banco);
        c.setUserName(settings.usuario);
        c.setPassword(settings.senha);
    }
    if (!c.open()) {
        if (error)
            *error = errorText(c.lastError());
        return nullptr;
    }
    for (const QString& s : db->dialect_.connectStatements())
        db->execRaw(s);
    return db;
}

Database::~Database()
{
    {
        QSqlDatabase c = QSqlDatabase::database(name_, false);
        if (c.isOpen()) {
            if (depth_ > 0)
                c.rollback();
            c.close();
        }
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(name_, false);
}

bool Database::prepareSession(const QString& firstLongMonthName)
{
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

QSqlQuery Database::exec(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(handle());
    if (!q.prepare(sql))
        throw DbError(errorText(q.lastError()));
    bindAll(q, params);
    if (!q.exec())
        throw DbError(errorText(q.lastError()));
    return q;
}

QSqlQuery Database::stream(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(errorText(q.lastError()));
    bindAll(q, params);
    if (!q.exec())
        throw DbError(errorText(q.lastError()));
    return q;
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
    QSqlQuery q(handle());
    if (!q.exec(sql)) {
        if (error)
            *error = errorText(q.lastError());
        return false;
    }
    return true;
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
    if (depth_++ > 0)
        return;
    rollbackOnly_ = false;
    // Transactions here write. On SQLite a deferred one that reads first
    // cannot wait for another writer (it fails at once with "database is
    // locked"); an immediate one takes the write lock up front and queues
    // on the busy timeout.
    if (dialect_.isSQLite()) {
        QString err;
        if (!execRaw(QStringLiteral("BEGIN IMMEDIATE"), &err)) {
            depth_ = 0;
            throw DbError(err);
        }
        return;
    }
    if (!handle().transaction()) {
        depth_ = 0;
        throw DbError(errorText(handle().lastError()));
    }
}

void Database::commit()
{
    if (depth_ <= 0)
        return;
    if (--depth_ > 0)
        return;
    if (rollbackOnly_) {
        handle().rollback();
        throw DbError(QStringLiteral("transação desfeita"));
    }
    if (!handle().commit()) {
        const QString err = errorText(handle().lastError());
        handle().rollback();
        throw DbError(err);
    }
}

void Database::rollback()
{
    if (depth_ <= 0)
        return;
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    handle().rollback();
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

#include "tests/support/test_database.h"

#include "schema/schema.h"
#include "tests/support/requirements.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

namespace rh::test {

namespace {
std::atomic<int> g_seq{0};

// Making the tables is most of what a test database costs (a quarter of a
// second on PostgreSQL, 58 tables and their keys). A test program makes
// them once for each kind of schema and then hands out copies: on SQLite a
// copy of a file made once; on PostgreSQL a schema a finished test left,
// emptied, when its structure is still that of a fresh one (a test that
// changed it has it dropped).
int kindIndex(TestDatabase::Schema s)
{
    return int(s);
}

// The structure of the current schema: its tables, columns, keys, indexes,
// triggers and functions, as one text to compare.
const char* const kPgStructure =
    "SELECT md5(COALESCE(string_agg(x, '|' ORDER BY x), '')) FROM ("
    " SELECT 'r:' || relname || ':' || relkind::text FROM pg_class"
    "  WHERE relnamespace = current_schema()::regnamespace"
    " UNION ALL SELECT 'c:' || c.relname || '.' || a.attname || ':' || format_type(a.atttypid, a.atttypmod)"
    "  || ':' || a.attnotnull::text || ':' || COALESCE(pg_get_expr(d.adbin, d.adrelid), '')"
    "  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
    "  LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
    "  WHERE c.relnamespace = current_schema()::regnamespace AND a.attnum > 0 AND NOT a.attisdropped"
    " UNION ALL SELECT 'i:' || indexname || ':' || replace(indexdef, current_schema() || '.', '') FROM pg_indexes"
    "  WHERE schemaname = current_schema()"
    " UNION ALL SELECT 'k:' || conname || ':' || pg_get_constraintdef(oid) FROM pg_constraint"
    "  WHERE connamespace = current_schema()::regnamespace"
    " UNION ALL SELECT 't:' || tgname || ':' || tgrelid::regclass::text FROM pg_trigger"
    "  WHERE NOT tgisinternal"
    "  AND tgrelid IN (SELECT oid FROM pg_class WHERE relnamespace = current_schema()::regnamespace)"
    " UNION ALL SELECT 'p:' || proname FROM pg_proc WHERE pronamespace = current_schema()::regnamespace"
    ") f(x)";

// Every row of every table of the current schema, in one statement.
const char* const kPgEmpty =
    "DO $$ DECLARE t record; BEGIN"
    " FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = current_schema() LOOP"
    "  EXECUTE 'DELETE FROM ' || quote_ident(t.tablename);"
    " END LOOP; END $$";

struct PgSchemas {
    QHash<int, QString> structure;  // of a fresh schema, by kind
    QHash<int, QStringList> free;   // emptied schemas ready for the next test, by kind
};

PgSchemas& pgSchemas()
{
    static PgSchemas s;
    return s;
}

QString pgStructure(Database& db)
{
    try {
        const auto r = db.first(QString::fromLatin1(kPgStructure));
        return r ? r->value(0).toString() : QString();
    } catch (const DbError&) {
        return {};
    }
}

// No transaction block is open on the connection (each statement is its
// own): what it deletes stays deleted.
bool outsideTransaction(Database& db)
{
    try {
        const auto r = db.first(QStringLiteral("SELECT now() = statement_timestamp()"));
        return r && r->value(0).toBool();
    } catch (const DbError&) {
        return false;
    }
}

// At the end of the program: the schemas waiting in the pool are dropped.
void dropFreePgSchemas()
{
    QStringList names;
    for (const QStringList& l : std::as_const(pgSchemas().free))
        names << l;
    pgSchemas().free.clear();
    if (names.isEmpty())
        return;
    QString error;
    QTemporaryDir dir;
    if (auto db = Database::open(pgSettingsFromEnv(), dir.path(), &error))
        for (const QString& n : std::as_const(names))
            db->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(n));
}

// The tables of `schema` (none for Schema::None).
void makeTables(Database& db, TestDatabase::Schema schema)
{
    if (schema == TestDatabase::Schema::Base)
        schema::createBase(db);
    else if (schema == TestDatabase::Schema::All)
        schema::createAll(db);
}

// The SQLite file of each kind of schema, made once.
QString sqliteTemplate(TestDatabase::Schema schema)
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QHash<int, QString> files;
    if (const auto it = files.constFind(kindIndex(schema)); it != files.constEnd())
        return *it;
    if (!dir)
        dir = std::make_unique<QTemporaryDir>();
    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = QStringLiteral("schema%1.db").arg(kindIndex(schema));
    QString path = dir->filePath(settings.banco);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
    }
    QString error;
    {
        auto db = Database::open(settings, dir->path(), &error);
        if (!db)
            return {};
        try {
            makeTables(*db, schema);
        } catch (const DbError&) {
            path.clear();
        }
    }  // closed: everything is in the file
    files.insert(kindIndex(schema), path);
    return path;
}

}  // namespace

DbSettings pgSettingsFromEnv()
{
    DbSettings s;
    s.protocolo = QStringLiteral("postgresql");
    s.host = QStringLiteral("127.0.0.1");
    s.banco = QStringLiteral("postgres");
    s.usuario = QStringLiteral("postgres");
    const QString conninfo = QString::fromLocal8Bit(qgetenv("RH_TEST_PG"));
    for (const QString& part : conninfo.split(u' ', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString k = part.left(eq), v = part.mid(eq + 1);
        if (k == u"host") s.host = v;
        else if (k == u"port") s.porta = v.toInt();
        else if (k == u"dbname") s.banco = v;
        else if (k == u"user") s.usuario = v;
        else if (k == u"password") s.senha = v;
    }
    return s;
}

QStringList TestDatabase::backends()
{
    QStringList b{QStringLiteral("sqlite")};
    // In CI a missing server makes the PostgreSQL rows fail, not vanish.
    const Requirement server = postgresServer();
    if (server.present || missingFails(server))
        b << QStringLiteral("postgresql");
    return b;
}

void TestDatabase::addBackendRows()
{
    QTest::addColumn<QString>("backend");
    for (const QString& b : backends())
        QTest::newRow(qPrintable(b)) << b;
}

std::unique_ptr<TestDatabase> TestDatabase::create(const QString& backend, Schema schema)
{
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    t->backend_ = backend;
    t->schema_ = schema;
    QString error;
    bool copied = false;  // the tables are there already
    if (backend == u"sqlite") {
        t->settings_.protocolo = QStringLiteral("sqlite");
        t->settings_.banco = QStringLiteral("test.db");
        const QString path = t->dir_.filePath(t->settings_.banco);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        if (schema != Schema::None) {
            QFile made(sqliteTemplate(schema));
            if (!made.fileName().isEmpty() && made.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = made.readAll();
                copied = f.write(bytes) == bytes.size();
                if (!copied)
                    f.resize(0);
            }
        }
        f.close();
        t->db_ = Database::open(t->settings_, t->dir_.path(), &error);
    } else {
        if (const Requirement server = postgresServer(); !server.present) {
            qWarning("cannot open postgresql test database: %s", qPrintable(missingMessage(server)));
            return nullptr;
        }
        t->settings_ = pgSettingsFromEnv();
        t->db_ = Database::open(t->settings_, t->dir_.path(), &error);
        if (t->db_) {
            QStringList& free = pgSchemas().free[kindIndex(schema)];
            if (!free.isEmpty()) {
                t->pgSchema_ = free.takeLast();
                copied = true;
            } else {
                static const bool cleanupAtExit = [] {
                    qAddPostRoutine(dropFreePgSchemas);
                    return true;
                }();
                Q_UNUSED(cleanupAtExit);
                t->pgSchema_ = QStringLiteral("rh_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_seq);
                t->db_->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(t->pgSchema_));
                t->db_->execRaw(QStringLiteral("CREATE SCHEMA %1").arg(t->pgSchema_));
            }
            t->db_->execRaw(QStringLiteral("SET search_path TO %1").arg(t->pgSchema_));
        }
    }
    if (!t->db_) {
        qWarning("cannot open %s test database: %s", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    t->db_->prepareSession(QStringLiteral("janeiro"));
    if (copied)
        return t;
    try {
        makeTables(*t->db_, schema);
    } catch (const DbError& e) {
        qWarning("cannot create schema: %s", qPrintable(e.text()));
        return nullptr;
    }
    if (!t->pgSchema_.isEmpty() && !pgSchemas().structure.contains(kindIndex(schema)))
        pgSchemas().structure.insert(kindIndex(schema), pgStructure(*t->db_));
    return t;
}

std::unique_ptr<Database> TestDatabase::openAnother()
{
    QString error;
    auto other = Database::open(settings_, dir_.path(), &error);
    if (other && !pgSchema_.isEmpty())
        other->execRaw(QStringLiteral("SET search_path TO %1").arg(pgSchema_));
    if (other)
        other->prepareSession(QStringLiteral("janeiro"));
    return other;
}

TestDatabase::~TestDatabase()
{
    if (!db_ || pgSchema_.isEmpty())
        return;
    // Back to the pool, emptied, when its structure is still a fresh one's.
    const QString fresh = pgSchemas().structure.value(kindIndex(schema_));
    if (!fresh.isEmpty() && outsideTransaction(*db_) && pgStructure(*db_) == fresh
        && db_->execRaw(QString::fromLatin1(kPgEmpty))) {
        pgSchemas().free[kindIndex(schema_)] << pgSchema_;
        return;
    }
    db_->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(pgSchema_));
}

}  // namespace rh::test

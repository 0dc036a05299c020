#include "tests/support/test_database.h"

#include "schema/schema.h"
#include "tests/support/requirements.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <atomic>

namespace rh::test {

namespace {
std::atomic<int> g_seq{0};
}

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
    QString error;
    if (backend == u"sqlite") {
        t->settings_.protocolo = QStringLiteral("sqlite");
        t->settings_.banco = QStringLiteral("test.db");
        QFile f(t->dir_.filePath(t->settings_.banco));
        f.open(QIODevice::WriteOnly);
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
            t->pgSchema_ = QStringLiteral("rh_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_seq);
            t->db_->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(t->pgSchema_));
            t->db_->execRaw(QStringLiteral("CREATE SCHEMA %1").arg(t->pgSchema_));
            t->db_->execRaw(QStringLiteral("SET search_path TO %1").arg(t->pgSchema_));
        }
    }
    if (!t->db_) {
        qWarning("cannot open %s test database: %s", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    t->db_->prepareSession(QStringLiteral("janeiro"));
    try {
        if (schema == Schema::Base)
            schema::createBase(*t->db_);
        else if (schema == Schema::All)
            schema::createAll(*t->db_);
    } catch (const DbError& e) {
        qWarning("cannot create schema: %s", qPrintable(e.text()));
        return nullptr;
    }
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
    if (db_ && !pgSchema_.isEmpty())
        db_->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(pgSchema_));
}

}  // namespace rh::test

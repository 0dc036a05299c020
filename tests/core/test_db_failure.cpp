#include "core/db_failure.h"

#include <QSqlError>
#include <QTest>

using namespace rh;

// A failed statement reaches the clerk in the system's words: the driver's
// native code decides, whatever language or text the driver uses.
class TestDbFailure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const int pg = int(Dialect::Kind::PostgreSQL);
        const int lite = int(Dialect::Kind::SQLite);
        const int ora = int(Dialect::Kind::Oracle);
        const QString conflict = QStringLiteral("coincidiu com a de outro usuário");
        const QString duplicate = QStringLiteral("Já existe um registro com esta chave");
        QTest::newRow("pg deadlock") << pg << "40P01" << conflict;
        QTest::newRow("pg serialization") << pg << "40001" << conflict;
        QTest::newRow("oracle deadlock") << ora << "ORA-00060" << conflict;
        QTest::newRow("pg unique") << pg << "23505" << duplicate;
        QTest::newRow("sqlite unique") << lite << "2067" << duplicate;
        QTest::newRow("sqlite primary key") << lite << "1555" << duplicate;
        QTest::newRow("oracle unique") << ora << "ORA-00001" << duplicate;
        QTest::newRow("pg foreign key") << pg << "23503" << QStringLiteral("ligado a outros registros");
        QTest::newRow("pg too long") << pg << "22001" << QStringLiteral("maior do que o campo");
        QTest::newRow("sqlite not null") << lite << "1299" << QStringLiteral("valor obrigatório");
        QTest::newRow("pg dropped") << pg << "57P01" << QStringLiteral("conexão com o Servidor de Dados foi perdida");
        QTest::newRow("sqlite read-only") << lite << "8" << QStringLiteral("não aceita gravação");
        QTest::newRow("sqlite busy") << lite << "5" << QStringLiteral("ocupado por outro usuário");
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        const QSqlError e(QStringLiteral("driver says"), QStringLiteral("raw text"), QSqlError::StatementError, code);
        const QString text = failureText(Dialect::Kind(kind), e, 60);
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("raw text")));
    }

    // A code the program does not know keeps the driver's text: it is
    // better than no reason at all.
    void unknownCodeKeepsDriverText()
    {
        const QSqlError e(QStringLiteral("driver says"), QStringLiteral("raw text"), QSqlError::StatementError,
                          QStringLiteral("42601"));
        QVERIFY(failureText(Dialect::Kind::PostgreSQL, e, 60).contains(QStringLiteral("raw text")));
    }
};

QTEST_GUILESS_MAIN(TestDbFailure)
#include "test_db_failure.moc"

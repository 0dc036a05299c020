#include "core/database.h"
#include "tests/support/form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace rh;
using namespace rh::test;

// Cases that must fail: run in a child process, whose output the real
// test reads.
class MustFail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unexpectedQuestion()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.confirm(QStringLiteral("Você Confirma a Exclusão ?"));
    }
    void unusedAnswer()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    }
    void otherQuestion()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
        f.prompter.confirm(QStringLiteral("Você Confirma a Alteração ?"));
    }
    void wrongName()
    {
        QWidget form;
        (new QLineEdit(&form))->setObjectName(QStringLiteral("nom"));
        RH_FIND(e, QLineEdit, &form, "nome");
        e->clear();
    }
    void wrongType()
    {
        QWidget form;
        (new QPushButton(&form))->setObjectName(QStringLiteral("nom"));
        RH_FIND(e, QLineEdit, &form, "nom");
        e->clear();
    }
};

class TestFormFixture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contextIsReady();
    void strictFailuresNameTheCause();
};

void TestFormFixture::contextIsReady()
{
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::Base, QDate(2025, 1, 31));
    QVERIFY(f.ok());
    QCOMPARE(f.ctx().clock.today(), QDate(2025, 1, 31));
    QCOMPARE(&f.ctx().prompter, static_cast<Prompter*>(&f.prompter));
    QCOMPARE(&EntryFieldEnv::prompter(), static_cast<Prompter*>(&f.prompter));
    QCOMPARE(EntryFieldEnv::clock().today(), QDate(2025, 1, 31));
    QVERIFY(f.db().tableExists(QStringLiteral("CTBEMPR2")));
    // Scripted answers are taken in order and checked against their text.
    f.prompter.answer(false, QStringLiteral("Você Confirma a Exclusão ?"));
    f.prompter.answer(true);
    QVERIFY(!f.prompter.confirm(QStringLiteral("Você Confirma a Exclusão ?")));
    QVERIFY(f.prompter.question(QStringLiteral("Continua ?")));
    QCOMPARE(f.prompter.unusedAnswers(), 0);
    QWidget form;
    (new QLineEdit(&form))->setObjectName(QStringLiteral("nom"));
    RH_FIND(nom, QLineEdit, &form, "nom");
    QCOMPARE(nom->objectName(), QStringLiteral("nom"));
}

void TestFormFixture::strictFailuresNameTheCause()
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--must-fail")});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(p.exitCode() == 5, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::unexpectedQuestion() unexpected question: "
                                         "\"Você Confirma a Exclusão ?\"")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::unusedAnswer() 1 scripted answer(s) never asked for: "
                                         "Você Confirma a Inclusão ?")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::otherQuestion() asked \"Você Confirma a Alteração ?\" "
                                         "where \"Você Confirma a Inclusão ?\" was scripted")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::wrongName() QWidget has no child named \"nome\"")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::wrongType() \"nom\" is a QPushButton, not a QLineEdit")),
             qPrintable(out));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--must-fail") == 0) {
        MustFail cases;
        return QTest::qExec(&cases, 1, argv);
    }
    TestFormFixture t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_form_fixture.moc"

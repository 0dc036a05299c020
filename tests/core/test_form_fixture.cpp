/*
 * Tests the form fixture's scripted prompter, its child-widget lookups and the checks for missing
 * tools, partly by running this same program a second time. Started with "--must-fail", main runs
 * the MustFail cases instead, whose failures are expected. TestFormFixture::mustFail starts that
 * child with chosen environment entries, reads its standard output and takes its exit code as the
 * number of failed cases. SwitchScope sets CI and RH_TEST_ALLOW_SKIP for one data row and puts
 * back the values the run had.
 */
#include "core/database.h"
#include "tests/support/form_fixture.h"
#include "tests/support/requirements.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <optional>

using namespace rh;
using namespace rh::test;

// Cases that must fail: run in a child process, whose output the real
// test reads.
class MustFail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A question with no scripted answer; strictFailuresNameTheCause expects the failure to quote
    // this text.
    void unexpectedQuestion()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.confirm(QStringLiteral("Você Confirma a Exclusão ?"));
    }
    // An answer scripted and never asked for; the expected output reports one such answer with its
    // text.
    void unusedAnswer()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
    }
    // The question asked differs from the scripted one, and the message is expected to name both.
    void otherQuestion()
    {
        FormFixture f;
        QVERIFY(f.ok());
        f.prompter.answer(true, QStringLiteral("Você Confirma a Inclusão ?"));
        f.prompter.confirm(QStringLiteral("Você Confirma a Alteração ?"));
    }
    // The child is named "nom" but the lookup asks for "nome", so the failure must name the
    // missing child.
    void wrongName()
    {
        QWidget form;
        (new QLineEdit(&form))->setObjectName(QStringLiteral("nom"));
        RH_FIND(e, QLineEdit, &form, "nome");
        e->clear();
    }
    // The name matches but the widget is a QPushButton, so the failure must name both types.
    void wrongType()
    {
        QWidget form;
        (new QPushButton(&form))->setObjectName(QStringLiteral("nom"));
        RH_FIND(e, QLineEdit, &form, "nom");
        e->clear();
    }
    // Both lookups are expected to report a failure, so the first missing child must not end the
    // case.
    void missingInsideExpression()
    {
        QWidget form;
        child<QPushButton>(&form, "Ok")->click();
        QVERIFY(child<QLineEdit>(&form, QStringLiteral("nom"))->text().isEmpty());
    }
    // The requirement is marked missing, so QFAIL must not be reached; whether this fails or skips
    // depends on CI and RH_TEST_ALLOW_SKIP, which missingToolMessage sets.
    void missingTool()
    {
        RH_REQUIRE((Requirement{QStringLiteral("frobnicator (frob-utils)"), false}));
        QFAIL("ran without its tool");
    }
};

class TestFormFixture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contextIsReady();
    void strictFailuresNameTheCause();
    void missingToolFailsUnlessOptedOut_data();
    void missingToolFailsUnlessOptedOut();
    void missingToolMessage();

private:
    // Runs the named MustFail cases, or all of them if none are named, in a child process; env
    // entries take the form "NAME=value". Returns the child's output and stores its exit code in
    // failures.
    static QString mustFail(const QStringList& env, const QStringList& cases, int* failures);
};

namespace {

// Sets or unsets the requirement switches for one case and puts back
// what the test run had.
class SwitchScope {
public:
    // An unset variable is saved as nullopt, so the destructor can tell an unset variable from an
    // empty one.
    SwitchScope(const QByteArray& ci, const QByteArray& allowSkip)
    {
        for (const char* n : kNames)
            saved_ << (qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt);
        set("CI", ci);
        set("RH_TEST_ALLOW_SKIP", allowSkip);
    }
    ~SwitchScope()
    {
        // Unsets what was unset before and restores every other value.
        for (int i = 0; i < 2; ++i)
            set(kNames[i], saved_.at(i).value_or(QByteArray()), !saved_.at(i).has_value());
    }

private:
    static void set(const char* name, const QByteArray& value, bool unset = false)
    {
        // An empty value unsets the variable, so the data rows' empty QByteArray means "not set".
        if (unset || value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The destructor pairs saved_ with these names by position, so the constructor must read them
    // in this order.
    static constexpr const char* kNames[2] = {"CI", "RH_TEST_ALLOW_SKIP"};
    QList<std::optional<QByteArray>> saved_;
};

}  // namespace

void TestFormFixture::contextIsReady()
{
    // SQLite with the base schema and a clock fixed at 2025-01-31.
    FormFixture f(QStringLiteral("sqlite"), TestDatabase::Schema::Base, QDate(2025, 1, 31));
    QVERIFY(f.ok());
    QCOMPARE(f.ctx().clock.today(), QDate(2025, 1, 31));
    // The context and EntryFieldEnv must both hand out the fixture's scripted prompter.
    QCOMPARE(&f.ctx().prompter, static_cast<Prompter*>(&f.prompter));
    QCOMPARE(&EntryFieldEnv::prompter(), static_cast<Prompter*>(&f.prompter));
    QCOMPARE(EntryFieldEnv::clock().today(), QDate(2025, 1, 31));
    QVERIFY(f.db().tableExists(QStringLiteral("CTBEMPR2")));
    // Scripted answers are taken in order and checked against their text.
    f.prompter.answer(false, QStringLiteral("Você Confirma a Exclusão ?"));
    // This answer has no text and serves the next question, "Continua ?".
    f.prompter.answer(true);
    QVERIFY(!f.prompter.confirm(QStringLiteral("Você Confirma a Exclusão ?")));
    QVERIFY(f.prompter.question(QStringLiteral("Continua ?")));
    // Both scripted answers were used, so none is left over.
    QCOMPARE(f.prompter.unusedAnswers(), 0);
    QWidget form;
    (new QLineEdit(&form))->setObjectName(QStringLiteral("nom"));
    RH_FIND(nom, QLineEdit, &form, "nom");
    QCOMPARE(nom->objectName(), QStringLiteral("nom"));
}

void TestFormFixture::strictFailuresNameTheCause()
{
    // If the child does not finish, failures keeps -1 and the check below fails while printing the
    // output.
    int failures = -1;
    const QString out = mustFail({}, {}, &failures);
    // All seven cases fail once each: with CI and RH_TEST_ALLOW_SKIP removed, missingTool fails
    // too.
    QVERIFY2(failures == 7, qPrintable(out));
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
    // A lookup inside an expression fails the test and the run goes on.
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::missingInsideExpression() QWidget has no child named \"Ok\"")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::missingInsideExpression() QWidget has no child named \"nom\"")),
             qPrintable(out));
    // cleanupTestCase passing shows the child ran to its end after the failures.
    QVERIFY2(out.contains(QStringLiteral("PASS   : MustFail::cleanupTestCase()")), qPrintable(out));
}

void TestFormFixture::missingToolFailsUnlessOptedOut_data()
{
    QTest::addColumn<QByteArray>("ci");
    QTest::addColumn<QByteArray>("allowSkip");
    QTest::addColumn<bool>("toolFails");
    QTest::addColumn<bool>("serverFails");
    // Only RH_TEST_ALLOW_SKIP=1 without CI stops a missing tool from failing; "0" does not opt
    // out. A missing server fails only when CI is "true"; CI=false counts as no CI.
    QTest::newRow("workstation") << QByteArray() << QByteArray() << true << false;
    QTest::newRow("developer opts out") << QByteArray() << QByteArray("1") << false << false;
    QTest::newRow("opt-out 0") << QByteArray() << QByteArray("0") << true << false;
    QTest::newRow("CI") << QByteArray("true") << QByteArray() << true << true;
    QTest::newRow("CI ignores the opt-out") << QByteArray("true") << QByteArray("1") << true << true;
    QTest::newRow("CI=false") << QByteArray("false") << QByteArray() << true << false;
}

void TestFormFixture::missingToolFailsUnlessOptedOut()
{
    QFETCH(QByteArray, ci);
    QFETCH(QByteArray, allowSkip);
    QFETCH(bool, toolFails);
    QFETCH(bool, serverFails);
    // Held until the function returns, so the switches last through every check below.
    const SwitchScope scope(ci, allowSkip);
    QCOMPARE(missingFails(Requirement{QStringLiteral("pdftotext"), false}), toolFails);
    // A requirement with its third field set must behave like postgresServer() in every row.
    QCOMPARE(missingFails(Requirement{QStringLiteral("PostgreSQL"), false, true}), serverFails);
    QCOMPARE(missingFails(postgresServer()), serverFails);
    // Without a server, CI's store tests get a PostgreSQL row, which fails.
    if (qEnvironmentVariableIsEmpty("RH_TEST_PG"))
        QCOMPARE(TestDatabase::backends().contains(QStringLiteral("postgresql")), serverFails);
}

QString TestFormFixture::mustFail(const QStringList& env, const QStringList& cases, int* failures)
{
    QProcess p;
    // The run's own CI and RH_TEST_ALLOW_SKIP are removed so that only the given entries reach the
    // child.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"CI", "RH_TEST_ALLOW_SKIP"})
        e.remove(QLatin1String(n));
    // Split at the first '=': "CI=true" gives "CI" and "true", and anything after a later '='
    // stays in the value.
    for (const QString& kv : env)
        e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    p.setProcessEnvironment(e);
    // The switch goes first, because main only looks for it in argv[1].
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--must-fail")} + cases);
    // After 60 seconds the marker text is returned and *failures is left unchanged.
    if (!p.waitForFinished(60000))
        return QStringLiteral("<did not finish>");
    *failures = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestFormFixture::missingToolMessage()
{
    int failures = -1;
    // With CI=true the failure says "missing in CI"; with nothing set it points to the opt-out;
    // with the opt-out the case skips, and the exit code is 0.
    QString out = mustFail({QStringLiteral("CI=true")}, {QStringLiteral("missingTool")}, &failures);
    QCOMPARE(failures, 1);
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::missingTool() missing in CI: frobnicator (frob-utils)")),
             qPrintable(out));
    out = mustFail({}, {QStringLiteral("missingTool")}, &failures);
    QCOMPARE(failures, 1);
    QVERIFY2(out.contains(QStringLiteral("FAIL!  : MustFail::missingTool() missing: frobnicator (frob-utils) "
                                         "(RH_TEST_ALLOW_SKIP=1 skips instead)")),
             qPrintable(out));
    out = mustFail({QStringLiteral("RH_TEST_ALLOW_SKIP=1")}, {QStringLiteral("missingTool")}, &failures);
    QCOMPARE(failures, 0);
    QVERIFY2(out.contains(QStringLiteral("SKIP   : MustFail::missingTool() skipped (RH_TEST_ALLOW_SKIP=1), missing: "
                                         "frobnicator (frob-utils)")),
             qPrintable(out));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The child mode, which mustFail starts.
    if (argc > 1 && qstrcmp(argv[1], "--must-fail") == 0) {
        // The cases named after the switch, or all of them.
        MustFail cases;
        // argv is rebuilt without the switch, so QTest sees only the program name and the case
        // names.
        QList<char*> args{argv[0]};
        for (int i = 2; i < argc; ++i)
            args << argv[i];
        return QTest::qExec(&cases, int(args.size()), args.data());
    }
    TestFormFixture t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_form_fixture.moc"

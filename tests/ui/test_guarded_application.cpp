/*
 * Checks that GuardedApplication catches exceptions escaping event handlers and slots, reports
 * each one once through the prompter as an error, and keeps the program running. init installs a
 * cleared ScriptedPrompter before each test and cleanup removes it and verifies it was fully used.
 * main builds a GuardedApplication instead of using QTEST_MAIN, so app()'s cast holds.
 */
#include "core/database.h"
#include "tests/support/scripted_prompter.h"
#include "ui/guarded_application.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace rh;
using rh::test::ScriptedPrompter;

namespace {

// An object whose handler fails on the events it is sent.
class Failing : public QObject {
public:
    std::function<void()> fail;
    // Only QEvent::User calls fail; any other event goes straight to QObject.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            fail();
        return QObject::event(e);
    }
};

}  // namespace

class TestGuardedApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void escapedErrorsAreShown_data();
    void escapedErrorsAreShown();
    void clickHandlerFailureKeepsTheProgram();

private:
    GuardedApplication* app() { return static_cast<GuardedApplication*>(QCoreApplication::instance()); }
    ScriptedPrompter prompter_;
};

void TestGuardedApplication::init()
{
    prompter_.clear();
    app()->setPrompter(&prompter_);
}

void TestGuardedApplication::cleanup()
{
    app()->setPrompter(nullptr);
    prompter_.verifyDone();
}

void TestGuardedApplication::escapedErrorsAreShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("database") << 0 << QStringLiteral("tabela FOLCANDI indisponível");
    QTest::newRow("runtime") << 1 << QStringLiteral("Não foi possível gravar o arquivo X");
    QTest::newRow("other") << 2 << QStringLiteral("Erro inesperado.");
}

void TestGuardedApplication::escapedErrorsAreShown()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    Failing obj;
    obj.fail = [kind, shown] {
        if (kind == 0)
            throw DbError(shown);
        if (kind == 1)
            throw std::runtime_error(shown.toStdString());
        // A non-standard exception has no message, so the generic text is expected.
        throw 42;
    };
    // Sent at once and posted through the event loop.
    QEvent sent(QEvent::User);
    // The guarded delivery reports the event as unhandled (false) when its handler threw.
    QCOMPARE(QCoreApplication::sendEvent(&obj, &sent), false);
    QCoreApplication::postEvent(&obj, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // Each delivery path, direct and posted, produces one identical message.
    QCOMPARE(prompter_.texts(), QStringList({shown, shown}));
    QCOMPARE(prompter_.entries.first().kind, QStringLiteral("error"));
    QCOMPARE(prompter_.titles.first(), QStringLiteral("Sistema de RH"));
}

void TestGuardedApplication::clickHandlerFailureKeepsTheProgram()
{
    QPushButton button(QStringLiteral("&Imprimir"));
    int clicks = 0;
    // Only the first click throws; later clicks just count.
    connect(&button, &QPushButton::clicked, &button, [&clicks] {
        if (++clicks == 1)
            throw DbError(QStringLiteral("conexão perdida"));
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(prompter_.texts(), QStringList({QStringLiteral("conexão perdida")}));
    // The button and the event loop still work: a timer fires, a second
    // click runs its handler.
    bool fired = false;
    QTimer::singleShot(0, &button, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    // Still one entry: the second, successful click prompted nothing.
    QCOMPARE(prompter_.entries.size(), 1);
}

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    TestGuardedApplication t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_guarded_application.moc"

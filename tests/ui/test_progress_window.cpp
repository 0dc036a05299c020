/*
 * Tests ProgressWindow by driving it the way a long job would: stepFor calls step in a busy loop
 * on the main thread, and the tests then inspect whatever visible top-level dialog is named
 * "progresso". A run shorter than half of kShowAfterMs must show nothing. A longer run must show a
 * modal dialog that carries the window's title, count and total, while a 20 ms timer keeps firing.
 * Each cancel path is scheduled as a single-shot action after the dialog appears, and after it
 * step must keep answering false and check must throw Cancelled.
 */
#include "ui/progress_window.h"
#include "tests/support/find_widget.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace rh;
using rh::test::child;

namespace {

// Searches all top-level widgets by object name and visibility, so the tests need no handle into
// ProgressWindow; returns null when none is shown.
QDialog* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("progresso") && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Steps `window` as a long run does, for `ms` milliseconds or until it
// answers false; the number of steps taken and the last answer.
struct Run {
    int steps = 0;
    bool going = true;
};
Run stepFor(Progress& window, int ms, qint64 total = 0)
{
    Run r;
    QElapsedTimer t;
    t.start();
    while (r.going && t.elapsed() < ms) {
        // Each step sleeps 0.5 ms so the loop spans real time; step counts start at 1.
        QThread::usleep(500);
        r.going = window.step(QStringLiteral("Lendo os funcionários..."), ++r.steps, total);
    }
    return r;
}

}  // namespace

// The desktop's progress window: shows late, counts, breathes, cancels.
class TestProgressWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortRunShowsNothing();
    void longRunShowsCountsAndStaysResponsive();
    void cancelEndsTheRunForGood_data();
    void cancelEndsTheRunForGood();
};

void TestProgressWindow::shortRunShowsNothing()
{
    ProgressWindow window(QStringLiteral("Relatório"), nullptr);
    // Half the show delay leaves a margin, so the dialog must still be hidden.
    const Run r = stepFor(window, ProgressWindow::kShowAfterMs / 2);
    QVERIFY(r.going);
    QVERIFY(!shownWindow());
}

void TestProgressWindow::longRunShowsCountsAndStaysResponsive()
{
    ProgressWindow window(QStringLiteral("Relatório de Provisão"), nullptr);
    // A timer of the program keeps firing while the run steps.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(20);
    // stepFor blocks the main thread, so the 20 ms timer reaching 10 ticks proves step runs the
    // event loop.
    const Run r = stepFor(window, ProgressWindow::kShowAfterMs + 300, 100000);
    QVERIFY(r.going);
    QDialog* shown = shownWindow();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Relatório de Provisão"));
    QVERIFY(shown->isModal());
    const QString label = child<QLabel>(shown, QStringLiteral("etapa"))->text();
    QVERIFY2(label.startsWith(QStringLiteral("Lendo os funcionários... ")) && label.endsWith(QStringLiteral(" de 100000")),
             qPrintable(label));
    auto* bar = child<QProgressBar>(shown, QStringLiteral("barra"));
    QCOMPARE(bar->maximum(), 100000);
    QVERIFY(bar->value() > 0);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    // Closed before another window opens (the preview); it may come back.
    window.close();
    QVERIFY(!shownWindow());
}

void TestProgressWindow::cancelEndsTheRunForGood_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("window closed") << 2;
}

void TestProgressWindow::cancelEndsTheRunForGood()
{
    QFETCH(int, how);
    ProgressWindow window(QStringLiteral("Histórico"), nullptr);
    // The clerk acts once the window is up.
    QTimer::singleShot(ProgressWindow::kShowAfterMs + 150, this, [how] {
        QDialog* shown = shownWindow();
        QVERIFY(shown);
        if (how == 0)
            QTest::mouseClick(child<QPushButton>(shown, QStringLiteral("Cancelar")), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->close();
    });
    // 5000 ms is only an upper bound; the loop ends as soon as step answers false.
    const Run r = stepFor(window, 5000);
    QVERIFY(!r.going);
    // Cancellation sticks: a later step with new text still answers false, and check throws.
    QVERIFY(!window.step(QStringLiteral("Preparando o relatório... página"), 1));
    QVERIFY_THROWS_EXCEPTION(Cancelled, window.check(QStringLiteral("Preparando o relatório... página"), 2));
}

QTEST_MAIN(TestProgressWindow)
#include "test_progress_window.moc"

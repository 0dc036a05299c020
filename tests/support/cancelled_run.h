#pragma once
// "Cancelar" in a report form's run, checked the same way for every form.
// The form's button is pressed once and its report saved to a file; then
// pressed again with "Cancelar" scripted at the first step of `phase`
// (OutputPhase::layOut() under "&Visualizar", printing() under
// "&Imprimir", or a form's own reading phase). The cancelled run must end quietly: no message and no
// error, the file saved before byte for byte as it was, and no other file
// beside it (nothing half-written left behind).
//
//   void cancel_data() { addCancelRows(); }
//   …
//   QFETCH(QString, button);
//   QFETCH(QString, phase);
//   auto* b = child<QPushButton>(&form, button);
//   checkCancelledRun(f.prompter, *capture, [&] { QTest::mouseClick(b, Qt::LeftButton); }, phase);
//
// Header only, beside report_capture.h.

#include "tests/support/report_capture.h"
#include "tests/support/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace rh::test {

// The rows of a form's cancel test: the button pressed and the phase in
// which "Cancelar" is pressed.
inline void addCancelRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("phase");
    QTest::newRow("preview, laying out") << QStringLiteral("Visualizar") << report::OutputPhase::layOut();
    QTest::newRow("print, printing") << QStringLiteral("Imprimir") << report::OutputPhase::printing();
}

inline QByteArray savedBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void checkCancelledRun(ScriptedPrompter& prompter, ReportCapture& capture, const std::function<void()>& press,
                              const QString& phase)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("relatorio.pdf"));
    const QString before = capture.saveAs;
    capture.saveAs = saved;
    const auto restore = qScopeGuard([&] { capture.saveAs = before; });

    const qsizetype runs = capture.runs.size();
    press();
    QCOMPARE(capture.runs.size(), runs + 1);
    QVERIFY2(capture.lastError.isEmpty(), qPrintable(capture.lastError));
    const QByteArray bytes = savedBytes(saved);
    QVERIFY(bytes.startsWith("%PDF"));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(files, QStringList{QStringLiteral("relatorio.pdf")});

    prompter.clear();
    prompter.cancelAt(phase);
    press();
    QCOMPARE(prompter.cancels, 1);
    // Cancelled while reading or counting, the run never reaches the output.
    const bool output = phase == report::OutputPhase::layOut() || phase == report::OutputPhase::printing();
    QCOMPARE(capture.runs.size(), runs + (output ? 2 : 1));
    QVERIFY2(capture.lastError.isEmpty(), qPrintable(capture.lastError));
    QCOMPARE(prompter.texts(), QStringList());
    QCOMPARE(savedBytes(saved), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), files);
}

}  // namespace rh::test

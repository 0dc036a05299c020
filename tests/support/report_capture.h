#pragma once
// A report output for form tests: every document a form previews or
// prints is written as a PDF file instead (capture1.pdf, capture2.pdf, …
// in the folder), and every listing it shows or prints is recorded. The
// pages are counted in the run's progress as the real output counts them,
// so a "Cancelar" scripted in the ScriptedPrompter ends the run the same
// way (no PDF, an empty lastError).
//
//   auto capture = ReportCapture::install(ctx, dir_.path());
//   QTest::mouseClick(visualizar, Qt::LeftButton);
//   QCOMPARE(capture->runs, QList<bool>{true});
//   QVERIFY(pdfText(capture->pdfs.last()).contains("Fim de Relatório"));
//
// Header only: the test links rh_report through the forms it tests.

#include "core/app_context.h"
#include "report/report_output.h"
#include "report/report_runner.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace rh::test {

class ReportCapture : public report::ReportOutput {
public:
    ReportCapture(AppContext& ctx, QString folder) : ReportOutput(ctx), folder_(std::move(folder)) {}

    static std::shared_ptr<ReportCapture> install(AppContext& ctx, const QString& folder)
    {
        auto c = std::make_shared<ReportCapture>(ctx, folder);
        ctx.reportOutput = c;
        return c;
    }

    bool preview(report::ReportDocument& doc, QWidget*, const report::RenderProgress& progress) override
    {
        return capture(doc, true, progress);
    }
    bool print(report::ReportDocument& doc, QWidget*, const report::RenderProgress& progress) override
    {
        return capture(doc, false, progress);
    }
    bool listing(const QString& path, bool visualizar, QWidget*) override
    {
        listings << path;
        listingRuns << visualizar;
        return true;
    }

    // Told each document before it is laid out, for a look at its own state.
    std::function<void(report::ReportDocument&)> inspect;
    // When set, every document is written to this one file, as the
    // preview's "Salvar como PDF" over a file saved before.
    QString saveAs;

    QList<bool> runs;          // true: "&Visualizar", false: "&Imprimir"
    QStringList pdfs;          // the files written, in order
    QStringList titles;        // the documents' titles
    QString lastError;         // why the last document failed, if it did
    QStringList listings;      // listing files shown or printed
    QList<bool> listingRuns;

private:
    bool capture(report::ReportDocument& doc, bool visualizar, const report::RenderProgress& progress)
    {
        runs << visualizar;
        if (inspect)
            inspect(doc);
        titles << doc.documentTitle();
        pdfs << (saveAs.isEmpty() ? QDir(folder_).filePath(QStringLiteral("capture%1.pdf").arg(runs.size())) : saveAs);
        lastError.clear();
        return report::ReportRunner::writePdf(doc, pdfs.last(), &lastError, progress);
    }

    QString folder_;
};

}  // namespace rh::test

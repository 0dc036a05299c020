#pragma once
#include "report/report_document.h"

#include <QString>
#include <vector>

class QPrinter;
class QWidget;

namespace rh {
class Prompter;
}

namespace rh::report {

class Page;

// The three outputs of a banded report. "&Visualizar" and "&Imprimir" of
// the report forms call run() with one flag; rh-cli writes PDF files.
// Failures (database errors while the rows are read, a printer or file
// that cannot be written) are reported through the Prompter and answered
// with false. A RenderProgress is told each page laid out; when it
// answers false the run ends with false and no message (a cancelled run
// leaves no PDF file behind).
class ReportRunner {
public:
    explicit ReportRunner(Prompter& prompter, QWidget* parent = nullptr);

    // Preview (true) or direct printing on the default printer (false).
    bool run(ReportDocument& doc, bool visualizar, const RenderProgress& progress = {});
    // The preview window, modal, maximised, zoomed to the page width. While
    // the pages are laid out a progress window shows the page count and
    // offers "Cancelar".
    bool preview(ReportDocument& doc, const RenderProgress& progress = {});
    // Prints on the default printer without asking.
    bool print(ReportDocument& doc, const RenderProgress& progress = {});
    bool toPdf(ReportDocument& doc, const QString& path, const RenderProgress& progress = {});

    // The same without messages, for batch runs and tests. Pages are
    // streamed to the file or printer as they are laid out; a PDF is
    // written under a temporary name and takes the place of a previous file
    // only when complete. A cancelled run answers false with an empty error.
    static bool writePdf(ReportDocument& doc, const QString& path, QString* error,
                         const RenderProgress& progress = {});
    static bool printTo(ReportDocument& doc, QPrinter& printer, QString* error,
                        const RenderProgress& progress = {});
    // Pages already laid out (the preview's) to a file or printer.
    static bool writePdf(const std::vector<Page>& pages, const QString& title, const QString& path,
                         QString* error);
    static bool printTo(const std::vector<Page>& pages, QPrinter& printer, QString* error);

private:
    Prompter& prompter_;
    QWidget* parent_;
};

}  // namespace rh::report

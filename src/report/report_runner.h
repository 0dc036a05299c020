#pragma once
#include "report/report_document.h"

#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace rh::report {

class Page;
class PageSink;

// The work under the three outputs of a banded report, without windows or
// messages: laying the pages out, printing them, writing them to a PDF.
// The forms reach it through ReportOutput (report_output.h), rh-cli and the
// tests directly. It uses no widget: a printer (QPrinter) is a paged paint
// device like the PDF writer, prepared by its caller (full page). Failures (database errors while the rows are read, a
// printer or file that cannot be written) answer false and the reason. A
// RenderProgress is told each page laid out or written; when it answers
// false the run ends with false and an empty reason: a cancelled PDF leaves
// no file, and a previous file of that name as it was.
class ReportRunner {
public:
    // The pages, laid out into `sink` (the preview's collector).
    static bool layOut(ReportDocument& doc, PageSink& sink, QString* error, const RenderProgress& progress = {});
    // Pages are streamed to the file or printer as they are laid out; a PDF
    // is written under a temporary name and takes the place of a previous
    // file only when complete.
    static bool writePdf(ReportDocument& doc, const QString& path, QString* error,
                         const RenderProgress& progress = {});
    // Pages painted on a printer or other paged device as they are laid
    // out; a cancelled run calls `abandon` (QPrinter::abort) so that the
    // pages already painted are not printed.
    static bool paintOn(ReportDocument& doc, QPagedPaintDevice& device, QString* error,
                        const RenderProgress& progress = {}, const std::function<void()>& abandon = {});
    // Pages already laid out (the preview's) to a file or printer; the
    // progress is told each page written.
    static bool writePdf(const std::vector<Page>& pages, const QString& title, const QString& path,
                         QString* error, const RenderProgress& progress = {});
    static bool paintOn(const std::vector<Page>& pages, QPagedPaintDevice& device, QString* error,
                        const RenderProgress& progress = {}, const std::function<void()>& abandon = {});
};

// What the progress window says in each phase of an output; the page
// number (and the count, where known) follows.
struct OutputPhase {
    static QString layOut() { return QStringLiteral("Preparando o relatório... página"); }
    static QString printing() { return QStringLiteral("Imprimindo... página"); }
    static QString pdf() { return QStringLiteral("Gravando o PDF... página"); }
    static QString listing() { return QStringLiteral("Gravando a listagem... página"); }
};

}  // namespace rh::report

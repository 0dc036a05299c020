#include "report/report_runner.h"

#include "core/prompter.h"
#include "report/page_collector.h"
#include "report/painter_sink.h"
#include "report/report_document.h"
#include "report/report_preview.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

namespace rh::report {

namespace {

bool openPdf(QFile& file, QString* error)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(file.fileName(), file.errorString());
    return false;
}

void preparePdf(QPdfWriter& writer, const QString& title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("RH - Talmero Software"));
    writer.setResolution(1200);
}

// Runs `body`, turning exceptions (database errors while the rows are
// read) into an error text.
template <typename F>
bool guarded(F&& body, QString* error)
{
    try {
        return body();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
}

void prepareFullPage(QPrinter& printer)
{
    printer.setFullPage(true);
}

}  // namespace

ReportRunner::ReportRunner(Prompter& prompter, QWidget* parent) : prompter_(prompter), parent_(parent) {}

bool ReportRunner::run(ReportDocument& doc, bool visualizar)
{
    return visualizar ? preview(doc) : print(doc);
}

bool ReportRunner::preview(ReportDocument& doc)
{
    PageCollector pages;
    QString error;
    const bool ok = guarded([&] { doc.render(pages); return true; }, &error);
    if (!ok) {
        prompter_.error(error);
        return false;
    }
    ReportPreview view(std::move(pages.pages), doc.documentTitle(), prompter_, parent_);
    view.showFullSize();
    view.exec();
    return true;
}

bool ReportRunner::print(ReportDocument& doc)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        prompter_.error(QStringLiteral("Não há impressora padrão configurada."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(doc.documentTitle());
    QString error;
    if (!printTo(doc, printer, &error)) {
        prompter_.error(error);
        return false;
    }
    return true;
}

bool ReportRunner::toPdf(ReportDocument& doc, const QString& path)
{
    QString error;
    if (!writePdf(doc, path, &error)) {
        prompter_.error(error);
        return false;
    }
    return true;
}

bool ReportRunner::writePdf(ReportDocument& doc, const QString& path, QString* error)
{
    QFile file(path);
    if (!openPdf(file, error))
        return false;
    QPdfWriter writer(&file);
    preparePdf(writer, doc.documentTitle());
    PainterSink sink(writer);
    const bool ok = guarded([&] { doc.render(sink); return sink.finish(error); }, error);
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString());
        return false;
    }
    return ok;
}

bool ReportRunner::printTo(ReportDocument& doc, QPrinter& printer, QString* error)
{
    prepareFullPage(printer);
    PainterSink sink(printer);
    return guarded([&] { doc.render(sink); return sink.finish(error); }, error);
}

bool ReportRunner::writePdf(const std::vector<Page>& pages, const QString& title, const QString& path,
                            QString* error)
{
    QFile file(path);
    if (!openPdf(file, error))
        return false;
    QPdfWriter writer(&file);
    preparePdf(writer, title);
    PainterSink sink(writer);
    const bool ok = guarded([&] {
        for (const Page& p : pages)
            sink.addPage(Page(p));
        return sink.finish(error);
    }, error);
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

bool ReportRunner::printTo(const std::vector<Page>& pages, QPrinter& printer, QString* error)
{
    prepareFullPage(printer);
    PainterSink sink(printer);
    return guarded([&] {
        for (const Page& p : pages)
            sink.addPage(Page(p));
        return sink.finish(error);
    }, error);
}

}  // namespace rh::report

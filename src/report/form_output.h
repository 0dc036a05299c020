#pragma once
// "&Visualizar" and "&Imprimir" of a report form with the shared print
// controls (PrintOptions): by the print kind `tipo_imp`, the text listing,
// written and then shown in the viewer or sent to the character printer,
// or the banded report, previewed or printed, both through ReportOutput.
// One progress window with "Cancelar", titled after the form, follows the
// run from the first row read to the last page; `pagi` counts the pages.
// A cancelled run ends with no message and leaves an earlier listing as it
// was; a listing that could not be written says why; rows the database
// could not read give `readFailed` (never the driver's text).
//
//   report::FormOutput(ctx_, *ui->opcoes, this)
//       .run(visualizar, {AdmDemListing::fileName(ctx_.session),
//                         [&](const report::FormOutput::Pages& pages, QString* error) {
//                             return AdmDemListing::write(…, path, pages, error);
//                         },
//                         [&] { auto qr = std::make_unique<Tqr_adm_dem>(…); qr->select(ctx_.db); return qr; },
//                         reports::readFailedMessage()});

#include "report/report_document.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace rh {
struct AppContext;
}

namespace rh::report {

class PrintOptions;

class FormOutput {
public:
    // Told each page of the listing written; throws Cancelled on "Cancelar".
    using Pages = std::function<void(int)>;

    struct Job {
        QString listingPath;
        // Writes the listing to listingPath: false and why when it could not.
        std::function<bool(const Pages& pages, QString* error)> writeListing;
        // The banded report with its rows selected (may throw DbError).
        std::function<std::unique_ptr<ReportDocument>()> makeReport;
        QString readFailed;
    };

    FormOutput(AppContext& ctx, PrintOptions& opcoes, QWidget* form);

    // True when the listing or report was shown or printed.
    bool run(bool visualizar, const Job& job);

private:
    AppContext& ctx_;
    PrintOptions& opcoes_;
    QWidget* form_;
};

}  // namespace rh::report

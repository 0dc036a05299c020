/*
 * Runs one form's output as either a text listing or a banded report, chosen by PrintOptions. A
 * single progress window covers the whole run.
 */
#include "report/form_output.h"

#include "core/app_context.h"
#include "core/database.h"
#include "core/progress.h"
#include "report/print_options.h"
#include "report/report_output.h"

#include <QWidget>

namespace rh::report {

FormOutput::FormOutput(AppContext& ctx, PrintOptions& opcoes, QWidget* form)
    : ctx_(ctx), opcoes_(opcoes), form_(form)
{
}

bool FormOutput::run(bool visualizar, const Job& job)
{
    const auto progress = ctx_.prompter.progress(form_->windowTitle());
    ReportOutput& out = ReportOutput::of(ctx_);
    try {
        if (opcoes_.impressaoTexto()) {
            QString error;
            const bool written = job.writeListing(opcoes_.pageCallback(progress.get()), &error);
            // The progress window is closed before any message or viewer appears.
            progress->close();
            if (!written) {
                // A failed write that gives no reason ends silently.
                if (!error.isEmpty())
                    ctx_.prompter.error(error);
                return false;
            }
            return out.listing(job.listingPath, visualizar, form_);
        }
        const std::unique_ptr<ReportDocument> doc = job.makeReport();
        return out.run(*doc, visualizar, form_, opcoes_.pageProgress(), progress.get());
    } catch (const DbError&) {
        progress->close();
        ctx_.prompter.error(job.readFailed);
    } catch (const Cancelled&) {
        // "Cancelar" while the listing was written: the earlier file stays.
    }
    return false;
}

}  // namespace rh::report

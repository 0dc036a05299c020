/*
 * Runs one provision in stages: it validates the request, reads the tax table and clears the
 * user's old working rows, selects the employees, computes each one, writes the computed rows in
 * one transaction and, in the text kind, writes the listing. A failing stage sets out.error and
 * returns with ok false, and the effects of earlier stages remain: after a failed insert the old
 * rows are already gone. Progress is reported both to the optional callback and to the window,
 * whose check may throw out of run.
 */
#include "reports/provision/provision_run.h"

#include "core/database.h"
#include "core/progress.h"
#include "core/db_failure.h"
#include "reports/provision/provision_calc.h"

namespace rh::provision {

QString ProvisionRun::check(const RunRequest& request)
{
    if (!request.options.reference.isValid())
        return QStringLiteral("Data de referência inválida.");
    if (request.options.kind == Kind::Ferias && !request.options.vencidas && !request.options.proporcionais)
        return kindsMessage();
    return {};
}

RunOutcome ProvisionRun::run(const RunRequest& request)
{
    RunOutcome out;
    out.error = check(request);
    if (!out.error.isEmpty())
        return out;
    ProvisionStore store(db_);
    const Options& o = request.options;
    // Counts a phase in the window; throws Cancelled when cancelled there.
    const auto tick = [this](const QString& phase, qint64 done, qint64 total) {
        if (window_)
            window_->check(phase, done, total);
    };
    tick(readingPhase(), 0, 0);

    TaxTable taxes;
    try {
        // The tax table is read inside the same try, so a failure reading it is reported with the
        // clearing message as well.
        taxes = store.taxTable(o.reference);
        // The delete is committed at once, before the long selection, so the clearing holds even
        // when a later stage fails.
        Transaction clear(db_);
        store.clearRows(request.usuario);
        clear.commit();
    } catch (const DbError& e) {
        out.error = QStringLiteral("Não foi possível limpar a provisão anterior do usuário.");
        // A database that takes no writes, or a lost connection, says why.
        if (failureKindOf(e) != DbFailureKind::Statement)
            out.error += QStringLiteral("\n") + e.text();
        return out;
    }

    Selection sel;
    try {
        sel = store.select(request.empresa, request.ccFrom, request.ccTo, request.order, o.reference, o.deductLeaves,
                           [&](qsizetype n) { tick(readingPhase(), n, 0); });
    } catch (const DbError&) {
        out.error = QStringLiteral("Não foi possível ler os funcionários da provisão.");
        return out;
    }
    out.employees = int(sel.employees.size());

    QList<Result> results;
    results.reserve(sel.employees.size());
    QList<TempRow> rows;
    for (const EmployeeInput& e : sel.employees) {
        results << compute(e, o, taxes);
        const Result& r = results.constLast();
        if (r.status != Result::Skipped)
            ++out.listed;
        // TempRow points into sel.employees, so that list must stay unchanged until insertRows has
        // run.
        if (r.status == Result::Computed)
            rows << TempRow{&e, r.avos, r.amounts};
        if (progress_)
            progress_(int(results.size()), out.employees);
        tick(computingPhase(), results.size(), out.employees);
    }

    try {
        Transaction t(db_);
        store.insertRows(request.usuario, rows, [&](qsizetype n) { tick(writingPhase(), n, rows.size()); });
        t.commit();
    } catch (const DbError&) {
        out.error = QStringLiteral("Não foi possível gravar a provisão; nenhuma linha foi gravada.");
        return out;
    }
    out.stored = int(rows.size());

    // The listing's kinds are taken from the options and replace whatever the caller put in
    // request.listing.
    if (request.textKind) {
        ListingSetup setup = request.listing;
        setup.kind = o.kind;
        setup.vencidas = o.vencidas;
        setup.proporcionais = o.proporcionais;
        ProvisionListing listing(setup);
        if (onPage_)
            listing.setPageCallback(onPage_);
        if (!listing.write(sel.employees, results, &out.error))
            return out;
    }
    out.ok = true;
    return out;
}

}  // namespace rh::provision

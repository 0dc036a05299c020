/*
 * Produces the employees to print, one per call. The constructor reads every matching day of the
 * period into a hash keyed by employee code, and opens the ordered employee cursor. Each next call
 * advances the cursor until an employee passes Freoco::printed, adding that employee's counts to
 * the running totals.
 */
#include "reports/attendance/freoco_selection.h"

#include "core/database.h"
#include "reports/attendance/freoco_store.h"

namespace rh::reports {

FreocoSelection::FreocoSelection(Database& db, const QString& empresa, FreocoOptions o) : o_(std::move(o))
{
    FreocoStore store(db);
    days_ = store.days(empresa, o_.inicio, o_.fim, o_.codigos);
    employees_ = store.employees(empresa, o_.order, o_.range);
}

bool FreocoSelection::next(FreocoEmployee& e)
{
    // An employee with no matching day is counted against this empty list, so in the "exceto" mode
    // he can still be printed.
    static const QList<FreocoDay> none;
    while (employees_.next()) {
        e.cod = trimRight(employees_.value(0).toString());
        e.nom = trimRight(employees_.value(1).toString());
        e.funcao = trimRight(employees_.value(2).toString());
        const auto it = days_.constFind(e.cod);
        Freoco::count(o_, it == days_.constEnd() ? none : *it, e);
        // Skipped employees add nothing to total_ or porCodigo_.
        if (!Freoco::printed(o_, e))
            continue;
        total_ += e.total;
        for (int i = 0; i < 5; ++i)
            porCodigo_[i] += e.porCodigo[i];
        return true;
    }
    return false;
}

}  // namespace rh::reports

/*
 * Reads and updates the single FOLPARCA row of company "001". When an update changes that row, it
 * records the old and new field values in the change log within the same transaction.
 */
#include "shell/parameters_store.h"

#include "core/change_log.h"
#include "core/database.h"

namespace rh {

std::optional<Parameters> ParametersStore::read()
{
    auto r = db_.first(QStringLiteral("SELECT P_ACE, P_NOR, P_CON, P_LOC, P_OBS1, P_OBS2 FROM FOLPARCA WHERE P_EMP = ?"),
                       {QStringLiteral("001")});
    // When there is no row for "001", the result is nullopt; only P_ACE passes through trimRight.
    if (!r)
        return std::nullopt;
    return Parameters{trimRight(r->value(0).toString()), r->value(1).toString(), r->value(2).toString(),
                      r->value(3).toString(), r->value(4).toString(), r->value(5).toString()};
}

bool ParametersStore::write(const Parameters& p)
{
    Transaction t(db_);
    // The old values are read inside the transaction and before the update, so the log pairs them
    // with the values that replace them.
    const std::optional<Parameters> was = read();
    QSqlQuery q = db_.exec(QStringLiteral("UPDATE FOLPARCA SET P_ACE = ?, P_NOR = ?, P_CON = ?, P_LOC = ?, "
                                          "P_OBS1 = ?, P_OBS2 = ? WHERE P_EMP = ?"),
                           {p.ace, p.nor, p.con, p.loc, p.obs1, p.obs2, QStringLiteral("001")});
    // Both the logging and the return value depend on numRowsAffected; zero means there was no
    // row.
    const bool changed = q.numRowsAffected() > 0;
    if (changed && was) {
        const auto fields = [](const Parameters& x) {
            return FieldValues{{QStringLiteral("P_ACE"), x.ace}, {QStringLiteral("P_NOR"), x.nor},
                               {QStringLiteral("P_CON"), x.con}, {QStringLiteral("P_LOC"), x.loc},
                               {QStringLiteral("P_OBS1"), x.obs1}, {QStringLiteral("P_OBS2"), x.obs2}};
        };
        ChangeLog(db_).record({QStringLiteral("FOLPARCA"), QStringLiteral("001"), QString()}, fields(*was), fields(p));
    }
    t.commit();
    return changed;
}

}  // namespace rh

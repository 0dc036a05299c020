#include "shell/parameters_store.h"

#include "core/database.h"

namespace rh {

std::optional<Parameters> ParametersStore::read()
{
    auto r = db_.first(QStringLiteral("SELECT P_ACE, P_NOR, P_CON, P_LOC, P_OBS1, P_OBS2 FROM FOLPARCA WHERE P_EMP = ?"),
                       {QStringLiteral("001")});
    if (!r)
        return std::nullopt;
    return Parameters{trimRight(r->value(0).toString()), r->value(1).toString(), r->value(2).toString(),
                      r->value(3).toString(), r->value(4).toString(), r->value(5).toString()};
}

bool ParametersStore::write(const Parameters& p)
{
    Transaction t(db_);
    QSqlQuery q = db_.exec(QStringLiteral("UPDATE FOLPARCA SET P_ACE = ?, P_NOR = ?, P_CON = ?, P_LOC = ?, "
                                          "P_OBS1 = ?, P_OBS2 = ? WHERE P_EMP = ?"),
                           {p.ace, p.nor, p.con, p.loc, p.obs1, p.obs2, QStringLiteral("001")});
    const bool changed = q.numRowsAffected() > 0;
    t.commit();
    return changed;
}

}  // namespace rh

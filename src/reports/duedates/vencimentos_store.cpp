/*
 * Reads one company's active employees for the due-dates report. select() builds a single
 * statement: the company test comes first, then the range conditions and ordering produced by
 * EmployeeOrderClause. Rows::next() maps each record onto a VencimentoRow until the cursor is
 * exhausted.
 */
#include "reports/duedates/vencimentos_store.h"

#include "core/database.h"
#include "employees/employee_job_title.h"
#include "reports/common/employee_order_clause.h"

namespace rh::reports {

VencimentosStore::Rows VencimentosStore::select(const QString& empresa, EmployeeOrder order, const EmployeeRange& range)
{
    // These are the columns the clause filters and sorts by. FP_D11 is the same column that next()
    // reads as the admission date.
    const EmployeeOrderClause clause({QStringLiteral("FP_EMP"), QStringLiteral("FP_COD"), QStringLiteral("FP_CCU"),
                                      QStringLiteral("FP_NOM"), QStringLiteral("FP_D11")},
                                     order, range);
    // The company value must be the first parameter because `FP_EMP = ?` precedes the clause's
    // conditions in the SQL text. The clause's own parameters follow in its order.
    QVariantList params{empresa};
    params += clause.params();
    return Rows(db_.cursor(QStringLiteral("SELECT FP_COD, FP_NOM, F_DE, F_GR, F_VG, FP_D11, FP_D13, FP_D21, FP_D22, "
                                          "FP_D23 FROM FOLFUNCI") +
                               employeeJobTitleJoin(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN")) +
                               QStringLiteral(" JOIN FOLCONDI ON C_CO = FP_CON WHERE FP_EMP = ? AND C_AT = 0") +
                               clause.conditions() + clause.orderBy(),
                           params));
}

bool VencimentosStore::Rows::next(VencimentoRow& r)
{
    // At the end of the cursor, `r` is returned unchanged.
    if (!q_.next())
        return false;
    // Values are read by position, so these indexes must follow the SELECT list.
    r.cod = trimRight(q_.value(0).toString());
    r.nom = trimRight(q_.value(1).toString());
    r.funcao = trimRight(q_.value(2).toString());
    // A null group becomes -1, which fails the group tests of kinds 2, 3 and 6.
    r.grupo = q_.value(3).isNull() ? -1 : q_.value(3).toInt();
    r.vg = q_.value(4).toInt();
    r.admissao = dateValue(q_.value(5));
    r.nascimento = dateValue(q_.value(6));
    r.exame = dateValue(q_.value(7));
    r.detro = dateValue(q_.value(8));
    r.habilitacao = dateValue(q_.value(9));
    return true;
}

}  // namespace rh::reports

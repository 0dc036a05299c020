/*
 * Builds the single query behind both the text listing and the banded report, and turns its cursor
 * into AdmDemRow values. select picks the date column from the admissions or dismissals choice,
 * joins the job title and the dismissal reason, then appends the order and range conditions.
 * Rows::next keeps reading until a row passes keepForCause.
 */
#include "reports/admdem/adm_dem_store.h"

#include "core/database.h"
#include "reports/common/employee_order_clause.h"

namespace rh::reports {

AdmDemStore::Rows AdmDemStore::select(const QString& empresa, const AdmDemOptions& o)
{
    // The chosen date column drives the period filter and is also handed to the order clause as
    // its date column.
    const QString dateCol = o.demitidos ? QStringLiteral("FP_DDE") : QStringLiteral("FP_D11");
    const EmployeeOrderClause clause({QStringLiteral("FP_EMP"), QStringLiteral("FP_COD"), QStringLiteral("FP_CCU"),
                                      QStringLiteral("FP_NOM"), dateCol},
                                     o.order, o.range);
    // Dismissed employees are read too: no condition on the category or
    // the condition's state.
    QString sql = QStringLiteral(
                      "SELECT FP_COD, FP_NOM, FP_FUN, F_DE, FP_D11, FP_DDE, FP_MDE, D_DES, D_JUS, D_COD FROM FOLFUNCI "
                      "LEFT JOIN FOLFUNCA ON F_EM = ? AND F_CO = FP_FUN "
                      "LEFT JOIN FOLMDEMI ON D_COD = FP_MDE "
                      "WHERE FP_EMP = ? AND %1 IS NOT NULL AND %1 >= ? AND %1 <= ?")
                      .arg(dateCol);
    // Parameters follow the placeholders in order: company "001" for the job-title join, then the
    // company and the two period bounds. The clause's parameters come last because its text is
    // appended after the WHERE.
    QVariantList params{QStringLiteral("001"), empresa, dateParam(o.inicio), dateParam(o.fim)};
    sql += clause.conditions() + clause.orderBy();
    params += clause.params();
    return Rows(db_.cursor(sql, params), o);
}

bool AdmDemStore::Rows::next(AdmDemRow& r)
{
    while (q_.next()) {
        r.cod = trimRight(q_.value(0).toString());
        r.nom = trimRight(q_.value(1).toString());
        r.fun = trimRight(q_.value(2).toString());
        r.funcao = trimRight(q_.value(3).toString());
        r.admissao = dateValue(q_.value(4));
        r.demissao = dateValue(q_.value(5));
        r.motivo = q_.value(6).toString().trimmed();
        // A blank reason reads no reason row.
        const bool found = !r.motivo.isEmpty() && !q_.value(9).isNull();
        r.motivoDescricao = found ? trimRight(q_.value(7).toString()) : QString();
        r.justaCausa = found ? q_.value(8).toString().trimmed().left(1) : QString();
        // Rows left out by the just-cause boxes are skipped here, so next returns false only when
        // the cursor is exhausted.
        if (AdmDem::keepForCause(o_, r))
            return true;
    }
    return false;
}

}  // namespace rh::reports

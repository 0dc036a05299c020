#include "employees/employee_search_store.h"

#include "core/database.h"
#include "core/grid_query.h"
#include "employees/employee_job_title.h"
#include "employees/employee_range.h"
#include "employees/employee_store.h"

namespace rh {

bool EmployeeCursor::next(SearchRow& row)
{
    if (!c_.next())
        return false;
    row.company = trimRight(c_.value(0).toString());
    row.code = trimRight(c_.value(1).toString());
    row.name = trimRight(c_.value(2).toString());
    row.condition = trimRight(c_.value(3).toString());
    row.costCentre = trimRight(c_.value(4).toString());
    row.pis = trimRight(c_.value(5).toString());
    row.admission = dateValue(c_.value(6));
    row.jobDescription = trimRight(c_.value(7).toString());
    return true;
}

EmployeeSearchStore::Statement EmployeeSearchStore::statement(const SearchFilter& f) const
{
    using namespace search_rules;
    // FOLFUNCI is named first and joined with CROSS JOIN so that SQLite
    // walks the employees in key order and the first rows come at once
    // (the others plan it as the same inner join).
    Statement s;
    s.sql = QStringLiteral("SELECT FP_EMP, FP_COD, FP_NOM, FP_CON, FP_CCU, FP_PIS, FP_D11, F_DE "
                           "FROM FOLFUNCI CROSS JOIN FOLFUNCA WHERE ") +
            employeeJobTitleCondition(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN"));
    auto add = [&s](const QString& condition, const QVariant& value) {
        s.sql += QStringLiteral(" AND ") + condition;
        s.params << value;
    };
    if (!f.consolidate)
        add(QStringLiteral("FP_EMP = ?"), f.company);
    if (!f.conditions.isEmpty()) {
        s.sql += QStringLiteral(" AND FP_CON IN (") +
                 QStringList(f.conditions.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
        for (const QString& c : f.conditions)
            s.params << c;
    }
    if (f.hasSurname()) {
        const QString contains = db_.dialect().isPostgres() ? QStringLiteral("STRPOS(FP_NOM, ?) > 0")
                                                            : QStringLiteral("INSTR(FP_NOM, ?) > 0");
        add(contains, f.surname);
        s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_NOM, FP_COD");
        return s;
    }
    if (!isBlank(f.codeFrom)) add(QStringLiteral("FP_COD >= ?"), f.codeFrom);
    if (!isBlank(f.codeTo)) add(QStringLiteral("FP_COD <= ?"), f.codeTo);
    if (!isBlank(f.costCentreFrom)) add(QStringLiteral("FP_CCU >= ?"), f.costCentreFrom);
    if (!isBlank(f.costCentreTo)) add(QStringLiteral("FP_CCU <= ?"), f.costCentreTo);
    if (!isBlank(f.nameFrom)) add(QStringLiteral("FP_NOM >= ?"), f.nameFrom);
    if (!isBlank(f.nameTo)) add(QStringLiteral("FP_NOM <= ?"), nameUpperBound(f.nameTo));
    if (!isBlankPis(f.pisFrom)) add(QStringLiteral("FP_PIS >= ?"), f.pisFrom);
    if (!isBlankPis(f.pisTo)) add(QStringLiteral("FP_PIS <= ?"), f.pisTo);
    switch (f.order) {
    case SearchColumn::Emp:
    case SearchColumn::Registro: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_COD"); break;
    case SearchColumn::Nome: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_NOM, FP_COD"); break;
    case SearchColumn::Con: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_CON, FP_COD"); break;
    case SearchColumn::CCusto: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_CCU, FP_COD"); break;
    case SearchColumn::Funcao: s.sql += QStringLiteral(" ORDER BY FP_EMP, F_DE, FP_COD"); break;
    case SearchColumn::Pis: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_PIS"); break;
    case SearchColumn::Admissao: s.sql += QStringLiteral(" ORDER BY FP_EMP, FP_D11, FP_COD"); break;
    }
    return s;
}

std::unique_ptr<EmployeeCursor> EmployeeSearchStore::open(const SearchFilter& filter)
{
    // The forms that open the search look employees up while its rows are
    // shown (the chosen employee's profile, the company switch).
    const Statement s = statement(filter);
    return std::make_unique<EmployeeCursor>(gridQuery(db_, s.sql, s.params));
}

QList<Condition> EmployeeSearchStore::conditions()
{
    return EmployeeStore(db_).conditions();
}

}  // namespace rh

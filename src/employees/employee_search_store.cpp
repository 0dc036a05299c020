#include "employees/employee_search_store.h"

#include "core/database.h"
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

GridStatement EmployeeSearchStore::statement(const SearchFilter& f) const
{
    using namespace search_rules;
    // FOLFUNCI is named first and joined with CROSS JOIN so that SQLite
    // walks the employees in key order and the first rows come at once
    // (the others plan it as the same inner join).
    GridStatement s;
    s.select = QStringLiteral("FP_EMP, FP_COD, FP_NOM, FP_CON, FP_CCU, FP_PIS, FP_D11, F_DE");
    s.from = QStringLiteral("FOLFUNCI CROSS JOIN FOLFUNCA");
    s.conditions << employeeJobTitleCondition(QStringLiteral("FP_EMP"), QStringLiteral("FP_FUN"));
    auto add = [&s](const QString& condition, const QVariant& value) {
        s.conditions << condition;
        s.params << value;
    };
    if (!f.consolidate)
        add(QStringLiteral("FP_EMP = ?"), f.company);
    if (!f.conditions.isEmpty()) {
        s.conditions << QStringLiteral("FP_CON IN (") +
                            QStringList(f.conditions.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
        for (const QString& c : f.conditions)
            s.params << c;
    }
    // Every order ends in the employee's key (company, registration), so
    // that the grid's pages follow one another without gaps or repeats.
    // All of them begin with the company: across companies ("Consolidar
    // Empresas") each company's rows follow the previous company's, and
    // one ordered read of FOLFUNCI's (FP_EMP, FP_NOM) or key index serves
    // the whole list with no merge to make.
    const GridOrderKey emp{QStringLiteral("FP_EMP"), false}, cod{QStringLiteral("FP_COD"), false};
    auto by = [&](const char* column) {
        s.order = {emp, GridOrderKey{QString::fromLatin1(column), true}, cod};
        s.identity = {0, 2};
    };
    if (f.hasSurname()) {
        const QString contains = db_.dialect().isPostgres() ? QStringLiteral("STRPOS(FP_NOM, ?) > 0")
                                                            : QStringLiteral("INSTR(FP_NOM, ?) > 0");
        add(contains, f.surname);
        by("FP_NOM");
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
    case SearchColumn::Registro:
        s.order = {emp, cod};
        s.identity = {0, 1};
        break;
    case SearchColumn::Nome: by("FP_NOM"); break;
    case SearchColumn::Con: by("FP_CON"); break;
    case SearchColumn::CCusto: by("FP_CCU"); break;
    case SearchColumn::Funcao: by("F_DE"); break;
    // PIS: the registration orders employees of one PIS (or of none).
    case SearchColumn::Pis: by("FP_PIS"); break;
    case SearchColumn::Admissao: by("FP_D11"); break;
    }
    return s;
}

std::unique_ptr<EmployeeCursor> EmployeeSearchStore::open(const SearchFilter& filter)
{
    // The forms that open the search look employees up while its rows are
    // shown (the chosen employee's profile, the company switch): each page
    // is a statement of its own, none stays open between them.
    return std::make_unique<EmployeeCursor>(GridQuery(db_, statement(filter)));
}

QList<Condition> EmployeeSearchStore::conditions()
{
    return EmployeeStore(db_).conditions();
}

}  // namespace rh

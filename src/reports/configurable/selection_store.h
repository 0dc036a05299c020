#pragma once
#include "employees/employee_range.h"
#include "core/row_reader.h"
#include "reports/configurable/condition_parser.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace rh {
class Database;
}

namespace rh::configurable {

// What the selection of the employee listing takes from the "Principal"
// page: company (unless consolidated), the order and its twelve filter
// fields, the checked conditions and the conditional expression.
struct SelectionRequest {
    QString company;
    bool consolidate = false;
    int order = 1;              // 1 "Registro" … 6 "C/Custo e Função"
    QStringList filters;        // f1 … f12 as completed by their fields
    QStringList conditionCodes; // the checked items' two-character codes
    SqlCondition expression;    // parsed conditional expression (may be empty)
    QStringList columns;        // employee-row columns to read (FP_…, F_DE)
};

// The row of the range-field table of an order 1 … 6 (Unranged otherwise).
RangeOrder rangeOrderOf(int order);

// The latest vacation row of an employee (FOLFERIA): the values of the
// columns asked for, in their order.
struct VacationRow {
    QVariantList values;
};

// The statements of the employee listing. The employees are read in one
// forward-only query (FOLFUNCI with its job title and condition, categories
// 01, 03 and 07 only); the vacation and working-hours rows are read once per
// run into tables, so no statement runs per employee.
class SelectionStore {
public:
    explicit SelectionStore(Database& db) : db_(db) {}

    // Fixed leading columns of every selected row, then request.columns.
    enum Fixed { Emp, Cod, Ccu, Fun, Sat, Dde, Cat, C13, Cat_At, FixedCount };

    // The SQL and parameters of the selection (for the benchmark's bare run).
    static QString selectSql(const SelectionRequest& r, QVariantList* params);
    // The selection's rows (RowReader: on SQLite read straight from the
    // library).
    std::unique_ptr<RowReader> open(const SelectionRequest& r);

    // How a catalogue column is written in the selection and its conditions.
    static QString columnSql(const QString& column);

    // The latest vacation row of each registration code (rows by RF_FUN
    // and RF_AQ1; the last one is used).
    QHash<QString, VacationRow> latestVacations(const QStringList& columns);
    // Working hours by H_COD: the row of the employee's company when there
    // is one, otherwise the first company's. Key "company|code" and "|code".
    QHash<QString, QStringList> workingHours(const QStringList& columns);

    // Summary keys: FOLCCUST by C_CO or FOLFUNCA by F_CO (every row).
    QList<QPair<QString, QString>> summaryKeys(int summaryKind);

private:
    Database& db_;
};

}  // namespace rh::configurable

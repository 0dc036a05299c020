#pragma once
#include "reports/provision/provision_types.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>
#include <functional>

namespace rh {
class Database;
}

namespace rh::provision {

// Orders of the selection and of the report.
enum class Order { CcRegistro, CcNome, CcAdmissao, AvosDesc };

// The employees of a provision run with everything the computation needs.
struct Selection {
    QList<EmployeeInput> employees;
};

// One working row of FOLFERIAS_TEMP.
struct TempRow {
    EmployeeInput const* employee = nullptr;
    int avos = 0;
    Amounts amounts;
};

// Every statement of the vacation and 13th-salary provision. Reads are
// set reads (one statement per table for the whole company), each read
// whole before the next runs. Throws DbError.
class ProvisionStore {
public:
    explicit ProvisionStore(Database& db) : db_(db) {}

    // The row of company "001" with the latest validity date not after the
    // reference date; zeros when there is none.
    TaxTable taxTable(const QDate& reference);
    // P_ABONO of the company, trimmed; empty without a row.
    QString allowanceParameter(const QString& empresa);

    // Active employees (active conditions; categories 01, 03 and 07) of the
    // company admitted by the reference date, within the cost-centre range
    // when given, in the order asked, with job title, cost-centre hours,
    // last vacation period and (when `withLeaves`) leave events.
    // `onRow` is told the employees read so far.
    Selection select(const QString& empresa, const QString& ccFrom, const QString& ccTo, Order order,
                     const QDate& reference, bool withLeaves, const std::function<void(qsizetype)>& onRow = {});

    // Deletes the user's working rows (the caller commits).
    void clearRows(const QString& usuario);
    // Inserts the user's working rows (BulkInsert); `written` is told the
    // rows written so far.
    void insertRows(const QString& usuario, const QList<TempRow>& rows,
                    const std::function<void(qsizetype)>& written = {});

    // The user's working rows for the report, within the cost-centre range
    // when given, in the order asked (forward-only).
    QSqlQuery streamRows(const QString& usuario, const QString& ccFrom, const QString& ccTo, Order order);
    // Columns of streamRows().
    static QStringList rowFields();

private:
    QHash<QString, Money> costCentreHours();
    // `employees`: how many the hash is made ready for.
    QHash<QString, QDate> lastVacationEnds(const QString& empresa, const QDate& reference, qsizetype employees);
    QHash<QString, QList<LeaveEvent>> leaveEvents(const QString& empresa, const QDate& reference);

    Database& db_;
};

}  // namespace rh::provision

#pragma once
#include "exports/selection/export_filter.h"

#include <QList>
#include <QString>
#include <functional>

namespace rh {

class Database;

// A company as the exports read it (CTBEMPR2).
struct ExportCompany {
    QString code;       // E_CO
    QString name;       // E_NO
    QString tradeName;  // E_FANTASIA
    QString cnpj;       // E_CGC, punctuated as stored
};

// A code and its description: job titles (F_CO, F_DE) and cost centres
// (C_CO, C_DE).
struct CodeText {
    QString code;
    QString text;
};

// Every statement of the two employee exports.
class ExportStore {
public:
    explicit ExportStore(Database& db) : db_(db) {}

    // E_CGC of the company, as stored; empty without a row.
    QString companyCnpj(const QString& company);
    // All companies, by code.
    QList<ExportCompany> companies();
    // Every job title of FOLFUNCA by its code (a code kept under several
    // companies comes once per row).
    QList<CodeText> jobTitles();
    // Every cost centre of FOLCCUST by its code.
    QList<CodeText> costCentres();

    // The employees the export selects: categories "01", "03" and "07",
    // joined with their job title and condition, in the ranges and order
    // of the filter (normalised by the caller); of one company, or of the
    // PeopleNet companies "001" to "004" when `company` is empty. `each`
    // sees them one at a time in order.
    int countEmployees(const ExportFilter& filter, const QString& company);
    void employees(const ExportFilter& filter, const QString& company,
                   const std::function<void(const ExportEmployee&)>& each);

    // The statements behind countEmployees() and employees() (the
    // benchmark runs them bare).
    struct Statement {
        QString sql;
        QVariantList params;
    };
    static Statement countStatement(const ExportFilter& filter, const QString& company);
    static Statement employeeStatement(const ExportFilter& filter, const QString& company);

private:
    static Statement selection(const ExportFilter& filter, const QString& company);

    Database& db_;
};

}  // namespace rh

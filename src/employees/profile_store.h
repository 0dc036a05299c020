#pragma once
#include "employees/employee.h"
#include "employees/profile.h"

#include <QList>
#include <optional>

namespace rh {

class Database;

// The employee profile tables (FUNC_TABELA0, FUNC_TABELA1, FUNC_TABELA2 and
// FUNC_ACOMP1 … FUNC_ACOMP7). A save of one key always deletes the row of
// that key and inserts the new one, all in one transaction, so a row holds
// the complete set of fields of one save; a failure leaves nothing changed
// and throws DbError. Every save and deletion is recorded in the change
// history (core/change_log.h); the values of clinical data, anamnesis and
// follow-up texts never are, only which fields changed. Saves of one employee run one after the other (his
// FOLFUNCI row is locked first): of two clerks saving at once, the later
// save wins whole.
class ProfileStore {
public:
    explicit ProfileStore(Database& db) : db_(db) {}

    std::optional<Identification> identification(const QString& company, const QString& code);
    // FOLFUNCI's uniform columns and the FUNC_TABELA0 row, together.
    void saveIdentification(const QString& company, const QString& code, const Identification& id,
                            const Uniform& uniform);

    // Rows of the employee, by date.
    QList<ClinicalRow> clinicalRows(const QString& company, const QString& code);
    void saveClinical(const QString& company, const QString& code, const ClinicalRow& row);
    void deleteClinical(const QString& company, const QString& code, const QDate& date);

    QList<AnamnesisRow> anamnesisRows(const QString& company, const QString& code);
    void saveAnamnesis(const QString& company, const QString& code, const AnamnesisRow& row);
    void deleteAnamnesis(const QString& company, const QString& code, const QDate& date);

    // Dates of the employee's follow-ups (FUNC_ACOMP1), by date.
    QList<QDate> followUpDates(const QString& company, const QString& code);
    // The seven texts of one date; a table without a row gives no bytes.
    FollowUpTexts followUp(const QString& company, const QString& code, const QDate& date);
    // All seven tables, in order, even where a text is empty.
    void saveFollowUp(const QString& company, const QString& code, const QDate& date, const FollowUpTexts& texts);
    void deleteFollowUp(const QString& company, const QString& code, const QDate& date);

private:
    static void requireDate(const QDate& date);
    // Deletes one dated row of FUNC_TABELA1 or FUNC_TABELA2 (`table`, its
    // column prefix `prefix`), recording nothing.
    void removeRow(const char* table, const char* prefix, const QString& company, const QString& code,
                   const QDate& date);
    Database& db_;
};

}  // namespace rh

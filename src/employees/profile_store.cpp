/*
 * Reads and writes an employee's profile tables: the identification row of FUNC_TABELA0 with the
 * uniform columns of FOLFUNCI, the dated clinical and anamnesis rows of FUNC_TABELA1 and
 * FUNC_TABELA2, and the seven follow-up tables FUNC_ACOMP1 to FUNC_ACOMP7, which share one date
 * per entry. A save replaces rather than updates: in one transaction it locks the employee's
 * FOLFUNCI row, reads the old values, records old and new in the change log, deletes the stored
 * row and inserts the new one. Clinical, anamnesis and follow-up values are logged hidden. The
 * deletes log the old values before removing them but take no employee lock.
 */
#include "employees/profile_store.h"

#include "core/change_log.h"
#include "core/database.h"
#include "employees/employee.h"
#include "employees/employee_store.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace rh {

namespace {

QString text(const QSqlRecord& r, const char* column)
{
    // Reads by column name and right-trims, so padded fixed-width columns come back without
    // trailing blanks.
    return trimRight(r.value(QLatin1String(column)).toString());
}

int position(const QVariant& v)
{
    // A null list column reads as position 0, whereas the identification's shift and posture read
    // a null as -1.
    return v.isNull() ? 0 : v.toInt();
}

QString acomp(int k, const char* rest)
{
    // Both the table number and every %1 in rest take k: acomp(3, " WHERE A%1_EMP = ?") gives
    // "FUNC_ACOMP3 WHERE A3_EMP = ?".
    return QStringLiteral("FUNC_ACOMP%1").arg(k) + QString::fromLatin1(rest).arg(k);
}

ChangeTarget target(const char* table, const QString& company, const QString& code, const QDate& date = {})
{
    // The log target is the table, the employee key and, for dated rows, the date in
    // day/month/year form; the undated identification row gets an empty third part.
    return {QLatin1String(table), ChangeLog::employeeKey(company, code),
            date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString()};
}

FieldValues clinicalFields(const ClinicalRow& r)
{
    // The date is not among the logged fields because it is already part of the target.
    return {{QStringLiteral("T1_ALT"), r.height},        {QStringLiteral("T1_PES"), r.weight},
            {QStringLiteral("T1_IMC"), r.bodyMassIndex}, {QStringLiteral("T1_PA"), r.bloodPressure},
            {QStringLiteral("T1_GLI"), r.glucose},       {QStringLiteral("T1_TRI"), r.triglycerides},
            {QStringLiteral("T1_OUT"), r.other},         {QStringLiteral("T1_OBS"), r.notes}};
}

FieldValues anamnesisFields(const AnamnesisRow& a)
{
    // Fields come in the order of the two column tables; a list answer of -1 is logged as null.
    FieldValues out;
    for (const auto& c : AnamnesisRow::textColumns())
        out << qMakePair(QString::fromLatin1(c.column), QVariant(a.*c.member));
    for (const auto& c : AnamnesisRow::listColumns())
        out << qMakePair(QString::fromLatin1(c.column), a.*c.member < 0 ? QVariant() : QVariant(a.*c.member));
    return out;
}

FieldValues followUpFields(const FollowUpTexts& texts)
{
    FieldValues out;
    // The texts are logged as A1_TEXTO to A7_TEXTO, all under the one FUNC_ACOMP1 target.
    for (int k = 1; k <= kFollowUpTables; ++k)
        out << qMakePair(QStringLiteral("A%1_TEXTO").arg(k), QVariant(texts[k - 1]));
    return out;
}

template <typename Row>
std::optional<Row> rowOn(const QList<Row>& rows, const QDate& date)
{
    for (const Row& r : rows)
        if (r.date == date)
            return r;
    return std::nullopt;
}

}  // namespace

void ProfileStore::requireDate(const QDate& date)
{
    // The saves and deletes call this first, so an invalid date is refused before any transaction
    // or lock.
    if (!date.isValid())
        throw DbError(QStringLiteral("Data da Coleta inválida"));
}

std::optional<Identification> ProfileStore::identification(const QString& company, const QString& code)
{
    const auto r = db_.first(QStringLiteral("SELECT T0_LOC, T0_TUR, T0_POS FROM FUNC_TABELA0 WHERE T0_EMP = ? AND T0_COD = ?"),
                             {company, code});
    if (!r)
        return std::nullopt;
    Identification id;
    id.workplace = text(*r, "T0_LOC");
    // A null shift or posture becomes -1, the Identification's value for none chosen.
    id.shift = r->value(1).isNull() ? -1 : r->value(1).toInt();
    id.posture = r->value(2).isNull() ? -1 : r->value(2).toInt();
    return id;
}

void ProfileStore::saveIdentification(const QString& company, const QString& code, const Identification& id,
                                      const Uniform& uniform)
{
    Transaction t(db_);
    EmployeeStore employees(db_);
    // The lock comes before every read, so the logged old values are the ones this save replaces.
    employees.lock(company, code);
    FieldValues before;
    // Old values are logged only when an identification row exists; with none, before stays empty
    // even though FOLFUNCI already holds uniform values.
    if (const auto was = identification(company, code)) {
        const auto u = db_.first(QStringLiteral("SELECT FP_PD11, FP_PD21, FP_PD31, FP_F21 FROM FOLFUNCI "
                                                "WHERE FP_EMP = ? AND FP_COD = ?"),
                                 {company, code});
        before = {{QStringLiteral("T0_LOC"), was->workplace},
                  {QStringLiteral("T0_TUR"), was->shift < 0 ? QVariant() : QVariant(was->shift)},
                  {QStringLiteral("T0_POS"), was->posture < 0 ? QVariant() : QVariant(was->posture)}};
        // For the log, trousers and shoes pass through uniformSize and the shirt only through
        // trimRight; a null colour is logged as 0.
        if (u)
            before << qMakePair(QStringLiteral("FP_PD11"), QVariant(trimRight(u->value(0).toString())))
                   << qMakePair(QStringLiteral("FP_PD21"), QVariant(uniformSize(u->value(1).toString())))
                   << qMakePair(QStringLiteral("FP_PD31"), QVariant(uniformSize(u->value(2).toString())))
                   << qMakePair(QStringLiteral("FP_F21"), QVariant(u->value(3).isNull() ? 0 : u->value(3).toInt()));
    }
    const FieldValues after{{QStringLiteral("T0_LOC"), id.workplace},
                            {QStringLiteral("T0_TUR"), id.shift < 0 ? QVariant() : QVariant(id.shift)},
                            {QStringLiteral("T0_POS"), id.posture < 0 ? QVariant() : QVariant(id.posture)},
                            {QStringLiteral("FP_PD11"), uniform.shirt.trimmed()},
                            {QStringLiteral("FP_PD21"), uniform.trousers},
                            {QStringLiteral("FP_PD31"), uniform.shoes},
                            {QStringLiteral("FP_F21"), uniform.colour}};
    // The uniform goes to FOLFUNCI through EmployeeStore inside this same transaction, so a later
    // failure undoes it together with FUNC_TABELA0.
    employees.updateUniform(company, code, uniform);
    ChangeLog(db_).record(target("FUNC_TABELA0", company, code), before, after);
    // Deleting and then inserting leaves exactly one FUNC_TABELA0 row for the employee, whether or
    // not one existed before.
    db_.exec(QStringLiteral("DELETE FROM FUNC_TABELA0 WHERE T0_EMP = ? AND T0_COD = ?"), {company, code});
    db_.exec(QStringLiteral("INSERT INTO FUNC_TABELA0 (T0_EMP, T0_COD, T0_LOC, T0_TUR, T0_POS) VALUES (?, ?, ?, ?, ?)"),
             {company, code, id.workplace, id.shift, id.posture});
    t.commit();
}

QList<ClinicalRow> ProfileStore::clinicalRows(const QString& company, const QString& code)
{
    QList<ClinicalRow> out;
    // Rows come back sorted by date, oldest first.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT T1_DAT, T1_ALT, T1_PES, T1_IMC, T1_PA, T1_GLI, T1_TRI, T1_OUT, T1_OBS "
                                            "FROM FUNC_TABELA1 WHERE T1_EMP = ? AND T1_COD = ? "
                                            "ORDER BY T1_EMP, T1_COD, T1_DAT"),
                             {company, code});
    while (fetchNext(q)) {
        const QSqlRecord r = q.record();
        ClinicalRow c;
        c.date = dateValue(r.value(0));
        c.height = text(r, "T1_ALT");
        c.weight = text(r, "T1_PES");
        c.bodyMassIndex = text(r, "T1_IMC");
        c.bloodPressure = text(r, "T1_PA");
        c.glucose = text(r, "T1_GLI");
        c.triglycerides = text(r, "T1_TRI");
        c.other = text(r, "T1_OUT");
        // The notes are a blob, read as raw bytes without trimming.
        c.notes = r.value(8).toByteArray();
        out << c;
    }
    return out;
}

void ProfileStore::saveClinical(const QString& company, const QString& code, const ClinicalRow& row)
{
    requireDate(row.date);
    Transaction t(db_);
    EmployeeStore(db_).lock(company, code);
    // Read after the lock, so this is the row the save replaces.
    const auto was = rowOn(clinicalRows(company, code), row.date);
    // The old row of the date is removed first, so the insert never meets an existing row for the
    // same employee and date.
    removeRow("FUNC_TABELA1", "T1", company, code, row.date);
    ChangeLog(db_).record(target("FUNC_TABELA1", company, code, row.date), was ? clinicalFields(*was) : FieldValues{},
                          clinicalFields(row), ChangeLog::Values::Hidden);
    db_.exec(QStringLiteral("INSERT INTO FUNC_TABELA1 (T1_EMP, T1_COD, T1_DAT, T1_ALT, T1_PES, T1_IMC, T1_PA, T1_GLI, "
                            "T1_TRI, T1_OUT, T1_OBS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {company, code, dateParam(row.date), row.height, row.weight, row.bodyMassIndex, row.bloodPressure,
              row.glucose, row.triglycerides, row.other, row.notes});
    t.commit();
}

void ProfileStore::deleteClinical(const QString& company, const QString& code, const QDate& date)
{
    // Unlike saveClinical this takes no employee lock; a date without a row logs nothing and the
    // delete removes nothing.
    requireDate(date);
    Transaction t(db_);
    if (const auto was = rowOn(clinicalRows(company, code), date))
        ChangeLog(db_).record(target("FUNC_TABELA1", company, code, date), clinicalFields(*was), {},
                              ChangeLog::Values::Hidden);
    removeRow("FUNC_TABELA1", "T1", company, code, date);
    t.commit();
}

QList<AnamnesisRow> ProfileStore::anamnesisRows(const QString& company, const QString& code)
{
    // The SELECT list is T2_DAT followed by the two column tables; the date is read by index 0 and
    // every other column by name.
    QStringList columns{QStringLiteral("T2_DAT")};
    for (const auto& c : AnamnesisRow::textColumns())
        columns << QLatin1String(c.column);
    for (const auto& c : AnamnesisRow::listColumns())
        columns << QLatin1String(c.column);
    QList<AnamnesisRow> out;
    QSqlQuery q = db_.stream(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM FUNC_TABELA2 WHERE T2_EMP = ? AND T2_COD = ? "
                                                "ORDER BY T2_EMP, T2_COD, T2_DAT"),
                             {company, code});
    while (fetchNext(q)) {
        const QSqlRecord r = q.record();
        AnamnesisRow a;
        a.date = dateValue(r.value(0));
        for (const auto& c : AnamnesisRow::textColumns())
            a.*c.member = text(r, c.column);
        for (const auto& c : AnamnesisRow::listColumns())
            a.*c.member = position(r.value(QLatin1String(c.column)));
        out << a;
    }
    return out;
}

void ProfileStore::saveAnamnesis(const QString& company, const QString& code, const AnamnesisRow& row)
{
    requireDate(row.date);
    QStringList columns{QStringLiteral("T2_EMP"), QStringLiteral("T2_COD"), QStringLiteral("T2_DAT")};
    QVariantList values{company, code, dateParam(row.date)};
    for (const auto& c : AnamnesisRow::textColumns()) {
        columns << QLatin1String(c.column);
        values << textOrNull(row.*c.member);
    }
    for (const auto& c : AnamnesisRow::listColumns()) {
        columns << QLatin1String(c.column);
        values << row.*c.member;
    }
    // Columns and values grow in the same order, and marks holds one "?" per column: 3 keys, 26
    // texts and 6 lists make 35.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    Transaction t(db_);
    EmployeeStore(db_).lock(company, code);
    // The old row is read under the lock, after columns and values are built outside the
    // transaction.
    const auto was = rowOn(anamnesisRows(company, code), row.date);
    removeRow("FUNC_TABELA2", "T2", company, code, row.date);
    ChangeLog(db_).record(target("FUNC_TABELA2", company, code, row.date), was ? anamnesisFields(*was) : FieldValues{},
                          anamnesisFields(row), ChangeLog::Values::Hidden);
    db_.exec(QStringLiteral("INSERT INTO FUNC_TABELA2 (") + columns.join(QStringLiteral(", ")) +
                 QStringLiteral(") VALUES (") + marks + QStringLiteral(")"),
             values);
    t.commit();
}

void ProfileStore::deleteAnamnesis(const QString& company, const QString& code, const QDate& date)
{
    requireDate(date);
    Transaction t(db_);
    // No employee lock is taken; the old row is logged only when one exists for the date.
    if (const auto was = rowOn(anamnesisRows(company, code), date))
        ChangeLog(db_).record(target("FUNC_TABELA2", company, code, date), anamnesisFields(*was), {},
                              ChangeLog::Values::Hidden);
    removeRow("FUNC_TABELA2", "T2", company, code, date);
    t.commit();
}

QList<QDate> ProfileStore::followUpDates(const QString& company, const QString& code)
{
    QList<QDate> out;
    // The dates come from FUNC_ACOMP1 alone; saveFollowUp and deleteFollowUp always write or clear
    // all seven tables for a date together.
    QSqlQuery q = db_.stream(QStringLiteral("SELECT A1_DAT FROM FUNC_ACOMP1 WHERE A1_EMP = ? AND A1_COD = ? "
                                            "ORDER BY A1_EMP, A1_COD, A1_DAT"),
                             {company, code});
    while (fetchNext(q))
        out << dateValue(q.value(0));
    return out;
}

FollowUpTexts ProfileStore::followUp(const QString& company, const QString& code, const QDate& date)
{
    FollowUpTexts texts;
    for (int k = 1; k <= kFollowUpTables; ++k) {
        // Seven scalar queries, A1_TEXTO from FUNC_ACOMP1 through A7_TEXTO from FUNC_ACOMP7, each
        // turned into bytes with toByteArray.
        const QVariant v = db_.scalar(QStringLiteral("SELECT A%1_TEXTO FROM ").arg(k) +
                                          acomp(k, " WHERE A%1_EMP = ? AND A%1_COD = ? AND A%1_DAT = ?"),
                                      {company, code, dateParam(date)});
        texts[k - 1] = v.toByteArray();
    }
    return texts;
}

void ProfileStore::saveFollowUp(const QString& company, const QString& code, const QDate& date,
                                const FollowUpTexts& texts)
{
    requireDate(date);
    Transaction t(db_);
    EmployeeStore(db_).lock(company, code);
    // The follow-up texts are health data as well: the history says which
    // texts changed, never what they say.
    const bool existed = followUpDates(company, code).contains(date);
    ChangeLog(db_).record(target("FUNC_ACOMP1", company, code, date),
                          existed ? followUpFields(followUp(company, code, date)) : FieldValues{},
                          followUpFields(texts), ChangeLog::Values::Hidden);
    // Each table is cleared and refilled for the date, so after a save all seven hold exactly one
    // row for it, even for empty texts.
    for (int k = 1; k <= kFollowUpTables; ++k) {
        db_.exec(QStringLiteral("DELETE FROM ") + acomp(k, " WHERE A%1_EMP = ? AND A%1_COD = ? AND A%1_DAT = ?"),
                 {company, code, dateParam(date)});
        db_.exec(QStringLiteral("INSERT INTO ") + acomp(k, " (A%1_EMP, A%1_COD, A%1_DAT, A%1_TEXTO) VALUES (?, ?, ?, ?)"),
                 {company, code, dateParam(date), texts[k - 1]});
    }
    t.commit();
}

void ProfileStore::deleteFollowUp(const QString& company, const QString& code, const QDate& date)
{
    requireDate(date);
    Transaction t(db_);
    // No employee lock is taken; the texts are logged only when FUNC_ACOMP1 has the date, yet all
    // seven tables are cleared either way.
    if (followUpDates(company, code).contains(date))
        ChangeLog(db_).record(target("FUNC_ACOMP1", company, code, date), followUpFields(followUp(company, code, date)),
                              {}, ChangeLog::Values::Hidden);
    for (int k = 1; k <= kFollowUpTables; ++k)
        db_.exec(QStringLiteral("DELETE FROM ") + acomp(k, " WHERE A%1_EMP = ? AND A%1_COD = ? AND A%1_DAT = ?"),
                 {company, code, dateParam(date)});
    t.commit();
}

void ProfileStore::removeRow(const char* table, const char* prefix, const QString& company, const QString& code,
                             const QDate& date)
{
    // Table and prefix are put into the statement text, while company, code and date are bound:
    // removeRow("FUNC_TABELA1", "T1", …) deletes where T1_EMP, T1_COD and T1_DAT match.
    db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2_EMP = ? AND %2_COD = ? AND %2_DAT = ?")
                 .arg(QLatin1String(table), QLatin1String(prefix)),
             {company, code, dateParam(date)});
}

}  // namespace rh

#pragma once
#include "core/change_log.h"

#include <QDate>
#include <QSqlQuery>
#include <QList>
#include <QString>
#include <QStringList>

namespace rh {

class Database;

// One recorded change (RHALTERACAO), as the history shows it.
struct ChangeEntry {
    QString id;        // AL_ID
    QDate date;        // AL_DAT
    QString time;      // AL_HOR "hh:mm:ss.zzz"
    QString user;      // AL_USU
    QString company;   // AL_EMP
    QString station;   // AL_EST
    QString program;   // AL_PRG
    QString table;     // AL_TAB
    QString key;       // AL_CHA
    QString item;      // AL_ITE
    QString kind;      // AL_TIP: "I", "A" or "E"

    // "Inclusão", "Alteração", "Exclusão".
    QString kindText() const;
};

// What the period listing takes: a period of change dates and, when not
// empty, one RH user and one table.
struct ChangePeriod {
    QDate from;
    QDate to;
    QString user;
    QString table;
};

// Reads the change history; nothing here writes or deletes it.
class ChangeHistoryStore {
public:
    explicit ChangeHistoryStore(Database& db) : db_(db) {}

    // The changes of one record (its key in any of `tables`), newest first.
    // Served by the index on (AL_TAB, AL_CHA, AL_DAT, AL_HOR).
    QList<ChangeEntry> ofRecord(const QStringList& tables, const QString& key);
    // The fields of one change, in their order.
    QList<FieldChange> fieldsOf(const QString& id);

    // Every field of every change of the period, oldest first, as a
    // forward-only query (columns AL_… and AF_SEQ, AF_CAM, AF_ANT, AF_NOV; a change
    // without fields comes once with them null). Only changes of `tables`,
    // and password changes of `ownUser`, are read: what the user may see.
    // Served by the index on (AL_DAT, AL_HOR).
    QSqlQuery streamPeriod(const ChangePeriod& period, const QStringList& tables, const QString& ownUser);
    // The same for one record, newest change first.
    QSqlQuery streamRecord(const QStringList& tables, const QString& key);
    // The tables whose changes rh-cli's listing may show to a session.
    static QStringList recordedTables();

private:
    Database& db_;
};

}  // namespace rh

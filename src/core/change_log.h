#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace rh {

class Clock;
class Database;
struct Session;

// What a recorded change did to its row: RHALTERACAO.AL_TIP.
enum class ChangeKind : char { Inclusion = 'I', Alteration = 'A', Deletion = 'E' };

// The fields of a row as the history compares them: column name and value
// (text, number, date, bytes of a text blob).
using FieldValues = QList<QPair<QString, QVariant>>;

// The row a change is recorded for: its table, the record it belongs to
// (the key a form shows: a candidate's number, an employee's company and
// registration) and, inside that record, the row (a date, a line number;
// empty for the record's own row).
struct ChangeTarget {
    QString table;
    QString key;
    QString item;
};

// One field of a change, as stored in RHALTERACAO_CAMPOS.
struct FieldChange {
    QString field;
    QString before;
    QString after;
    bool operator==(const FieldChange&) const = default;
};

// The change history (RHALTERACAO and RHALTERACAO_CAMPOS). A store records
// each inclusion, alteration and deletion inside its own transaction, so a
// save that rolls back leaves no change behind and a change that cannot be
// written rolls the save back: record() then throws DbError (its kind kept)
// with a message for the clerk. Who made the change comes from the
// connection's author (Database::changeAuthor).
class ChangeLog {
public:
    // Health data (clinical data, anamnesis, follow-up texts): a changed
    // field records only that it changed, never a value.
    enum class Values { Shown, Hidden };

    explicit ChangeLog(Database& db) : db_(db) {}

    // Compares the row before and after a save: no `before`, an inclusion;
    // no `after`, a deletion; both, an alteration of the fields that
    // differ. Writes the change and its fields; an alteration that changed
    // nothing writes nothing. Returns whether a change was written.
    bool record(const ChangeTarget& target, const FieldValues& before, const FieldValues& after,
                Values values = Values::Shown);
    // A change recorded without values (a password change): one field
    // whose new value is `note`.
    void recordEvent(const ChangeTarget& target, ChangeKind kind, const QString& field, const QString& note);

    // The fields that differ between two rows, in the order of `after`
    // (of `before` for a deletion). Values are shown as the screens show
    // them (dates dd/MM/yyyy, blobs as Windows-1252 text) and cut to
    // kMaxValue characters; Hidden gives "alterado" for every changed
    // field.
    static QList<FieldChange> compare(const FieldValues& before, const FieldValues& after, Values values);
    static QString shown(const QVariant& value);

    // The key of an employee's records: "001/001817".
    static QString employeeKey(const QString& company, const QString& code);

    static constexpr int kMaxValue = 1000;

private:
    void write(const ChangeTarget& target, ChangeKind kind, const QList<FieldChange>& fields);
    Database& db_;
};

// Records the changes written through `db` as made by the session's user
// and company, on this workstation, by `program` ("rh" or "rh-cli"), at the
// clock's moment. The session and clock must outlive the connection's use.
void installChangeAuthor(Database& db, const Session& session, const Clock& clock, const QString& program);

// "Não foi possível gravar o histórico de alterações…": the message a save
// fails with when its change cannot be recorded.
QString changeLogFailureText(const QString& reason);

}  // namespace rh

/*
 * Records changes in the RHALTERACAO tables. installChangeAuthor gives the connection a callback
 * naming the session's user and company, the program and the clock's moment, and write() reads
 * that callback for each change. record() compares the field values before and after as shown
 * texts and derives the kind and the list of changed fields. write() then stores one header row
 * under a new UUID and one numbered row per field inside a transaction, turning any DbError into a
 * DbFailure with the history's message.
 */
#include "core/change_log.h"

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/database.h"
#include "core/db_failure.h"
#include "core/session.h"

#include <QHash>
#include <QUuid>

namespace rh {

namespace {

// Used as the new value of each changed field when values are hidden; the old value is left empty.
const QString kHidden = QStringLiteral("alterado");

// A longer text keeps its first kMaxValue - 1 characters plus an ellipsis, so the result is
// exactly kMaxValue long.
QString cut(const QString& s)
{
    return s.size() <= ChangeLog::kMaxValue ? s : s.left(ChangeLog::kMaxValue - 1) + QChar(0x2026);
}

}  // namespace

void installChangeAuthor(Database& db, const Session& session, const Clock& clock, const QString& program)
{
    // session and clock are captured by reference and must outlive the connection's use of the
    // callback; the workstation is left empty.
    db.setChangeAuthor([&session, &clock, program] {
        return ChangeAuthor{session.usuario.str().trimmed(), session.empresa.str().trimmed(), QString(), program, clock.now()};
    });
}

QString changeLogFailureText(const QString& reason)
{
    return QStringLiteral("Não foi possível gravar o histórico de alterações; nada foi gravado.\n"
                          "Se o programa foi atualizado, execute \"Verificação de Tabelas e Índices\" no menu Help.\n%1")
        .arg(reason);
}

QString ChangeLog::shown(const QVariant& value)
{
    // Values are compared by this text, so a value that differs only in surrounding spaces counts
    // as unchanged.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QByteArray: return cp1252::decode(value.toByteArray());
    default: break;
    }
    return value.toString().trimmed();
}

QString ChangeLog::employeeKey(const QString& company, const QString& code)
{
    return company.trimmed() + u'/' + code.trimmed();
}

QList<FieldChange> ChangeLog::compare(const FieldValues& before, const FieldValues& after, Values values)
{
    QHash<QString, QString> old;
    for (const auto& [field, value] : before)
        old.insert(field, shown(value));
    QList<FieldChange> out;
    // A deletion walks the old fields, each going from its value to empty. Otherwise the new
    // fields are walked, and an inclusion finds no old value, so each goes from empty. Fields
    // present only in `before` are not compared.
    const FieldValues& order = after.isEmpty() ? before : after;
    for (const auto& [field, value] : order) {
        const QString was = after.isEmpty() ? shown(value) : old.value(field);
        const QString now = after.isEmpty() ? QString() : shown(value);
        if (was == now)
            continue;
        if (values == Values::Hidden)
            out << FieldChange{field, QString(), kHidden};
        else
            out << FieldChange{field, cut(was), cut(now)};
    }
    return out;
}

bool ChangeLog::record(const ChangeTarget& target, const FieldValues& before, const FieldValues& after, Values values)
{
    if (before.isEmpty() && after.isEmpty())
        return false;
    // An inclusion or deletion is written even when every field is empty; an alteration is written
    // only when some field differs.
    const ChangeKind kind = before.isEmpty()  ? ChangeKind::Inclusion
                            : after.isEmpty() ? ChangeKind::Deletion
                                              : ChangeKind::Alteration;
    const QList<FieldChange> fields = compare(before, after, values);
    if (kind == ChangeKind::Alteration && fields.isEmpty())
        return false;
    write(target, kind, fields);
    return true;
}

void ChangeLog::recordEvent(const ChangeTarget& target, ChangeKind kind, const QString& field, const QString& note)
{
    write(target, kind, {FieldChange{field, QString(), note}});
}

void ChangeLog::write(const ChangeTarget& target, ChangeKind kind, const QList<FieldChange>& fields)
{
    const ChangeAuthor a = db_.changeAuthor();
    // The change's own key is made here, not numbered: clerks recording at
    // the same time never wait for each other.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    try {
        Transaction t(db_);
        // Each text is cut to fit its column, and the kind's character value is the type code.
        db_.exec(QStringLiteral("INSERT INTO RHALTERACAO (AL_ID, AL_DAT, AL_HOR, AL_USU, AL_EMP, AL_EST, AL_PRG, "
                                "AL_TAB, AL_CHA, AL_ITE, AL_TIP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, dateParam(a.momento.date()), a.momento.time().toString(QStringLiteral("HH:mm:ss.zzz")),
                  a.usuario.trimmed().left(10), a.empresa.left(3), a.estacao.left(60), a.programa.left(6), target.table,
                  target.key.left(60), target.item.left(30), QString(QChar::fromLatin1(char(kind)))});
        // Field rows are numbered from 1 under the change's key.
        int seq = 0;
        for (const FieldChange& f : fields)
            db_.exec(QStringLiteral("INSERT INTO RHALTERACAO_CAMPOS (AF_ID, AF_SEQ, AF_CAM, AF_ANT, AF_NOV) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {id, ++seq, f.field.left(30), textOrNull(f.before), textOrNull(f.after)});
        t.commit();
    } catch (const DbError& e) {
        // Any database failure, including one at commit, reaches the caller as a DbFailure
        // carrying the history's message and the original reason.
        throw DbFailure(changeLogFailureText(e.text()), failureKindOf(e));
    }
}

}  // namespace rh

/*
 * Reads RHALTERACAO (one row per change) and RHALTERACAO_CAMPOS (the changed fields, linked by
 * AF_ID = AL_ID) through Database. ofRecord and fieldsOf load whole lists. streamPeriod and
 * streamRecord return a left-joined query with one row per field, ordered so that the rows of one
 * change are consecutive. Values such as dates, users, tables and keys are passed as bound
 * parameters. Only column lists and placeholders are written into the SQL text.
 */
#include "changes/change_history_store.h"

#include "core/database.h"

namespace rh {

namespace {

// entryFrom reads these columns by position: 0 is AL_ID, 1 is AL_DAT, and so on up to 10, AL_TIP.
const char* const kEntryColumns =
    "AL_ID, AL_DAT, AL_HOR, AL_USU, AL_EMP, AL_EST, AL_PRG, AL_TAB, AL_CHA, AL_ITE, AL_TIP";

ChangeEntry entryFrom(const DbCursor& c)
{
    // Texts lose their trailing blanks, and the date goes through dateValue.
    auto s = [&](int i) { return trimRight(c.value(i).toString()); };
    return ChangeEntry{s(0), dateValue(c.value(1)), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), s(10)};
}

QString marks(qsizetype n)
{
    // Example: n = 3 gives "?, ?, ?", and the caller binds exactly n values for it.
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

const char* const kJoinedSelect = "SELECT %1, AF_SEQ, AF_CAM, AF_ANT, AF_NOV FROM RHALTERACAO "
                                 "LEFT JOIN RHALTERACAO_CAMPOS ON AF_ID = AL_ID WHERE %2 ORDER BY %3";

}  // namespace

QString ChangeEntry::kindText() const
{
    // Any kind other than "I" or "E", including empty, reads as an alteration.
    if (kind == u"I")
        return QStringLiteral("Inclusão");
    if (kind == u"E")
        return QStringLiteral("Exclusão");
    return QStringLiteral("Alteração");
}

QList<ChangeEntry> ChangeHistoryStore::ofRecord(const QStringList& tables, const QString& key)
{
    QList<ChangeEntry> out;
    // An empty IN () list is not valid SQL, so no tables means no query and no rows.
    if (tables.isEmpty())
        return out;
    QVariantList params;
    for (const QString& t : tables)
        params << t;
    // The key is bound last, matching the placeholder after the IN list.
    params << key;
    db_.forEach(QStringLiteral("SELECT %1 FROM RHALTERACAO WHERE AL_TAB IN (%2) AND AL_CHA = ? "
                               "ORDER BY AL_DAT DESC, AL_HOR DESC, AL_ID")
                    .arg(QLatin1String(kEntryColumns), marks(tables.size())),
                params, [&](const DbCursor& c) { out << entryFrom(c); });
    return out;
}

QList<FieldChange> ChangeHistoryStore::fieldsOf(const QString& id)
{
    QList<FieldChange> out;
    // Old and new values keep their blanks; only the field name is trimmed.
    db_.forEach(QStringLiteral("SELECT AF_CAM, AF_ANT, AF_NOV FROM RHALTERACAO_CAMPOS WHERE AF_ID = ? ORDER BY AF_SEQ"),
                {id}, [&](const DbCursor& c) {
                    out << FieldChange{trimRight(c.value(0).toString()), c.value(1).toString(), c.value(2).toString()};
                });
    return out;
}

QStringList ChangeHistoryStore::recordedTables()
{
    return {QStringLiteral("FOLCANDI"),     QStringLiteral("FOLHISCA"),     QStringLiteral("FOLREFEM"),
            QStringLiteral("FOLREFPE"),     QStringLiteral("FOLEXPPR"),     QStringLiteral("FOLACOMP"),
            QStringLiteral("FOLINDIC"),     QStringLiteral("FUNC_TABELA0"), QStringLiteral("FUNC_TABELA1"),
            QStringLiteral("FUNC_TABELA2"), QStringLiteral("FUNC_ACOMP1"),  QStringLiteral("FOLMOVCURSOS"),
            QStringLiteral("FOLCURSOS"),    QStringLiteral("FOLRELAT_ADICIONAIS"), QStringLiteral("FOLPARCA"),
            QStringLiteral("CANIMAGE")};
}

QSqlQuery ChangeHistoryStore::streamPeriod(const ChangePeriod& p, const QStringList& tables, const QString& ownUser)
{
    QString where = QStringLiteral("AL_DAT >= ? AND AL_DAT <= ?");
    QVariantList params{dateParam(p.from), dateParam(p.to)};
    // The user and table filters are trimmed and upper-cased, so lowercase input still matches.
    if (!p.user.trimmed().isEmpty()) {
        where += QStringLiteral(" AND AL_USU = ?");
        params << p.user.trimmed().toUpper();
    }
    // The tables are compared as expressions ("AL_TAB || ''"), so that the
    // period's index on the date is the one used, never a scan of every
    // change of a table.
    if (!p.table.trimmed().isEmpty()) {
        where += QStringLiteral(" AND AL_TAB || '' = ?");
        params << p.table.trimmed().toUpper();
    }
    // Parameters follow the placeholder order: from, to, the optional user, the optional table,
    // the allowed tables, then ownUser.
    QStringList allowed;
    if (!tables.isEmpty()) {
        allowed << QStringLiteral("AL_TAB || '' IN (%1)").arg(marks(tables.size()));
        for (const QString& t : tables)
            params << t;
    }
    // Always added, even with no tables: the USUARIOS changes whose key is ownUser.
    allowed << QStringLiteral("(AL_TAB || '' = 'USUARIOS' AND AL_CHA = ?)");
    params << ownUser.trimmed();
    where += QStringLiteral(" AND (%1)").arg(allowed.join(QStringLiteral(" OR ")));
    return db_.stream(QLatin1String(kJoinedSelect)
                          .arg(QLatin1String(kEntryColumns), where, QStringLiteral("AL_DAT, AL_HOR, AL_ID, AF_SEQ")),
                      params);
}

QSqlQuery ChangeHistoryStore::streamRecord(const QStringList& tables, const QString& key)
{
    QVariantList params;
    for (const QString& t : tables)
        params << t;
    // The key is bound even with no tables, because the where for that case still has its AL_CHA
    // placeholder.
    params << key;
    // No table: a where that holds for no row.
    const QString where = tables.isEmpty() ? QStringLiteral("AL_CHA = ? AND 1 = 0")
                                           : QStringLiteral("AL_TAB IN (%1) AND AL_CHA = ?").arg(marks(tables.size()));
    // Newest change first, and within one change its fields in AF_SEQ order, so the rows of one
    // change stay together.
    return db_.stream(QLatin1String(kJoinedSelect)
                          .arg(QLatin1String(kEntryColumns), where,
                               QStringLiteral("AL_DAT DESC, AL_HOR DESC, AL_ID, AF_SEQ")),
                      params);
}

}  // namespace rh

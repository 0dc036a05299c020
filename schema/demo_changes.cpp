/*
 * Writes a few fixed change-history entries, each as one header row in RHALTERACAO plus one row
 * per altered field in RHALTERACAO_CAMPOS, the two linked by a shared id. A local lambda numbers
 * the entries, dates each one relative to today_ and numbers its field rows from 1. Entries that
 * refer to a candidate or an employee are written only when one exists, so the set shrinks with
 * empty inputs.
 */
#include "schema/demo_changes.h"

#include "schema/row_inserter.h"

namespace rh::demo {

namespace {

// One altered column of an entry, with its value before and after; before is left empty where the
// field had no value.
struct Field {
    const char* name;
    QString before;
    QString after;
};

}  // namespace

// employees_ is held by reference, so the list passed in must outlive write().
DemoChanges::DemoChanges(DemoTarget& db, const QList<DemoEmployee>& employees, int candidates, const QDate& today)
    : db_(db), employees_(employees), candidates_(candidates), today_(today)
{
}

void DemoChanges::write()
{
    RowInserter changes(db_, QStringLiteral("RHALTERACAO"),
                        QStringLiteral("AL_ID AL_DAT AL_HOR AL_USU AL_EMP AL_EST AL_PRG AL_TAB AL_CHA AL_ITE AL_TIP")
                            .split(u' '));
    RowInserter fields(db_, QStringLiteral("RHALTERACAO_CAMPOS"),
                       QStringLiteral("AF_ID AF_SEQ AF_CAM AF_ANT AF_NOV").split(u' '));
    int n = 0;
    const auto add = [&](int daysAgo, const char* time, const char* user, const char* program, const char* table,
                         const QString& key, const QString& item, const char* kind, const QList<Field>& changed) {
        // n is shared by every entry, so ids never repeat: the third entry gets "DEMO" followed by
        // 3 padded with zeros to 28 digits, 32 characters in all.
        const QString id = QStringLiteral("DEMO%1").arg(++n, 28, 10, QLatin1Char('0'));
        // Every entry is stamped company 001 and the same workstation; its date is today_ minus
        // daysAgo.
        changes.insert({id, today_.addDays(-daysAgo), QLatin1String(time), QLatin1String(user), QStringLiteral("001"),
                        QStringLiteral("ESTACAO-RH01"), QLatin1String(program), QLatin1String(table), key, item,
                        QLatin1String(kind)});
        // Field rows are numbered from 1 again within each entry.
        int seq = 0;
        for (const Field& f : changed)
            fields.insert({id, ++seq, QLatin1String(f.name), f.before, f.after});
    };
    // This entry points at candidate key "1", so it is written only when at least one candidate is
    // generated.
    if (candidates_ > 0)
        add(20, "09:12:05.120", "MARIA", "rh", "FOLCANDI", QStringLiteral("1"), QString(), "A",
            {{"C_TEL3", QStringLiteral("(21) 2233-4455"), QStringLiteral("(21) 99876-5432")},
             {"C_EMAIL", QString(), QStringLiteral("candidato1@exemplo.com.br")}});
    add(15, "10:40:12.004", "ADMIN", "rh", "FOLPARCA", QStringLiteral("001"), QString(), "A",
        {{"P_OBS2", QStringLiteral("Trazer documentos originais."),
          QStringLiteral("É obrigatório comparecer na data marcada.")}});
    // Both employee entries use the first employee, keyed as company/code; the follow-up's item is
    // the date seven days back as dd/MM/yyyy, matching its daysAgo of 7.
    if (!employees_.isEmpty()) {
        const DemoEmployee& e = employees_.first();
        const QString key = e.company + u'/' + e.code;
        add(7, "14:03:55.731", "MARIA", "rh", "FUNC_ACOMP1", key, today_.addDays(-7).toString(QStringLiteral("dd/MM/yyyy")),
            "I", {{"A1_TEXTO", QString(), QStringLiteral("alterado")}, {"A5_TEXTO", QString(), QStringLiteral("alterado")}});
        add(1, "16:22:40.318", "ADMIN", "rh", "FOLMOVCURSOS", key, QStringLiteral("1"), "A",
            {{"M_CON", QStringLiteral("0"), QStringLiteral("1")}});
    }
    add(2, "08:00:01.050", "ADMIN", "rh", "USUARIOS", QStringLiteral("ADMIN"), QString(), "A",
        {{"U_SEN", QString(), QStringLiteral("alterada")}});
    changes.finish();
    fields.finish();
}

}  // namespace rh::demo

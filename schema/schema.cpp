/*
 * Reads the DDL texts stored as Qt resources under :/schema/, splits them into statements and runs
 * them. createBase runs every base file, in name order, inside one transaction. createAll then
 * runs the upgrade script in a second transaction.
 */
#include "schema/schema.h"

#include "core/database.h"

#include <QDir>
#include <QFile>

namespace rh::schema {

QStringList splitStatements(const QString& text)
{
    QStringList out;
    QStringList buffer;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1String("--")))
            continue;
        // Only the first ';' on a line ends a statement; any text after it on that line is
        // dropped.
        const int semi = line.indexOf(u';');
        buffer << (semi < 0 ? line : line.left(semi));
        if (semi >= 0) {
            out << buffer.join(u'\n');
            buffer.clear();
        }
    }
    // A last statement without a closing ';' is still returned.
    if (!buffer.isEmpty())
        out << buffer.join(u'\n');
    return out;
}

QString resourceText(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name);
    // A missing resource gives an empty text, which splits into no statements.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList baseFiles()
{
    QStringList names = QDir(QStringLiteral(":/schema/base")).entryList(QDir::Files, QDir::Name);
    for (QString& n : names)
        n.prepend(QStringLiteral("base/"));
    return names;
}

QString upgradeScript()
{
    return resourceText(QStringLiteral("upgrade.sql"));
}

void createBase(Database& db)
{
    Transaction t(db);
    for (const QString& file : baseFiles())
        for (const QString& stmt : splitStatements(resourceText(file)))
            db.execDdl(stmt);
    t.commit();
}

void createAll(Database& db)
{
    createBase(db);
    Transaction t(db);
    for (const QString& stmt : splitStatements(upgradeScript()))
        db.execDdl(stmt);
    t.commit();
}

}  // namespace rh::schema

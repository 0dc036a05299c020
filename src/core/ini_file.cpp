/*
 * Reads a Windows-style INI file into a hash keyed by lower-cased section and key, so lookups
 * ignore case and a missing entry reads as empty. load decodes and parses the whole file at once,
 * value and has consult the hash, le_ini wraps one load and lookup, and configPathFor finds the
 * file beside the program.
 */
#include "core/ini_file.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rh {

namespace {
QString keyOf(const QString& section, const QString& key)
{
    // Section " Banco " with key "Nome" gives the same key as "banco" with "NOME".
    return section.trimmed().toLower() + u'\n' + key.trimmed().toLower();
}

// A value as the Windows profile reader gives it: blanks around it removed,
// then one pair of matching quotes around the whole dropped.
QString iniValue(const QString& raw)
{
    QString v = raw.trimmed();
    // "'abc'" gives abc; mismatched quotes, as in "abc', stay as read.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

bool IniFile::exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool IniFile::load(const QString& path)
{
    QFile f(path);
    // The path is recorded and the old values dropped even when opening fails.
    path_ = path;
    values_.clear();
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = f.readAll();
    // UTF-8 files are read as such; anything else is taken as Windows-1252.
    QString text = QString::fromUtf8(raw);
    if (text.contains(QChar::ReplacementCharacter))
        text = cp1252::decode(raw);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const auto lines = text.split(u'\n');
    for (QString line : lines) {
        // Trimming also removes the \r at the end of CRLF lines.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const int end = line.indexOf(u']');
            // "[Banco]" gives "Banco"; a line with no "]" takes everything after the "[".
            section = line.mid(1, end < 0 ? -1 : end - 1);
            continue;
        }
        const int eq = line.indexOf(u'=');
        // Lines without "=", or with nothing before it, are skipped.
        if (eq <= 0)
            continue;
        const QString k = keyOf(section, line.left(eq));
        // The first occurrence of a key within a section wins.
        if (!values_.contains(k))
            values_.insert(k, iniValue(line.mid(eq + 1)));
    }
    return true;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    return values_.value(keyOf(section, key));
}

bool IniFile::has(const QString& section, const QString& key) const
{
    return values_.contains(keyOf(section, key));
}

QString le_ini(const QString& path, const QString& section, const QString& key)
{
    IniFile ini;
    if (!ini.load(path))
        return {};
    return ini.value(section, key);
}

QString configPathFor(const QString& programPath)
{
    const QFileInfo fi(programPath);
    const QDir dir = fi.absoluteDir();
    QString base = fi.completeBaseName();
    // "rh.exe" gives base "rh"; any other name keeps its full name, so "rh" looks for "rh.ini".
    if (fi.suffix().compare(QStringLiteral("exe"), Qt::CaseInsensitive) != 0)
        base = fi.fileName();
    for (const char* ext : {".ini", ".INI", ".Ini"}) {
        const QString p = dir.filePath(base + QLatin1String(ext));
        if (QFileInfo(p).isFile())
            return p;
    }
    // When no case exists, the lower-case name is returned.
    return dir.filePath(base + QStringLiteral(".ini"));
}

}  // namespace rh

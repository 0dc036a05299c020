#pragma once
#include <QHash>
#include <QString>

namespace rh {

// A Windows INI file read as text. Section and key names compare without
// regard to case; a missing section or key reads as empty text.
class IniFile {
public:
    IniFile() = default;
    static bool exists(const QString& path);
    // Reads the file; false when it cannot be opened.
    bool load(const QString& path);
    QString value(const QString& section, const QString& key) const;
    bool has(const QString& section, const QString& key) const;
    const QString& path() const { return path_; }

private:
    QString path_;
    QHash<QString, QString> values_;  // "section\nkey" in lower case → value
};

// Reads one key of the configuration file, opening and closing it.
QString le_ini(const QString& path, const QString& section, const QString& key);

// The configuration file beside the program: the program's name with the
// extension ".ini" (either case is accepted on case-sensitive systems).
QString configPathFor(const QString& programPath);

}  // namespace rh

#pragma once
#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace rh::cli {

// The options of a report command: "--name value" pairs and "--flag"
// switches, each known to the command.
struct ReportArgs {
    QHash<QString, QString> values;
    QSet<QString> flags;
    bool help = false;

    QString value(const QString& name) const { return values.value(name); }
    bool has(const QString& name) const { return values.contains(name); }
    bool flag(const QString& name) const { return flags.contains(name); }
    // The eight filter fields of "--f1" … "--f8" (or the names given).
    QStringList fields(const QStringList& names) const;
};

// False and the message for an unknown option or a missing value.
bool parseReportArgs(const QStringList& args, const QStringList& valueNames, const QStringList& flagNames,
                     ReportArgs& out, QString* error);

// "dd/mm/yyyy" (or "d/m/yyyy"); an invalid date when the text is none.
QDate parseCliDate(const QString& text);

}  // namespace rh::cli

/*
 * Parses the argument lists of commands that read their own options into ReportArgs, and reads
 * dates written day/month/year.
 */
#include "cli/cli_report_args.h"

namespace rh::cli {

// One entry per name and in the same order, with an empty string for a name that was not given.
QStringList ReportArgs::fields(const QStringList& names) const
{
    QStringList out;
    for (const QString& n : names)
        out << values.value(n);
    return out;
}

bool parseReportArgs(const QStringList& argsIn, const QStringList& valueNames, const QStringList& flagNames,
                     ReportArgs& out, QString* error)
{
    QStringList args = argsIn;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        // --help may appear anywhere; it is recorded and parsing goes on.
        if (a == u"--help") {
            out.help = true;
            continue;
        }
        // An argument without a leading "--" gets an empty name, which is refused as unexpected
        // unless a list holds an empty name.
        const QString name = a.startsWith(QLatin1String("--")) ? a.mid(2) : QString();
        if (flagNames.contains(name)) {
            out.flags.insert(name);
            continue;
        }
        // Parsing stops at the first error, and out keeps whatever was read before it.
        if (!valueNames.contains(name)) {
            *error = QStringLiteral("Argumento inesperado: %1").arg(a);
            return false;
        }
        if (args.isEmpty()) {
            *error = QStringLiteral("Falta o valor de %1").arg(a);
            return false;
        }
        // A repeated option keeps its last value, since insert replaces the earlier one.
        out.values.insert(name, args.takeFirst());
    }
    return true;
}

QDate parseCliDate(const QString& text)
{
    // Two-digit day and month are tried first; the lenient form then accepts single digits.
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    return d;
}

}  // namespace rh::cli

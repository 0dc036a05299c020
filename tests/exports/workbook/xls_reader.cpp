/*
 * Runs the xlrd reader script under the system python3 and turns its JSON report into XlsSheet
 * values. Flags add --values and --columns to the call. A failed run returns no sheets and puts
 * the script's standard error in the message. Otherwise each sheet's name, counts, cells, types,
 * fonts and widths are copied.
 */
#include "xls_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace rh::test {

QList<XlsSheet> readXls(const QString& path, bool valuesOnly, QString* error, int columns)
{
    QProcess p;
    QStringList args{QStringLiteral(RH_XLS_READER), path};
    if (valuesOnly)
        args << QStringLiteral("--values");
    if (columns >= 0)
        args << QStringLiteral("--columns=%1").arg(columns);
    // Debian's python modules live with the system interpreter.
    p.start(QStringLiteral("/usr/bin/python3"), args);
    // Waits up to ten minutes, since a full sheet takes long to read; standard output is read only
    // afterwards.
    p.waitForFinished(600000);
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QList<XlsSheet> sheets;
    // Output that is not valid JSON, or has no "sheets" array, gives an empty array and so no
    // sheets.
    const QJsonArray all = QJsonDocument::fromJson(out).object().value(QStringLiteral("sheets")).toArray();
    for (const QJsonValue& v : all) {
        const QJsonObject o = v.toObject();
        XlsSheet s;
        s.name = o.value(QStringLiteral("name")).toString();
        s.rows = o.value(QStringLiteral("nrows")).toInt();
        s.columns = o.value(QStringLiteral("ncols")).toInt();
        for (const QJsonValue& r : o.value(QStringLiteral("cells")).toArray()) {
            QStringList row;
            for (const QJsonValue& c : r.toArray())
                row << (c.isString() ? c.toString() : QString::number(c.toDouble()));
            s.cells << row;
        }
        for (const QJsonValue& r : o.value(QStringLiteral("types")).toArray()) {
            QList<int> row;
            for (const QJsonValue& c : r.toArray())
                row << c.toInt();
            s.types << row;
        }
        for (const QJsonValue& r : o.value(QStringLiteral("fonts")).toArray()) {
            QList<double> row;
            for (const QJsonValue& c : r.toArray())
                row << c.toDouble();
            s.fonts << row;
        }
        for (const QJsonValue& w : o.value(QStringLiteral("widths")).toArray())
            s.widths << (w.isNull() ? -1 : w.toDouble());
        sheets << s;
    }
    if (error && sheets.isEmpty())
        *error = QStringLiteral("no sheets");
    return sheets;
}

}  // namespace rh::test

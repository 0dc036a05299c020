#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace rh::test {

// A workbook as the independent reader (python3-xlrd) sees it.
struct XlsSheet {
    QString name;
    int rows = 0;
    int columns = 0;
    QList<QStringList> cells;  // texts by row and column ("" for an empty cell)
    QList<QList<int>> types;   // xlrd cell types: 0 empty, 1 text, 6 blank
    QList<QList<double>> fonts;// font size in points of each cell (not with valuesOnly)
    QList<double> widths;      // column widths in 1/256 character (-1 for none)
};

// Reads `path` with xlrd; fails the calling test when the reader refuses
// the file. `valuesOnly` skips the formats (quicker for large files);
// `columns` >= 0 keeps only that many columns of each row (`rows` and
// `columns` still count the whole sheet).
QList<XlsSheet> readXls(const QString& path, bool valuesOnly = false, QString* error = nullptr, int columns = -1);

}  // namespace rh::test

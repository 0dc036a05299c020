#pragma once
#include "exports/selection/export_filter.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace rh {

class Database;

// The employee export to a spreadsheet: the employees of one company, one
// row each from row 1 without a header, into "EXP_FUNC.XLS", an Excel
// 97-2003 workbook whose sheet "001" holds them (and "001 (2)", "001 (3)"
// … the rows past a sheet's 65,536); every cell a text in font size 8.
class SpreadsheetExport {
public:
    static QString fileName() { return QStringLiteral("EXP_FUNC.XLS"); }
    // The row's 30 cells, columns A to AD. An empty text is a cell left
    // without value (still in font size 8).
    static QStringList row(const ExportEmployee& e, const QString& cnpjDigits);
    // The name of the n-th sheet (0-based): "001", "001 (2)", …
    static QString sheetName(int n);

    // Called with the rows read so far and the rows selected.
    using Progress = std::function<void(int done, int total)>;

    // Writes the file in `folder`; returns how many employees it holds.
    // Throws DbError when a read fails and ExportFileError when the folder
    // cannot be written (a previous file of that name is kept then).
    static int run(Database& db, const QString& company, const ExportFilter& filter, const QString& folder,
                   const Progress& progress = {});
};

}  // namespace rh

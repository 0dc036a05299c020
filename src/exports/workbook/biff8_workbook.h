#pragma once
#include "exports/workbook/shared_strings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;

namespace rh::workbook {

// An Excel 97-2003 workbook (BIFF8 records in a compound document) built
// row by row: worksheets of text cells, every cell in one font whose size
// is chosen up front, column widths fitted to the longest text of each
// column. A cell given an empty text is a formatted empty cell.
class Biff8Workbook {
public:
    // Rows a worksheet of this format holds.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    explicit Biff8Workbook(int cellFontPoints = 10);
    ~Biff8Workbook();
    Biff8Workbook(const Biff8Workbook&) = delete;
    Biff8Workbook& operator=(const Biff8Workbook&) = delete;

    // Starts a new worksheet (at most 31 characters of name); the rows that
    // follow go into it.
    void addSheet(const QString& name);
    // Rows written so far on the current worksheet.
    int rowsInSheet() const;
    int sheetCount() const { return int(sheets_.size()); }
    // Appends a row to the current worksheet (which must have room: see
    // kMaxRows): cell i in column i.
    void addRow(const QStringList& cells);

    // The whole file.
    bool save(QIODevice& out) const;

private:
    struct Sheet;
    // The workbook globals, given the size of each sheet's stream.
    QByteArray globals(const std::vector<qint64>& sheetSizes) const;
    // A sheet's stream: the head, its cell records, the tail.
    QByteArray sheetHead(const Sheet& sheet) const;
    static QByteArray sheetTail(bool first);

    int fontPoints_;
    SharedStrings strings_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
};

}  // namespace rh::workbook

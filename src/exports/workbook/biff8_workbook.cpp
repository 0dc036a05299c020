#include "exports/workbook/biff8_workbook.h"

#include "exports/workbook/biff_record.h"
#include "exports/workbook/compound_file.h"

#include <QIODevice>
#include <stdexcept>

namespace rh::workbook {

namespace {

// Cell format of every written cell: the first after the 15 style formats
// and the default cell format.
constexpr quint16 kCellXf = 16;
// Font of the cell format: index 4 does not exist in this format, so the
// fifth font written has index 5.
constexpr quint16 kCellFont = 5;

QByteArray bof(quint16 kind)
{
    QByteArray d;
    appendLe16(d, 0x0600);  // BIFF8
    appendLe16(d, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    appendLe16(d, 0x0DBB);  // build
    appendLe16(d, 0x07CC);  // year
    appendLe32(d, 0);
    appendLe32(d, 0x00000006);
    return d;
}

QByteArray le16(quint16 v)
{
    QByteArray d;
    appendLe16(d, v);
    return d;
}

QByteArray font(int points, bool bold = false)
{
    QByteArray d;
    appendLe16(d, quint16(points * 20));  // twips
    appendLe16(d, 0);                     // no italic, strike-out, outline
    appendLe16(d, 0x7FFF);                // window text colour
    appendLe16(d, bold ? 700 : 400);
    appendLe16(d, 0);  // no super/subscript
    d.append('\0');    // no underline
    d.append(char(2)); // swiss family
    d.append('\0');    // ANSI character set
    d.append('\0');
    appendShortString(d, QStringLiteral("Arial"));
    return d;
}

// One cell or style format: font, number format 0 ("General"), bottom
// alignment, no borders, no fill.
QByteArray xf(quint16 fontIndex, bool style, quint8 usedAttributes)
{
    QByteArray d;
    appendLe16(d, fontIndex);
    appendLe16(d, 0);
    appendLe16(d, style ? 0xFFF5 : 0x0001);  // locked; a style has parent 0xFFF
    d.append(char(0x20));                     // bottom aligned
    d.append('\0');
    d.append('\0');
    d.append(char(usedAttributes));
    appendLe32(d, 0);
    appendLe32(d, 0);
    appendLe16(d, 0x20C0);  // automatic pattern colours
    return d;
}

// Column width in 1/256 of the default character width, fitted to the
// longest text of the column in the cell font (characters of Arial 8 are
// about 8/10 as wide as those of the default Arial 10), with one character
// of margin.
quint16 columnWidth(int chars, int fontPoints)
{
    const int units = chars * 256 * fontPoints / 10 + 256;
    return quint16(qMin(units, 255 * 256));
}

}  // namespace

struct Biff8Workbook::Sheet {
    QString name;
    QByteArray cells;        // LABELSST and BLANK records
    int rows = 0;
    int maxColumns = 0;
    std::vector<int> widest; // longest text of each column, in characters
};

Biff8Workbook::Biff8Workbook(int cellFontPoints) : fontPoints_(cellFontPoints) {}

Biff8Workbook::~Biff8Workbook() = default;

void Biff8Workbook::addSheet(const QString& name)
{
    auto s = std::make_unique<Sheet>();
    s->name = name.left(31);
    sheets_.push_back(std::move(s));
}

int Biff8Workbook::rowsInSheet() const
{
    return sheets_.empty() ? 0 : sheets_.back()->rows;
}

void Biff8Workbook::addRow(const QStringList& cells)
{
    if (sheets_.empty() || sheets_.back()->rows >= kMaxRows || cells.size() > kMaxColumns)
        throw std::logic_error("worksheet full");
    Sheet& s = *sheets_.back();
    const quint16 row = quint16(s.rows);
    if (int(s.widest.size()) < cells.size())
        s.widest.resize(size_t(cells.size()), 0);
    // Each cell record is put together here and appended whole; the cells
    // of a sheet grow by doubling (tens of megabytes for a full sheet).
    const qsizetype room = 14 * cells.size();
    if (s.cells.capacity() - s.cells.size() < room)
        s.cells.reserve(qMax(s.cells.capacity() * 2, s.cells.size() + room));
    char record[14];
    qToLittleEndian(row, record + 4);
    qToLittleEndian(kCellXf, record + 8);
    for (int c = 0; c < cells.size(); ++c) {
        const QString& text = cells.at(c);
        qToLittleEndian(quint16(c), record + 6);
        if (text.isEmpty()) {
            qToLittleEndian(quint16(kBlank), record);
            qToLittleEndian(quint16(6), record + 2);
            s.cells.append(record, 10);
            continue;
        }
        qToLittleEndian(quint16(kLabelSst), record);
        qToLittleEndian(quint16(10), record + 2);
        qToLittleEndian(strings_.add(text), record + 10);
        s.cells.append(record, 14);
        s.widest[size_t(c)] = qMax(s.widest[size_t(c)], int(text.size()));
    }
    s.maxColumns = qMax(s.maxColumns, int(cells.size()));
    ++s.rows;
}

QByteArray Biff8Workbook::sheetHead(const Sheet& s) const
{
    QByteArray out;
    appendRecord(out, kBof, bof(0x0010));
    appendRecord(out, kCalcMode, le16(1));
    appendRecord(out, kCalcCount, le16(100));
    appendRecord(out, kRefMode, le16(1));
    appendRecord(out, kIteration, le16(0));
    QByteArray drh;
    appendLe16(drh, 0);
    appendLe16(drh, 0x00FF);
    appendRecord(out, kDefaultRowHeight, drh);
    appendRecord(out, kWsBool, le16(0x04C1));
    for (size_t c = 0; c < s.widest.size(); ++c) {
        if (s.widest[c] == 0)
            continue;
        QByteArray ci;
        appendLe16(ci, quint16(c));
        appendLe16(ci, quint16(c));
        appendLe16(ci, columnWidth(s.widest[c], fontPoints_));
        appendLe16(ci, 15);
        appendLe16(ci, 0x0002);  // width set by the program (not the default)
        appendLe16(ci, 0);
        appendRecord(out, kColInfo, ci);
    }
    QByteArray dim;
    appendLe32(dim, 0);
    appendLe32(dim, quint32(s.rows));
    appendLe16(dim, 0);
    appendLe16(dim, quint16(s.rows ? s.maxColumns : 0));
    appendLe16(dim, 0);
    appendRecord(out, kDimensions, dim);
    return out;
}

QByteArray Biff8Workbook::sheetTail(bool first)
{
    QByteArray out;
    QByteArray w2;
    appendLe16(w2, first ? 0x06B6 : 0x04B6);  // grid, headers, zeros, outline; first sheet selected
    appendLe16(w2, 0);
    appendLe16(w2, 0);
    appendLe16(w2, 0x0040);
    appendLe16(w2, 0);
    appendLe16(w2, 0);
    appendLe16(w2, 0);
    appendLe16(w2, 0);
    appendLe16(w2, 0);
    appendRecord(out, kWindow2, w2);
    QByteArray sel;
    sel.append(char(3));
    appendLe16(sel, 0);
    appendLe16(sel, 0);
    appendLe16(sel, 0);
    appendLe16(sel, 1);
    appendLe16(sel, 0);
    appendLe16(sel, 0);
    sel.append('\0');
    sel.append('\0');
    appendRecord(out, kSelection, sel);
    appendRecord(out, kEof, {});
    return out;
}

QByteArray Biff8Workbook::globals(const std::vector<qint64>& sheetSizes) const
{
    QByteArray g;
    appendRecord(g, kBof, bof(0x0005));
    appendRecord(g, kInterfaceHdr, le16(0x04B0));
    appendRecord(g, kMms, le16(0));
    appendRecord(g, kInterfaceEnd, {});
    QByteArray user;
    appendLe16(user, 2);
    user.append('\0');
    user.append("RH");
    user.append(QByteArray(112 - user.size(), ' '));
    appendRecord(g, kWriteAccess, user);
    appendRecord(g, kCodePage, le16(0x04B0));  // UTF-16
    appendRecord(g, kDsf, le16(0));
    QByteArray tabs;
    for (size_t i = 0; i < sheetSizes.size(); ++i)
        appendLe16(tabs, quint16(i + 1));
    appendRecord(g, kTabId, tabs);
    appendRecord(g, kWindowProtect, le16(0));
    appendRecord(g, kProtect, le16(0));
    appendRecord(g, kPassword, le16(0));
    appendRecord(g, kProt4Rev, le16(0));
    appendRecord(g, kProt4RevPass, le16(0));
    appendRecord(g, kBackup, le16(0));
    appendRecord(g, kHideObj, le16(0));
    QByteArray w1;
    appendLe16(w1, 0);
    appendLe16(w1, 0);
    appendLe16(w1, 0x4000);
    appendLe16(w1, 0x2000);
    appendLe16(w1, 0x0038);  // horizontal and vertical scroll bars, sheet tabs
    appendLe16(w1, 0);       // first sheet active
    appendLe16(w1, 0);
    appendLe16(w1, 1);
    appendLe16(w1, 0x0258);
    appendRecord(g, kWindow1, w1);
    appendRecord(g, kDateMode, le16(0));
    appendRecord(g, kPrecision, le16(1));
    appendRecord(g, kRefreshAll, le16(0));
    appendRecord(g, kBookBool, le16(0));
    // Fonts 0 to 3 are the defaults (index 4 is skipped); font 5 is the
    // cells' font.
    appendRecord(g, kFont, font(10));
    appendRecord(g, kFont, font(10, true));
    appendRecord(g, kFont, font(10));
    appendRecord(g, kFont, font(10, true));
    appendRecord(g, kFont, font(fontPoints_));
    appendRecord(g, kXf, xf(0, true, 0x00));
    for (int i = 1; i < 15; ++i)
        appendRecord(g, kXf, xf(i == 1 || i == 2 ? 1 : i == 3 || i == 4 ? 2 : 0, true, 0xF4));
    appendRecord(g, kXf, xf(0, false, 0x00));
    appendRecord(g, kXf, xf(kCellFont, false, 0x08));
    QByteArray style;
    appendLe16(style, 0x8000);  // built-in style of format 0
    style.append('\0');         // "Normal"
    style.append(char(0xFF));
    appendRecord(g, kStyle, style);
    appendRecord(g, kUsesElfs, le16(0));

    // Sheet positions are known once the globals' size is: the BOUNDSHEET
    // records are written with room for them and filled in at the end.
    std::vector<int> positionAt;
    for (const auto& s : sheets_) {
        QByteArray bs;
        appendLe32(bs, 0);
        bs.append('\0');  // visible
        bs.append('\0');  // worksheet
        appendShortString(bs, s->name);
        positionAt.push_back(g.size() + 4);
        appendRecord(g, kBoundSheet, bs);
    }
    QByteArray country;
    appendLe16(country, 55);
    appendLe16(country, 55);
    appendRecord(g, kCountry, country);
    g.append(strings_.records(g.size()));
    appendRecord(g, kEof, {});

    qint64 at = g.size();
    for (size_t i = 0; i < sheetSizes.size(); ++i) {
        qToLittleEndian(quint32(at), g.data() + positionAt[i]);
        at += sheetSizes[i];
    }
    return g;
}

bool Biff8Workbook::save(QIODevice& out) const
{
    // Each sheet's cells are copied once, straight into the stream.
    std::vector<QByteArray> heads, tails;
    std::vector<qint64> sizes;
    for (size_t i = 0; i < sheets_.size(); ++i) {
        heads.push_back(sheetHead(*sheets_[i]));
        tails.push_back(sheetTail(i == 0));
        sizes.push_back(heads.back().size() + sheets_[i]->cells.size() + tails.back().size());
    }
    QByteArray stream = globals(sizes);
    qint64 total = stream.size();
    for (qint64 size : sizes)
        total += size;
    stream.reserve(total + 2 * 4096);  // and the padding of the container's last sector
    for (size_t i = 0; i < sheets_.size(); ++i) {
        stream.append(heads[i]);
        stream.append(sheets_[i]->cells);
        stream.append(tails[i]);
    }
    return CompoundFile::write(out, QStringLiteral("Workbook"), std::move(stream));
}

}  // namespace rh::workbook

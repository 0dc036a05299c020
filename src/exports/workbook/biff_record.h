#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace rh::workbook {

// Record numbers of the BIFF8 records the writer uses.
enum : quint16 {
    kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C, kCodePage = 0x0042, kWindow1 = 0x003D,
    kDateMode = 0x0022, kFont = 0x0031, kXf = 0x00E0, kStyle = 0x0293, kBoundSheet = 0x0085,
    kSst = 0x00FC, kExtSst = 0x00FF, kLabelSst = 0x00FD, kBlank = 0x0201, kDimensions = 0x0200,
    kColInfo = 0x007D, kWindow2 = 0x023E, kDefaultRowHeight = 0x0225, kWsBool = 0x0081,
    kInterfaceHdr = 0x00E1, kInterfaceEnd = 0x00E2, kMms = 0x00C1, kWriteAccess = 0x005C,
    kDsf = 0x0161, kTabId = 0x013D, kWindowProtect = 0x0019, kProtect = 0x0012,
    kPassword = 0x0013, kProt4Rev = 0x01AF, kProt4RevPass = 0x01BC, kBackup = 0x0040,
    kHideObj = 0x008D, kPrecision = 0x000E, kRefreshAll = 0x01B7, kBookBool = 0x00DA,
    kUsesElfs = 0x0160, kCountry = 0x008C, kCalcMode = 0x000D, kCalcCount = 0x000C,
    kRefMode = 0x000F, kIteration = 0x0011, kSelection = 0x001D,
};

// Most bytes a record's data may hold.
constexpr int kMaxRecordData = 8224;

inline void appendLe16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

inline void appendLe32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

inline void appendRecord(QByteArray& out, quint16 id, const QByteArray& data)
{
    appendLe16(out, id);
    appendLe16(out, quint16(data.size()));
    out.append(data);
}

// A short text with a 1-byte length (sheet and font names): compressed
// when every character fits in one byte.
inline void appendShortString(QByteArray& b, const QString& text)
{
    bool wide = false;
    for (QChar c : text)
        wide = wide || c.unicode() > 0xFF;
    b.append(char(quint8(text.size())));
    b.append(char(wide ? 1 : 0));
    for (QChar c : text) {
        if (wide)
            appendLe16(b, c.unicode());
        else
            b.append(char(c.unicode()));
    }
}

}  // namespace rh::workbook

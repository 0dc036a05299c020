#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace rh::workbook {

// Writes a compound document (the container of the Excel 97-2003 files)
// holding one stream in its root storage: version 3, sectors of 512
// bytes, the stream in regular sectors (it is padded to the 4,096 bytes
// below which a stream would belong in the mini stream).
class CompoundFile {
public:
    // `streamName` as the directory shows it ("Workbook").
    static bool write(QIODevice& out, const QString& streamName, QByteArray stream);
};

}  // namespace rh::workbook

#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace rh::workbook {

// The workbook's shared string table: every distinct cell text once, in
// the order first used. Texts whose characters all fit in one byte are
// kept compressed (one byte each), the others as UTF-16.
class SharedStrings {
public:
    // Index of the text, adding it when new; counts one reference.
    quint32 add(const QString& text);

    quint32 uniqueCount() const { return quint32(starts_.size()); }
    quint32 totalCount() const { return total_; }

    // The SST record and its CONTINUE records, then the EXTSST record, as
    // they stand at `streamOffset` of the workbook stream.
    QByteArray records(qint64 streamOffset) const;

private:
    QHash<QString, quint32> index_;
    QByteArray data_;             // each text: 2-byte length, flags, characters
    std::vector<quint32> starts_; // where each text begins in data_
    quint32 total_ = 0;
};

}  // namespace rh::workbook

#pragma once
#include <QByteArray>
#include <QByteArrayView>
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
    // The stored form of text `i`; `end` is where the last one ends.
    QByteArrayView stored(quint32 i, qsizetype end) const;
    void grow();

    // The texts are found again by their stored form (the same text always
    // has the same one): an open-addressing table of text numbers, so that
    // a workbook of a million distinct texts keeps no string objects.
    struct Slot {
        quint32 hash = 0;
        quint32 text = 0;  // text number + 1; 0 is a free slot
    };
    std::vector<Slot> slots_;
    QByteArray data_;             // each text: 2-byte length, flags, characters
    std::vector<quint32> starts_; // where each text begins in data_
    quint32 total_ = 0;
};

}  // namespace rh::workbook

/*
 * Builds the shared string table of a workbook stream. add() writes each text's stored form at the
 * end of data_, hashes it and probes slots_ for an equal earlier text; the new bytes stay only
 * when no match is found. grow() rebuilds the probe table before it would pass half full, so
 * probing always ends on a free slot. records() walks starts_ in order, cutting the joined forms
 * into SST and CONTINUE records and noting, every perBucket texts, where a text begins, for
 * EXTSST. An index returned by add() is a position in starts_ and never changes.
 */
#include "exports/workbook/shared_strings.h"

#include "exports/workbook/biff_record.h"

#include <QHashFunctions>
#include <QtEndian>

namespace rh::workbook {

// A text's bytes run up to the next text's start. The last stored text ends at `end`; add() passes
// the start of the form it is testing, so that form is never inside the view.
QByteArrayView SharedStrings::stored(quint32 i, qsizetype end) const
{
    const qsizetype begin = starts_[i];
    const qsizetype stop = i + 1 < starts_.size() ? qsizetype(starts_[i + 1]) : end;
    return QByteArrayView(data_.constData() + begin, stop - begin);
}

void SharedStrings::grow()
{
    // The size starts at 1024 and doubles, so it stays a power of two, which the mask needs.
    // Example: 1024 slots gives mask 1023, and hash 5000 lands in slot 5000 & 1023 = 904.
    std::vector<Slot> slots(qMax<size_t>(1024, slots_.size() * 2));
    const size_t mask = slots.size() - 1;
    for (const Slot& old : slots_) {
        if (old.text == 0)
            continue;
        size_t at = old.hash & mask;
        // Linear probing. Only hash and text number move, so nothing depends on the old slot
        // positions.
        while (slots[at].text != 0)
            at = (at + 1) & mask;
        slots[at] = old;
    }
    slots_ = std::move(slots);
}

quint32 SharedStrings::add(const QString& text)
{
    // Counts every call, duplicates included; records() writes it as the SST total.
    ++total_;
    // The stored form is written at the end of the data; it stays there
    // only when the text is new.
    const qsizetype n = text.size();
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.utf16());
    bool wide = false;
    // The scan stops at the first character above 0xFF. "É" (0xC9) still fits in one byte, so "ÉA"
    // stays compressed.
    for (qsizetype k = 0; k < n && !wide; ++k)
        wide = chars[k] > 0xFF;
    const qsizetype begin = data_.size();
    // Example: "Ana" takes 3 + 3 = 6 bytes; "Ω" is wide and takes 3 + 2 = 5.
    const qsizetype size = 3 + n * (wide ? 2 : 1);
    // Capacity doubles, so a long run of adds does not reallocate for every text.
    if (data_.capacity() < begin + size)
        data_.reserve(qMax<qsizetype>(begin + size, data_.capacity() * 2));
    data_.resize(begin + size);
    char* out = data_.data() + begin;
    qToLittleEndian(quint16(n), out);
    out[2] = wide ? 1 : 0;
    if (wide) {
        for (qsizetype k = 0; k < n; ++k)
            qToLittleEndian(quint16(chars[k]), out + 3 + 2 * k);
    } else {
        for (qsizetype k = 0; k < n; ++k)
            out[3 + k] = char(chars[k]);
    }
    const QByteArrayView form(out, size);
    // The hash covers the whole stored form, flags included. The same text always gets the same
    // flag, so equal texts hash alike.
    const quint32 hash = quint32(qHashBits(form.data(), size_t(size), 0));

    // On the first add slots_ is empty: (0 + 1) * 2 > 0, so the table starts at 1024 slots.
    if ((starts_.size() + 1) * 2 > slots_.size())
        grow();
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at].text != 0) {
        const Slot& slot = slots_[at];
        // The cheap hash test comes first; bytes are compared only when hashes match.
        if (slot.hash == hash && stored(slot.text - 1, begin) == form) {
            // The text is a duplicate: data_ goes back to its size before this call, and the
            // earlier index is returned.
            data_.resize(begin);
            return slot.text - 1;
        }
        at = (at + 1) & mask;
    }
    const quint32 i = quint32(starts_.size());
    // The number is stored plus one because 0 marks a free slot.
    slots_[at] = Slot{hash, i + 1};
    starts_.push_back(quint32(begin));
    return i;
}

QByteArray SharedStrings::records(qint64 streamOffset) const
{
    // A record holds at most kMaxRecordData bytes; a text that does not fit
    // goes on in a CONTINUE record, which then starts with the flags byte
    // of the characters that follow. A text's 3-byte head is never split.
    QByteArray out;
    // rec holds the data of the record being built; out collects the finished records.
    QByteArray rec;
    qint64 recordStart = streamOffset;  // stream position of the current record's header
    quint16 recordId = kSst;
    char counts[8];
    // The SST data begins with the total reference count and then the distinct count, 4
    // little-endian bytes each.
    qToLittleEndian(total_, counts);
    qToLittleEndian(uniqueCount(), counts + 4);
    rec.append(counts, 8);

    const quint32 n = uniqueCount();
    // This is at least 8 texts per EXTSST entry, and ceil(n / 128) when that is larger. Example: n
    // = 2000 gives 16 texts per entry (125 entries); n = 500 gives 8.
    const quint32 perBucket = qMax<quint32>(8, (n + 127) / 128);
    QByteArray ext;
    appendLe16(ext, quint16(perBucket));

    // recordStart moves past the 4-byte header and the data, so it always holds the stream
    // position of the next record's header.
    auto flush = [&](quint16 nextId) {
        appendRecord(out, recordId, rec);
        recordStart += 4 + rec.size();
        rec.clear();
        recordId = nextId;
    };
    for (quint32 s = 0; s < n; ++s) {
        const quint32 begin = starts_[s];
        const quint32 end = s + 1 < n ? starts_[s + 1] : quint32(data_.size());
        const bool wide = data_.at(begin + 2) != 0;
        const int w = wide ? 2 : 1;
        // A new CONTINUE record starts when the 3-byte head and one character would not both fit,
        // so they stay together.
        if (kMaxRecordData - rec.size() < 3 + w)
            flush(kContinue);
        if (s % perBucket == 0) {
            // Each entry holds the head's absolute stream position, then its offset inside the
            // record counting the header, then a reserved zero.
            appendLe32(ext, quint32(recordStart + 4 + rec.size()));
            appendLe16(ext, quint16(4 + rec.size()));
            appendLe16(ext, 0);
        }
        rec.append(data_.constData() + begin, 3);
        quint32 at = begin + 3;
        while (at < end) {
            // Room is rounded down to whole characters, so a wide character is never split.
            // Example: 5 bytes left with w = 2 gives room 4.
            const int room = (kMaxRecordData - rec.size()) / w * w;
            const int take = int(qMin<quint32>(quint32(room), end - at));
            rec.append(data_.constData() + at, take);
            at += quint32(take);
            if (at < end) {
                flush(kContinue);
                rec.append(char(wide ? 1 : 0));
            }
        }
    }
    // Writes the last record, or, when there are no texts, an SST holding only the two counts.
    flush(kContinue);
    // EXTSST is written straight after the SST and its CONTINUE records.
    appendRecord(out, kExtSst, ext);
    return out;
}

}  // namespace rh::workbook

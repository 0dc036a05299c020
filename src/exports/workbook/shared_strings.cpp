#include "exports/workbook/shared_strings.h"

#include "exports/workbook/biff_record.h"

#include <QtEndian>

namespace rh::workbook {

quint32 SharedStrings::add(const QString& text)
{
    ++total_;
    const auto it = index_.constFind(text);
    if (it != index_.constEnd())
        return it.value();
    const quint32 i = quint32(starts_.size());
    index_.insert(text, i);
    starts_.push_back(quint32(data_.size()));
    bool wide = false;
    for (QChar c : text)
        wide = wide || c.unicode() > 0xFF;
    char head[3];
    qToLittleEndian(quint16(text.size()), head);
    head[2] = wide ? 1 : 0;
    data_.append(head, 3);
    if (wide) {
        for (QChar c : text) {
            char u[2];
            qToLittleEndian(c.unicode(), u);
            data_.append(u, 2);
        }
    } else {
        for (QChar c : text)
            data_.append(char(c.unicode()));
    }
    return i;
}

QByteArray SharedStrings::records(qint64 streamOffset) const
{
    // A record holds at most kMaxRecordData bytes; a text that does not fit
    // goes on in a CONTINUE record, which then starts with the flags byte
    // of the characters that follow. A text's 3-byte head is never split.
    QByteArray out;
    QByteArray rec;
    qint64 recordStart = streamOffset;  // stream position of the current record's header
    quint16 recordId = kSst;
    char counts[8];
    qToLittleEndian(total_, counts);
    qToLittleEndian(uniqueCount(), counts + 4);
    rec.append(counts, 8);

    const quint32 n = uniqueCount();
    const quint32 perBucket = qMax<quint32>(8, (n + 127) / 128);
    QByteArray ext;
    appendLe16(ext, quint16(perBucket));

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
        if (kMaxRecordData - rec.size() < 3 + w)
            flush(kContinue);
        if (s % perBucket == 0) {
            appendLe32(ext, quint32(recordStart + 4 + rec.size()));
            appendLe16(ext, quint16(4 + rec.size()));
            appendLe16(ext, 0);
        }
        rec.append(data_.constData() + begin, 3);
        quint32 at = begin + 3;
        while (at < end) {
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
    flush(kContinue);
    appendRecord(out, kExtSst, ext);
    return out;
}

}  // namespace rh::workbook

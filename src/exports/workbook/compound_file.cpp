/*
 * Writes one named stream as a compound document with 512-byte sectors: the header, then the
 * stream's sectors, one directory sector, the FAT and, for large streams, DIFAT sectors, in that
 * order. The stream is padded so it never goes into a mini stream, and the header names no mini
 * FAT. write sizes the FAT and DIFAT first, since both occupy sectors that the FAT must itself
 * describe, then builds each part and writes them in file order.
 */
#include "exports/workbook/compound_file.h"

#include <QIODevice>
#include <QtEndian>
#include <vector>

namespace rh::workbook {

namespace {

constexpr int kSector = 512;
constexpr quint32 kIdsPerSector = kSector / 4;
constexpr quint32 kHeaderDifat = 109;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kMiniStreamCutoff = 4096;

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// One 128-byte directory entry.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    if (type == 0) {
        put32(e, 68, kNoStream);
        put32(e, 72, kNoStream);
        put32(e, 76, kNoStream);
        return e;
    }
    for (int i = 0; i < name.size() && i < 31; ++i)
        put16(e, i * 2, name.at(i).unicode());
    // Name length in bytes with the terminating null: "Workbook" gives (8 + 1) * 2 = 18; names
    // past 31 characters are cut.
    put16(e, 64, quint16((qMin<qsizetype>(name.size(), 31) + 1) * 2));
    e[66] = char(type);
    e[67] = 1;  // black
    put32(e, 68, kNoStream);
    put32(e, 72, kNoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

}  // namespace

bool CompoundFile::write(QIODevice& out, const QString& streamName, QByteArray stream)
{
    // Streams under the 4096-byte cutoff would belong in the mini stream, which is not written, so
    // they are padded up to it.
    if (stream.size() < kMiniStreamCutoff)
        stream.append(QByteArray(kMiniStreamCutoff - stream.size(), '\0'));
    const quint32 streamSize = quint32(stream.size());
    const quint32 streamSectors = (streamSize + kSector - 1) / kSector;
    stream.append(QByteArray(int(streamSectors * kSector - streamSize), '\0'));

    // Sectors: the stream, one directory sector, the FAT, the DIFAT. The
    // FAT must describe itself and the DIFAT too.
    quint32 fatSectors = 1, difatSectors = 0;
    // Repeats until the counts stop growing. A 600,000-byte stream has 1,172 sectors: with one FAT
    // sector the total is 1,174, needing 10 FAT sectors; with 10 the total is 1,183, still 10, so
    // the loop stops.
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 needFat = (total + kIdsPerSector - 1) / kIdsPerSector;
        // The header holds the first 109 FAT sector numbers; each DIFAT sector holds 127 more plus
        // the number of the next DIFAT sector, so 120 FAT sectors need one.
        const quint32 needDifat =
            needFat > kHeaderDifat ? (needFat - kHeaderDifat + kIdsPerSector - 2) / (kIdsPerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = qMax(fatSectors, needFat);
        difatSectors = qMax(difatSectors, needDifat);
    }
    const quint32 dirSector = streamSectors;
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    std::vector<quint32> fat(size_t(fatSectors) * kIdsPerSector, kFree);
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
    fat[dirSector] = kEndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSector;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifatSector;

    QByteArray header(kSector, '\0');
    const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = char(signature[i]);
    put16(header, 24, 0x003E);  // minor version
    put16(header, 26, 0x0003);  // major version 3
    put16(header, 28, 0xFFFE);  // little-endian
    put16(header, 30, 9);       // 512-byte sectors
    put16(header, 32, 6);       // 64-byte mini sectors
    put32(header, 44, fatSectors);
    put32(header, 48, dirSector);
    put32(header, 56, kMiniStreamCutoff);
    put32(header, 60, kEndOfChain);  // no mini FAT
    put32(header, 68, difatSectors ? firstDifat : kEndOfChain);
    put32(header, 72, difatSectors);
    for (quint32 i = 0; i < kHeaderDifat; ++i)
        put32(header, int(76 + i * 4), i < fatSectors ? firstFat + i : kFree);

    QByteArray directory;
    // The root's child 1 is the stream entry; the two empty entries fill the directory sector to 4
    // × 128 = 512 bytes.
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    directory += directoryEntry(streamName, 2, kNoStream, 0, streamSize);
    directory += directoryEntry(QString(), 0, 0, 0, 0);
    directory += directoryEntry(QString(), 0, 0, 0, 0);

    QByteArray fatBytes(int(fat.size() * 4), '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i * 4), fat[i]);

    QByteArray difat(int(difatSectors * kSector), '\0');
    for (quint32 s = 0; s < difatSectors; ++s) {
        const int base = int(s * kSector);
        for (quint32 k = 0; k < kIdsPerSector - 1; ++k) {
            const quint32 fatIndex = kHeaderDifat + s * (kIdsPerSector - 1) + k;
            put32(difat, int(base + k * 4), fatIndex < fatSectors ? firstFat + fatIndex : kFree);
        }
        put32(difat, int(base + (kIdsPerSector - 1) * 4), s + 1 < difatSectors ? firstDifat + s + 1 : kEndOfChain);
    }

    // True only when every part was written in full; the first short write stops the rest.
    return out.write(header) == header.size() && out.write(stream) == stream.size() &&
           out.write(directory) == directory.size() && out.write(fatBytes) == fatBytes.size() &&
           out.write(difat) == difat.size();
}

}  // namespace rh::workbook

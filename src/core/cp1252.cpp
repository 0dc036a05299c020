#include "core/cp1252.h"

namespace rh::cp1252 {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The five bytes Windows-1252 leaves unassigned decode to the control
    // characters of the same number and go back to the same byte.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0)
            return char(0x80 + i);
    return '?';
}

}  // namespace

void appendEncoded(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* at = out.data() + start;
    for (QChar ch : text)
        *at++ = encodeChar(ch.unicode());
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0)
            out.append(QChar(kHigh[u - 0x80]));
        else
            out.append(QChar(char16_t(u)));
    }
    return out;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out.append(encode(l));
        out.append("\r\n", 2);
    }
    return out;
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        lines << decode(bytes.mid(start, end - start));
        if (end >= n)
            break;
        // CR LF is one line end; a lone CR or LF is one as well.
        start = end + ((bytes.at(end) == '\r' && end + 1 < n && bytes.at(end + 1) == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace rh::cp1252

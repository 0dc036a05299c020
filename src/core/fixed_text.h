#pragma once
#include <QByteArray>
#include <QString>

namespace rh {

// A text with a fixed capacity: storing a longer text keeps its first
// characters up to the capacity, as the session fields always have.
template <int N>
class FixedText {
public:
    FixedText() = default;
    FixedText(const QString& s) : v_(s.left(N)) {}  // NOLINT(implicit)
    FixedText(const char* s) : v_(QString::fromUtf8(s).left(N)) {}  // NOLINT(implicit)
    FixedText& operator=(const QString& s) { v_ = s.left(N); return *this; }
    operator const QString&() const { return v_; }  // NOLINT(implicit)
    const QString& str() const { return v_; }
    bool isEmpty() const { return v_.isEmpty(); }
    static constexpr int capacity() { return N; }
    bool operator==(const QString& o) const { return v_ == o; }
private:
    QString v_;
};

// Fixed capacity for byte strings (printer control codes).
template <int N>
class FixedBytes {
public:
    FixedBytes() = default;
    FixedBytes(const QByteArray& b) : v_(b.left(N)) {}  // NOLINT(implicit)
    FixedBytes& operator=(const QByteArray& b) { v_ = b.left(N); return *this; }
    operator const QByteArray&() const { return v_; }  // NOLINT(implicit)
    const QByteArray& bytes() const { return v_; }
    static constexpr int capacity() { return N; }
private:
    QByteArray v_;
};

}  // namespace rh

#pragma once
#include <QFont>
#include <QHash>
#include <vector>

namespace rh::report {

// The fonts of one rendered document; pages refer to them by index so a
// page kept for the preview holds no font objects of its own.
class FontTable {
public:
    int indexOf(const QFont& font);
    const QFont& at(int index) const { return fonts_.at(size_t(index)); }
    int size() const { return int(fonts_.size()); }
private:
    int lookup(const QFont& font);
    std::vector<QFont> fonts_;
    int last_ = -1;
    QHash<QString, int> byKey_;
};

}  // namespace rh::report

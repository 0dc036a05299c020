#include "report/font_table.h"

namespace rh::report {

int FontTable::indexOf(const QFont& font)
{
    // A repeated request for the font just used returns its index without computing the key.
    if (last_ >= 0 && fonts_[size_t(last_)] == font)
        return last_;
    last_ = lookup(font);
    return last_;
}

int FontTable::lookup(const QFont& font)
{
    const QString key = font.key();
    auto it = byKey_.constFind(key);
    if (it != byKey_.constEnd())
        return *it;
    // Only a new key appends a font, so an index stays valid for the whole document.
    fonts_.push_back(font);
    const int i = int(fonts_.size()) - 1;
    byKey_.insert(key, i);
    return i;
}

}  // namespace rh::report

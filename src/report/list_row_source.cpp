#include "report/list_row_source.h"

namespace rh::report {

ListRowSource::ListRowSource(QStringList fields, QList<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
}

ListRowSource::ListRowSource(QStringList fields, Producer produce)
    : fields_(std::move(fields)), produce_(std::move(produce))
{
}

bool ListRowSource::next()
{
    // With a producer the stored list is ignored, and each row starts empty before the producer
    // fills it.
    if (produce_) {
        current_.clear();
        return produce_(current_);
    }
    // pos_ starts at -1 and stops at the row count. With two rows, next() answers true, true, then
    // false on every later call.
    if (pos_ + 1 >= rows_.size()) {
        pos_ = rows_.size();
        current_.clear();
        return false;
    }
    current_ = rows_.at(++pos_);
    return true;
}

}  // namespace rh::report

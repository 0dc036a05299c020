#include "report/field_widths.h"

namespace rh::report {

// Both lists start as the layout, so every growth is 0 until fit widens a field, and fit never
// narrows one. For example, layout {5, 12} followed by fit(1, 15) gives growth 3.
FieldWidths::FieldWidths(QList<int> layout) : layout_(layout), widths_(std::move(layout)) {}

void FieldWidths::fit(int field, int length)
{
    if (length > widths_.at(field))
        widths_[field] = length;
}

int FieldWidths::growth() const
{
    int g = 0;
    for (int i = 0; i < widths_.size(); ++i)
        g += growth(i);
    return g;
}

}  // namespace rh::report

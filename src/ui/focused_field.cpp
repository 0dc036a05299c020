#include "ui/focused_field.h"

#include "ui/entry_field.h"

#include <QApplication>
#include <algorithm>

namespace rh {

bool runFocusedFieldExit(const QWidget* window, std::initializer_list<const QWidget*> only,
                         std::initializer_list<const QWidget*> except)
{
    // The click that took the focus from a field which then refused its
    // value: the field is being given the focus back; nothing acts now.
    if (EntryField::refusalPending())
        return false;
    auto* field = qobject_cast<EntryField*>(QApplication::focusWidget());
    if (!field || (window && field->window() != window->window()))
        return true;
    const auto listed = [field](std::initializer_list<const QWidget*> l) {
        return std::find(l.begin(), l.end(), field) != l.end();
    };
    if ((only.size() > 0 && !listed(only)) || listed(except))
        return true;
    return field->exitField();
}

}  // namespace rh

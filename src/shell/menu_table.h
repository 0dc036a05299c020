#pragma once
#include <QList>
#include <QString>

namespace rh {

// One entry of the main menu: a heading (submenu) or an item.
struct MenuEntry {
    enum Kind { Heading, Submenu, Item, Separator };
    Kind kind;
    QString parent;      // objectName of the heading or submenu it belongs to
    QString caption;
    QString name;        // objectName
    int right = 0;       // rights position; 0 = none; kAnyProfileRight = 3, 4 or 5
    QString shortcut;    // QKeySequence text
    int helpContext = 0;
    QString title;       // caption of the window it opens, when any
};

inline constexpr int kAnyProfileRight = -345;

// The whole main menu in order: headings, submenus, items and separators.
const QList<MenuEntry>& menuEntries();

// Whether a rights string enables an entry's rights position.
bool menuRightGranted(const QString& direitos, int right);

}  // namespace rh

/*
 * Fills, reads and sets the course drop-down, relying on each item starting with its two-character
 * course code.
 */
#include "employees/courses/course_combo.h"

#include "employees/courses/course_store.h"

#include <QComboBox>

namespace rh::course_combo {

void fill(QComboBox* combo, Database& db)
{
    QStringList items;
    for (const Course& c : CourseStore(db).catalogue())
        items << c.code + u' ' + c.description;
    items.sort();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

QString code(const QComboBox* combo)
{
    // With nothing chosen the code is empty; otherwise it is the first two characters, so an item
    // "07 Solda" gives "07".
    return combo->currentIndex() < 0 ? QString() : combo->currentText().left(2);
}

void select(QComboBox* combo, const QString& code)
{
    int found = -1;
    for (int i = 0; i < combo->count() && found < 0; ++i)
        if (combo->itemText(i).left(2) == code)
            found = i;
    combo->setCurrentIndex(found);
}

}  // namespace rh::course_combo

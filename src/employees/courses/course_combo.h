#pragma once
#include <QString>

class QComboBox;

namespace rh {

class Database;

// The course drop-down of the two course layouts: items "code description"
// (C_COD, a blank, C_DES) sorted, nothing chosen. A course item's code is
// its first two characters.
namespace course_combo {

void fill(QComboBox* combo, Database& db);
// The chosen course's code; empty when none is chosen.
QString code(const QComboBox* combo);
// Chooses the item of a code (none when it is not listed).
void select(QComboBox* combo, const QString& code);

}  // namespace course_combo

}  // namespace rh

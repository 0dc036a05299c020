/*
 * Keeps the order buttons, each with its fields, and the union of all fields. Checking a button
 * triggers toggled. toggled clears and disables every field, enables those of the checked order,
 * and emits orderChanged.
 */
#include "reports/common/order_filter_group.h"

#include <QLineEdit>
#include <QRadioButton>

namespace rh::reports {

OrderFilterGroup::OrderFilterGroup(QObject* parent) : QObject(parent) {}

void OrderFilterGroup::addOrder(QRadioButton* button, const QList<QLineEdit*>& fields)
{
    orders_.append({button, fields});
    for (QLineEdit* f : fields)
        if (!all_.contains(f))
            all_.append(f);
    connect(button, &QRadioButton::toggled, this, &OrderFilterGroup::toggled);
}

int OrderFilterGroup::current() const
{
    for (int i = 0; i < orders_.size(); ++i)
        if (orders_.at(i).button->isChecked())
            return i;
    return 0;
}

void OrderFilterGroup::select(int index)
{
    if (index < 0 || index >= orders_.size())
        return;
    // Checking an already checked button emits no toggled, so in that case apply runs directly to
    // clear its fields.
    if (orders_.at(index).button->isChecked())
        apply();
    else
        orders_.at(index).button->setChecked(true);
}

void OrderFilterGroup::apply()
{
    for (QLineEdit* f : all_) {
        f->clear();
        f->setEnabled(false);
    }
    // With no orders, every field stays cleared and disabled.
    if (orders_.isEmpty())
        return;
    for (QLineEdit* f : orders_.at(current()).fields)
        f->setEnabled(true);
}

void OrderFilterGroup::toggled(bool on)
{
    // The button being unchecked also reports false; acting only on true runs apply once per
    // change.
    if (!on)
        return;
    apply();
    Q_EMIT orderChanged(current());
}

}  // namespace rh::reports

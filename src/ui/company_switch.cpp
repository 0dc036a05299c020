/*
 * The company drop-down stays in step with the host. Each item is expected to start with a
 * three-character company code. refresh() copies the host's items and selects the one whose code
 * matches the session's empresa. When the user activates an item, picked() passes that code to the
 * host and then emits switched.
 */
#include "ui/company_switch.h"

#include "core/session.h"

#include <QComboBox>

namespace rh {

CompanySwitch::CompanySwitch(QComboBox* combo, CompanySwitchHost& host, const Session& session, QObject* parent)
    : QObject(parent), combo_(combo), host_(host), session_(session)
{
    connect(combo_, &QComboBox::activated, this, &CompanySwitch::picked);
}

void CompanySwitch::refresh()
{
    // While filling_ is set, picked() ignores activations, so rebuilding the list switches
    // nothing.
    filling_ = true;
    combo_->clear();
    const QStringList items = host_.companyItems();
    combo_->addItems(items);
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).left(3) == session_.empresa.str())
            combo_->setCurrentIndex(i);
    filling_ = false;
}

void fitCompanyNames(QComboBox* combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(combo->sizeHint().width());
}

void CompanySwitch::picked(int index)
{
    if (filling_ || index < 0)
        return;
    // The company code is the item's first three characters.
    const QString code = combo_->itemText(index).left(3);
    host_.switchCompany(code);
    Q_EMIT switched(code);
}

}  // namespace rh

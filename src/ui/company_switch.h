#pragma once
#include "core/company_switch_host.h"

#include <QObject>
#include <QStringList>

class QComboBox;

namespace rh {

struct Session;

// Binds a form's `todas_as_empresas` drop-down to the main window.
class CompanySwitch : public QObject {
    Q_OBJECT
public:
    CompanySwitch(QComboBox* combo, CompanySwitchHost& host, const Session& session, QObject* parent = nullptr);
    // On the form's activation: copies the main window's list and selects
    // the item of the current company.
    void refresh();

Q_SIGNALS:
    // After a switch, so the form can reload what depends on the company.
    void switched(const QString& code);

private:
    void picked(int index);
    QComboBox* combo_;
    CompanySwitchHost& host_;
    const Session& session_;
    bool filling_ = false;
};

// Widens a company drop-down, once filled, so that its longest item shows
// whole (the form's layout makes room for it).
void fitCompanyNames(QComboBox* combo);

}  // namespace rh

#pragma once
#include <QString>
#include <QStringList>

namespace rh {

// What the forms need from the program's company list (the main window's
// drop-down and lookup): the companies and the switch of the session to
// one of them. Kept in the AppContext; null where there is no main window.
class CompanySwitchHost {
public:
    virtual ~CompanySwitchHost() = default;
    virtual QStringList companyItems() const = 0;
    // Puts the code into the login panel's company field and runs the
    // company lookup; the session then belongs to that company.
    virtual void switchCompany(const QString& code) = 0;
};

}  // namespace rh

/*
 * Declares the main window, which also acts as the CompanySwitchHost: other code can read the
 * company list and switch the company through it, register menu handlers by item objectName, reach
 * menu actions and headings by name, and follow login through loggedInChanged.
 */
#pragma once
#include "core/app_context.h"
#include "startup/login_service.h"
#include "ui/company_switch.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace Ui { class TMenuPrinc; }

namespace rh {

// The main window: login panel, menu enabled by rights, status bar.
class TMenuPrinc : public QMainWindow, public CompanySwitchHost {
    Q_OBJECT
public:
    explicit TMenuPrinc(AppContext& ctx, QWidget* parent = nullptr);
    ~TMenuPrinc() override;

    // What a menu item opens; items without a handler open nothing.
    void setHandler(const QString& itemName, std::function<void()> handler);
    // Returns null for an unknown name or a separator.
    QAction* menuAction(const QString& name) const { return actions_.value(name); }
    QMenu* menuHeading(const QString& name) const { return menus_.value(name); }
    bool loggedIn() const;

    // CompanySwitchHost
    QStringList companyItems() const override;
    void switchCompany(const QString& code) override;

    // Handlers named after component and event.
    void cod_empExit();
    void cod_usuExit();
    void senha2Exit();
    void SeguirClick();
    void LimparClick();

Q_SIGNALS:
    // Emitted true after a successful SeguirClick and false from LimparClick.
    void loggedInChanged(bool in);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void buildStatusBar();
    void setMenuEnabled(bool byRights);
    void triggered(const QString& name);
    void layoutCentre();

    AppContext& ctx_;
    std::unique_ptr<Ui::TMenuPrinc> ui;
    LoginService login_;
    // Headings, submenus and items, keyed by objectName and filled once by buildMenu.
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    // Called by triggered() with the item's objectName.
    QHash<QString, std::function<void()>> handlers_;
    // Status bar labels, null until buildStatusBar runs.
    QLabel* panels_[4] = {};
    // Set on the first show, so the window is centred on the screen only once.
    bool centred_ = false;
};

}  // namespace rh

/*
 * Runs the main window: a login panel in the central area, a menu bar built from the menuEntries
 * table, and a status bar with four panels. The constructor builds everything with the menu
 * disabled. Leaving the company, user and password fields runs cod_empExit, cod_usuExit and
 * senha2Exit, which look data up through LoginService and fill the description labels. SeguirClick
 * passes those labels' state, the typed code and the password to checkLogin. On success it enables
 * the menu by the session's rights, hides the panel and emits loggedInChanged; LimparClick undoes
 * this. Menu items only call functions registered with setHandler, looked up by objectName when an
 * item is triggered.
 */
#include "shell/menu_princ.h"

#include "core/database.h"
#include "shell/artwork.h"
#include "shell/menu_table.h"
#include "ui/enter_moves_focus.h"
#include "ui/text_edit.h"
#include "ui_menu_princ.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

namespace rh {

namespace {
// Rounds half away from zero, so the centring below puts an odd leftover pixel on the right or
// bottom side's favour: (801 - 300 - 20) / 2.0 = 240.5 becomes 241.
int half(double v) { return int(std::lround(v)); }
}  // namespace

// Only a reference to the context is kept, so the context must outlive the window; login_ works on
// the same database and session.
TMenuPrinc::TMenuPrinc(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui(std::make_unique<Ui::TMenuPrinc>()), login_(ctx.db, ctx.session)
{
    ui->setupUi(this);
    resize(800, 570);
    // Another RH program has the SQLite file: this one only reads it.
    if (ctx_.db.isReadOnly())
        setWindowTitle(windowTitle() + QStringLiteral(" - Somente consulta"));
    // The fixed sizes match the pixmap sizes asked of artwork, and layoutCentre relies on Image2
    // being 110 high to place the system name under it.
    ui->Image2->setFixedSize(240, 110);
    ui->Image2->setPixmap(artwork::logo(QSize(240, 110)));
    ui->imagem_sistema->setFixedSize(240, 30);
    ui->imagem_sistema->setPixmap(artwork::systemName(QSize(240, 30)));
    // Filled by cod_empExit and read by companyItems, but never shown.
    ui->todas_as_empresas->hide();
    // The qualified call reaches QLineEdit's own setMaxLength even if TTextEdit declares a member
    // of that name.
    ui->cod_usu->QLineEdit::setMaxLength(10);
    ui->senha2->QLineEdit::setMaxLength(10);
    ui->senha2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    ui->cod_usu->setProperty("helpContext", 500);
    ui->senha2->setProperty("helpContext", 600);
    for (QWidget* b : {static_cast<QWidget*>(ui->Seguir), static_cast<QWidget*>(ui->Limpar),
                       static_cast<QWidget*>(ui->Fim)})
        b->setProperty("helpContext", 700);
    // Upper case as typed, the way the user and password are stored.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->cod_usu), static_cast<QLineEdit*>(ui->senha2)}) {
        // textEdited fires only for user edits, not for setText, so the setText below does not
        // re-enter; the cursor is saved because setText moves it to the end. Typing "a" after the
        // "A" of "AB" gives "AaB", rewritten to "AAB" with the cursor kept at 2.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const QString up = t.toUpper();
            if (up != t) {
                const int pos = e->cursorPosition();
                e->setText(up);
                e->setCursorPosition(pos);
            }
        });
    }
    EnterMovesFocus::install(ui->login);
    connect(ui->cod_emp, &TTextEdit::exited, this, &TMenuPrinc::cod_empExit);
    connect(ui->cod_usu, &TTextEdit::exited, this, &TMenuPrinc::cod_usuExit);
    connect(ui->senha2, &TTextEdit::exited, this, &TMenuPrinc::senha2Exit);
    connect(ui->Seguir, &QPushButton::clicked, this, &TMenuPrinc::SeguirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TMenuPrinc::LimparClick);
    connect(ui->Fim, &QPushButton::clicked, this, &QWidget::close);
    // The menu must be built before setMenuEnabled runs, because that method finds the actions
    // through actions_.
    buildMenu();
    buildStatusBar();
    setMenuEnabled(false);
    // Handlers are keyed by the item's objectName; the log-off item reuses the Limpar button's
    // rule.
    setHandler(QStringLiteral("Fim1"), [this] { close(); });
    setHandler(QStringLiteral("EfetuarLogOff1"), [this] { LimparClick(); });
    // "Esvaziar Arquivos Movimento" is enabled by its right and does nothing.
    setHandler(QStringLiteral("menu601"), [] {});
    // "Copa do Mundo" is never made visible.
    if (QAction* copa = actions_.value(QStringLiteral("CopadoMundo1")))
        copa->setVisible(false);
}

TMenuPrinc::~TMenuPrinc() = default;

void TMenuPrinc::buildMenu()
{
    for (const MenuEntry& e : menuEntries()) {
        switch (e.kind) {
        case MenuEntry::Heading: {
            QMenu* m = menuBar()->addMenu(e.caption);
            m->setObjectName(e.name);
            m->menuAction()->setObjectName(e.name);
            if (e.helpContext)
                m->setProperty("helpContext", e.helpContext);
            menus_.insert(e.name, m);
            actions_.insert(e.name, m->menuAction());
            break;
        }
        case MenuEntry::Submenu: {
            QMenu* m = menus_.value(e.parent)->addMenu(e.caption);
            m->setObjectName(e.name);
            m->menuAction()->setObjectName(e.name);
            menus_.insert(e.name, m);
            actions_.insert(e.name, m->menuAction());
            break;
        }
        case MenuEntry::Separator: {
            QAction* a = menus_.value(e.parent)->addSeparator();
            a->setObjectName(e.name);
            break;
        }
        case MenuEntry::Item: {
            QAction* a = menus_.value(e.parent)->addAction(e.caption);
            a->setObjectName(e.name);
            if (!e.shortcut.isEmpty())
                a->setShortcut(QKeySequence(e.shortcut));
            // Only the name is captured, so triggered() looks the handler up at click time, and
            // handlers registered after buildMenu still take effect.
            const QString name = e.name;
            connect(a, &QAction::triggered, this, [this, name] { triggered(name); });
            actions_.insert(e.name, a);
            break;
        }
        }
    }
}

// Four sunken, centred labels of fixed widths 130, 400, 100 and 170, with stretch 1 only on the
// last. Panels 1 and 4 get fixed texts here, panel 3 gets the user code at login, and layoutCentre
// resizes panel 2.
void TMenuPrinc::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("barra_de_status"));
    bar->setSizeGripEnabled(false);
    const int widths[4] = {130, 400, 100, 170};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("painel%1").arg(i + 1));
        panels_[i]->setAlignment(Qt::AlignCenter);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setFixedWidth(widths[i]);
        bar->addWidget(panels_[i], i == 3 ? 1 : 0);
    }
    panels_[0]->setText(QString::fromLatin1(kMaker));
    panels_[3]->setText(QString::fromLatin1(kVersionText));
}

// QHash::insert replaces an earlier handler of the same name.
void TMenuPrinc::setHandler(const QString& itemName, std::function<void()> handler)
{
    handlers_.insert(itemName, std::move(handler));
}

void TMenuPrinc::triggered(const QString& name)
{
    const auto it = handlers_.constFind(name);
    // An item with no entry, or with an empty function, does nothing.
    if (it != handlers_.constEnd() && *it)
        (*it)();
}

// Login state is read from the panel alone: SeguirClick hides it and LimparClick shows it again.
bool TMenuPrinc::loggedIn() const
{
    return ui->login->isHidden();
}

// Headings follow byRights alone. Items with a non-zero right follow byRights and menuRightGranted
// on the session's rights string. Items with right 0, submenus and the Help1 heading are left as
// they are. With byRights false, every heading except Help1 is disabled, so only Help is usable
// before login.
void TMenuPrinc::setMenuEnabled(bool byRights)
{
    for (const MenuEntry& e : menuEntries()) {
        QAction* a = actions_.value(e.name);
        if (!a || e.name == u"Help1")
            continue;
        if (e.kind == MenuEntry::Heading) {
            a->setEnabled(byRights);
            if (QMenu* m = menus_.value(e.name))
                m->setEnabled(byRights);
        } else if (e.kind == MenuEntry::Item && e.right != 0) {
            a->setEnabled(byRights && menuRightGranted(ctx_.session.direitos, e.right));
        }
    }
}

// Returns the texts the last company lookup put in the hidden list; the result is empty when that
// lookup found nothing or failed.
QStringList TMenuPrinc::companyItems() const
{
    QStringList items;
    for (int i = 0; i < ui->todas_as_empresas->count(); ++i)
        items << ui->todas_as_empresas->itemText(i);
    return items;
}

// Runs the same exit rule as a typed code, so the description and the company list are refreshed
// the same way.
void TMenuPrinc::switchCompany(const QString& code)
{
    ui->cod_emp->setText(code);
    cod_empExit();
}

void TMenuPrinc::cod_empExit()
{
    // Both are cleared before the lookup, so a code that is not found or a database error leaves
    // them empty, and SeguirClick reads an empty des_emp as no company.
    ui->todas_as_empresas->clear();
    ui->des_emp->clear();
    try {
        const auto r = login_.lookupCompany(ui->cod_emp->text().trimmed());
        if (!r.found)
            return;
        ui->des_emp->setText(r.name);
        ui->todas_as_empresas->addItems(r.items);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

void TMenuPrinc::cod_usuExit()
{
    try {
        const auto r = login_.lookupUser(ui->cod_usu->text());
        // NotReleased writes the padded code back, warns and returns, leaving des_usu as it was.
        // The other statuses fall through to the padded-code write below, which is skipped when
        // the service returned no code.
        switch (r.status) {
        case LoginService::UserStatus::Empty:
        case LoginService::UserStatus::NotFound:
            ui->des_usu->clear();
            ui->senha2->clear();
            break;
        case LoginService::UserStatus::NotReleased:
            ui->cod_usu->setText(r.paddedCode);
            ctx_.prompter.warning(QStringLiteral("Atenção !  Usuário não encontra-se liberado para acesso"));
            return;
        case LoginService::UserStatus::Found:
            ui->des_usu->setText(r.name);
            break;
        }
        if (!r.paddedCode.isEmpty())
            ui->cod_usu->setText(r.paddedCode);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

void TMenuPrinc::senha2Exit()
{
    // Rewrites the field with LoginService's padded form of the text.
    ui->senha2->setText(LoginService::padPassword(ui->senha2->text()));
}

void TMenuPrinc::SeguirClick()
{
    // A click does not always move the focus: run the exit rules of the
    // field being edited first, as leaving it would.
    if (ui->senha2->hasFocus() || ui->senha2->text().size() != 10)
        senha2Exit();
    // checkLogin receives whether each description was filled, which stands for the company and
    // user being found, along with the typed code and password.
    LoginService::Check check;
    try {
        check = login_.checkLogin(!ui->des_emp->text().isEmpty(), !ui->des_usu->text().isEmpty(),
                                  ui->cod_usu->text(), ui->senha2->text());
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    // Each refusal warns with the service's message and returns with the menu still disabled. A
    // missing company or user clears and focuses that field, a wrong password clears and focuses
    // the password, and a block changes no field.
    switch (check) {
    case LoginService::Check::CompanyMissing:
        ctx_.prompter.warning(LoginService::message(check));
        ui->cod_emp->clear();
        ui->cod_emp->setFocus();
        return;
    case LoginService::Check::UserMissing:
        ctx_.prompter.warning(LoginService::message(check));
        ui->cod_usu->clear();
        ui->cod_usu->setFocus();
        return;
    case LoginService::Check::Blocked:
        ctx_.prompter.warning(LoginService::message(check));
        return;
    case LoginService::Check::WrongPassword:
        ctx_.prompter.warning(LoginService::message(check));
        ui->senha2->clear();
        ui->senha2->setFocus();
        return;
    case LoginService::Check::Ok:
        break;
    }
    // The printer file path comes from rotaPath on the configured rota and the program folder;
    // panel 3 then shows the user code as the field holds it, padded by cod_usuExit.
    setMenuEnabled(true);
    login_.applyPrinterFile(rotaPath(ctx_.config.rota, ctx_.programDir));
    panels_[2]->setText(ui->cod_usu->text());
    ui->login->hide();
    Q_EMIT loggedInChanged(true);
}

// Also serves as log-off through the EfetuarLogOff1 handler. The session's rights string is not
// touched here, but setMenuEnabled(false) disables the headings regardless of it.
void TMenuPrinc::LimparClick()
{
    setMenuEnabled(false);
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->cod_emp), static_cast<QLineEdit*>(ui->cod_usu),
                         static_cast<QLineEdit*>(ui->senha2)})
        e->clear();
    ui->des_emp->clear();
    ui->des_usu->clear();
    ctx_.session.empresa = QStringLiteral("   ");
    ctx_.session.nome_empresa = QString();
    panels_[1]->clear();
    panels_[2]->clear();
    ui->login->show();
    ui->cod_emp->setFocus();
    Q_EMIT loggedInChanged(false);
}

void TMenuPrinc::layoutCentre()
{
    // The centring rule works on the client area, between menu and status bar.
    const int w = ui->centralwidget->width(), h = ui->centralwidget->height();
    // The panel is centred in the central widget after 20 pixels are taken off its size: a width
    // of 800 and a panel 300 wide give x = (800 - 300 - 20) / 2 = 240.
    ui->login->move(half((w - ui->login->width() - 20) / 2.0), half((h - ui->login->height() - 20) / 2.0));
    // The logo is centred the same way, then raised 40 pixels; the system name sits 10 pixels
    // under it.
    const int logoTop = half((h - ui->Image2->height() - 20) / 2.0) - 40;
    const int logoLeft = half((w - ui->Image2->width() - 20) / 2.0);
    ui->Image2->move(logoLeft, logoTop);
    ui->imagem_sistema->move(logoLeft, logoTop + ui->Image2->height() + 10);
    // Panel 2 takes what the other fixed widths, 130 + 100 + 170 = 400, leave of the window width,
    // never going below zero; a window 800 wide gives 400.
    panels_[1]->setFixedWidth(qMax(0, width() - 400));
}

void TMenuPrinc::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    layoutCentre();
}

void TMenuPrinc::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The window is centred on its screen only on the first show; later shows keep wherever the
    // user moved it.
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    layoutCentre();
    // Focus is posted with a zero timer so it lands after the show has been processed.
    if (ui->login->isVisible())
        QTimer::singleShot(0, ui->cod_emp, [this] { ui->cod_emp->setFocus(); });
}

void TMenuPrinc::closeEvent(QCloseEvent* e)
{
    // Always accepts, so closing is never refused.
    e->accept();
}

}  // namespace rh

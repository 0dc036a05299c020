/*
 * A frameless dialog that changes one user's password. Leaving the user field looks the user up
 * through LoginStore, keeps their stored password in the session's `senha_usuario` and enables
 * Trocar only for a released user. Password fields are upper-cased as typed and padded with
 * LoginService::padPassword when left. TrocarClick compares the padded current password with
 * `senha_usuario`, requires the two new entries to match, then writes through
 * LoginStore::setPassword. Limpar resets the fields and that session value, so Trocar stays off
 * until usuExit finds a user again.
 */
#include "shell/troca_senha.h"

#include "core/database.h"
#include "core/routines.h"
#include "startup/login_service.h"
#include "startup/login_store.h"
#include "ui/enter_moves_focus.h"
#include "ui/text_edit.h"
#include "ui_troca_senha.h"

#include <QScreen>
#include <QShowEvent>

namespace rh {

TT_troca_senha::TT_troca_senha(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx), ui(std::make_unique<Ui::TT_troca_senha>())
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("TT_troca_senha { border: 2px solid #1f4e8c; }"));
    ui->usu->setProperty("helpContext", 500);
    // All four fields hold at most 10 characters and are forced to upper case as typed.
    for (TTextEdit* e : {ui->usu, ui->sen, ui->sen1, ui->sen2}) {
        e->QLineEdit::setMaxLength(10);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // setText does not emit textEdited, so this does not loop; the cursor is put back
            // because setText moves it to the end.
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
    }
    for (TTextEdit* e : {ui->sen, ui->sen1, ui->sen2}) {
        e->setProperty("helpContext", 600);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        connect(e, &TTextEdit::exited, this, [this, e] { senExit(e); });
    }
    for (QPushButton* b : {ui->Trocar, ui->Limpar, ui->Fim})
        b->setProperty("helpContext", 700);
    connect(ui->usu, &TTextEdit::exited, this, &TT_troca_senha::usuExit);
    connect(ui->Trocar, &QPushButton::clicked, this, &TT_troca_senha::TrocarClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TT_troca_senha::LimparClick);
    connect(ui->Fim, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
    ui->usu->setFocus();
}

TT_troca_senha::~TT_troca_senha() = default;

void TT_troca_senha::showEvent(QShowEvent* event)
{
    // Centred once its layout has given it its size.
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system (a restore, for instance), so only the
    // program's own show re-centres the dialog.
    if (event->spontaneous())
        return;
    adjustSize();
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TT_troca_senha::usuExit()
{
    // State is cleared before the lookup, so a blank, unknown or unreleased user leaves Trocar
    // disabled and no earlier password in the session.
    ui->des_usu->clear();
    ctx_.session.senha_usuario = QString();
    ui->Trocar->setEnabled(false);
    if (ui->usu->text().trimmed().isEmpty())
        return;
    // Padded with blanks to 10 to match the stored U_COD, and shown back that way.
    const QString code = brancos_direita(ui->usu->text(), 10);
    ui->usu->setText(code);
    try {
        const auto u = LoginStore(ctx_.db).user(code);
        // An unknown user is silent: the name stays empty and Trocar stays disabled.
        if (!u)
            return;
        if (u->released != u"S") {
            ctx_.prompter.warning(QStringLiteral("Atenção !  Usuário não encontra-se liberado para acesso"));
            return;
        }
        ui->des_usu->setText(u->name);
        ctx_.session.senha_usuario = u->password;
        ui->Trocar->setEnabled(true);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

void TT_troca_senha::senExit(QLineEdit* field)
{
    field->setText(LoginService::padPassword(field->text()));
}

void TT_troca_senha::TrocarClick()
{
    // Fields never entered are padded too, so an untouched new password is
    // stored as ten zeros, the form the login compares an empty one in.
    for (TTextEdit* e : {ui->sen, ui->sen1, ui->sen2})
        senExit(e);
    // Both sides are in padded form: the typed one padded above, the stored U_SEN as usuExit
    // loaded it.
    if (ui->sen->text() != ctx_.session.senha_usuario.str()) {
        ctx_.prompter.warning(QStringLiteral("Atenção !  Sua senha não Confere."));
        ui->sen->clear();
        ui->sen->setFocus();
        return;
    }
    if (ui->sen1->text() != ui->sen2->text()) {
        ctx_.prompter.warning(QStringLiteral("Atenção !  Confirmação Senha divergente."));
        ui->sen1->clear();
        ui->sen2->clear();
        ui->sen1->setFocus();
        return;
    }
    try {
        // Uses the blank-padded code written back by usuExit; on failure the dialog stays open
        // with the fields as they are.
        LoginStore(ctx_.db).setPassword(ui->usu->text(), ui->sen1->text());
    } catch (const DbError& e) {
        ctx_.prompter.warning(QStringLiteral("Não foi possível alterar a senha: %1").arg(e.text()));
        return;
    }
    ctx_.prompter.info(QStringLiteral("Senha alterada com sucesso !"));
    accept();
}

void TT_troca_senha::LimparClick()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->usu), static_cast<QLineEdit*>(ui->sen),
                         static_cast<QLineEdit*>(ui->sen1), static_cast<QLineEdit*>(ui->sen2)})
        e->clear();
    ui->des_usu->clear();
    // Without this, Trocar could later compare against the previous user's password.
    ctx_.session.senha_usuario = QString();
    ui->Trocar->setEnabled(false);
    ui->usu->setFocus();
}

}  // namespace rh

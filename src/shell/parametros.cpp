/*
 * Edits the general parameters. Each show reloads them from ParametersStore into radio buttons and
 * fields. Leaving the normal or condensed printer code field checks it with valida_codigos, and
 * Alterar checks both again before writing everything through ParametersStore and copying the
 * access choice into the session. The dialog stays on top, and its fixed size is the larger of its
 * size hint and its designed size in each direction.
 */
#include "shell/parametros.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "core/routines.h"
#include "shell/parameters_store.h"
#include "ui/enter_moves_focus.h"
#include "ui/text_edit.h"
#include "ui_parametros.h"

#include <QTimer>

namespace rh {

Tc_parametros::Tc_parametros(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), ui(std::make_unique<Ui::Tc_parametros>())
{
    ui->setupUi(this);
    // Printer codes and folder take up to 30 characters; the observation lines take up to 100.
    for (TTextEdit* e : {ui->normal, ui->conden, ui->local})
        e->QLineEdit::setMaxLength(30);
    for (TTextEdit* e : {ui->obs1, ui->obs2})
        e->QLineEdit::setMaxLength(100);
    connect(ui->normal, &TTextEdit::exited, this, &Tc_parametros::normalExit);
    connect(ui->conden, &TTextEdit::exited, this, &Tc_parametros::condenExit);
    connect(ui->Alterar, &QPushButton::clicked, this, &Tc_parametros::AlterarClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::reject);
    // "Al&terações" and F9: the history of the general parameters.
    ChangeHistoryAccess::install(this, ui->Sair, ctx_, [] { return std::optional(parametersChanges()); });
    EnterMovesFocus::install(this);
    setFixedSize(sizeHint().expandedTo(size()));
}

Tc_parametros::~Tc_parametros() = default;

// Reloads on every show, so reopening the dialog discards edits that were never saved.
void Tc_parametros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tc_parametros::FormActivate()
{
    std::optional<Parameters> p;
    try {
        p = ParametersStore(ctx_.db).read();
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
    const Parameters v = p.value_or(Parameters{});
    // A stored "1" checks ac1, while "2" and "3" both check ac2; anything else checks neither, and
    // focus then goes to ac2.
    if (v.ace == u"1")
        ui->ac1->setChecked(true);
    else if (v.ace == u"2" || v.ace == u"3")
        ui->ac2->setChecked(true);
    ui->obs1->setText(v.obs1);
    ui->obs2->setText(v.obs2);
    ui->normal->setText(v.nor);
    ui->conden->setText(v.con);
    ui->local->setText(v.loc);
    // Long lines are read from their start.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{ui->obs1, ui->obs2, ui->normal, ui->conden, ui->local})
        e->setCursorPosition(0);
    // Focus is posted with a zero timer so it lands after the dialog has finished showing.
    QTimer::singleShot(0, this, [this] { (ui->ac1->isChecked() ? ui->ac1 : ui->ac2)->setFocus(); });
}

bool Tc_parametros::checkCodes(QLineEdit* field, const QString& message)
{
    // Empty text passes. Otherwise valida_codigos must accept the text; a refusal warns and posts
    // focus back to the field, so the field wins over whatever took focus when it was left.
    if (field->text().trimmed().isEmpty() || valida_codigos(field->text()))
        return true;
    ctx_.prompter.warning(message);
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

void Tc_parametros::normalExit()
{
    checkCodes(ui->normal, QStringLiteral("Expressão Normal fora do Padrão"));
}

void Tc_parametros::condenExit()
{
    checkCodes(ui->conden, QStringLiteral("Expressão Condensado fora do Padrão"));
}

void Tc_parametros::AlterarClick()
{
    // A notation the field refused must not be stored by a click that
    // skipped leaving the field.
    if (!checkCodes(ui->normal, QStringLiteral("Expressão Normal fora do Padrão"))
        || !checkCodes(ui->conden, QStringLiteral("Expressão Condensado fora do Padrão")))
        return;
    // ac1 stores "1", ac2 stores "2", and "3" is stored only when neither is checked.
    const QString ace = ui->ac1->isChecked() ? QStringLiteral("1")
                        : ui->ac2->isChecked() ? QStringLiteral("2") : QStringLiteral("3");
    const Parameters p{ace, ui->normal->text(), ui->conden->text(), ui->local->text(), ui->obs1->text(),
                       ui->obs2->text()};
    try {
        // When there is no row for "001", the dialog closes without touching the session; a
        // database error keeps it open with a warning.
        if (!ParametersStore(ctx_.db).write(p)) {
            accept();  // no row of "001": nothing changes
            return;
        }
    } catch (const DbError& e) {
        ctx_.prompter.warning(QStringLiteral("Não foi possível alterar os parâmetros: %1").arg(e.text()));
        return;
    }
    // The session's copy is updated only after the write succeeds.
    ctx_.session.acesso_candidato = ace;
    accept();
}

}  // namespace rh

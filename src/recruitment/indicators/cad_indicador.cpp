/*
 * Maintains indicators by name. Leaving the name field looks the name up and enables only the
 * buttons that fit it: Incluir when absent, Alterar and Excluir when found. asRead_ keeps the row
 * as read, so changes and deletions go through saveOverRead and deleteOverRead, which notice what
 * others changed in between. F2 opens the lookup, whose choice fills the name and repeats the
 * lookup; clearing resets fields and buttons, and hiding the dialog clears it.
 */
#include "recruitment/indicators/cad_indicador.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "core/stale_record.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/indicators/indicator_store.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui_cad_indicador.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

namespace rh {

TCad_indicador::TCad_indicador(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), ui(std::make_unique<Ui::TCad_indicador>())
{
    ui->setupUi(this);
    // Name up to 40 characters in upper case, title up to 15, party up to 5.
    field_setup::limit(ui->Ecodi, 40, true);
    field_setup::limit(ui->Edesc, 15);
    field_setup::limit(ui->parti, 5);
    ui->consulta->setShortcut(Qt::Key_F2);
    connect(ui->Ecodi, &TTextEdit::exited, this, &TCad_indicador::EcodiExit);
    connect(ui->parti, &TTextEdit::exited, this, &TCad_indicador::partiExit);
    connect(ui->consulta, &QPushButton::clicked, this, &TCad_indicador::consultaClick);
    connect(ui->Incluir, &QPushButton::clicked, this, &TCad_indicador::IncluirClick);
    connect(ui->Alterar, &QPushButton::clicked, this, &TCad_indicador::AlterarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TCad_indicador::ExcluirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TCad_indicador::LimparClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::close);
    // "Al&terações" and F9: the history of the indicator on the form.
    ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this] {
        // The change history is offered only while a row has been read; otherwise there is nothing
        // to show.
        return asRead_ ? std::optional(indicatorChanges(asRead_->nom)) : std::nullopt;
    });
    EnterMovesFocus::install(this);
}

TCad_indicador::~TCad_indicador() = default;

void TCad_indicador::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TCad_indicador::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // A hide the program asks for, such as closing, clears the form; minimising is spontaneous and
    // keeps it.
    if (!e->spontaneous())
        LimparClick();
}

void TCad_indicador::FormShow()
{
    // Focus is deferred to the next event-loop turn so the dialog's own show does not move it.
    QTimer::singleShot(0, ui->Ecodi, [this] { ui->Ecodi->setFocus(); });
}

void TCad_indicador::setButtons(bool incluir, bool excluir, bool alterar)
{
    ui->Incluir->setEnabled(incluir);
    ui->Excluir->setEnabled(excluir);
    ui->Alterar->setEnabled(alterar);
    // Turning Alterar off forgets the row read, so Alterar, Excluir and the change history act
    // only on a row the last lookup found.
    if (!alterar)
        asRead_.reset();
}

void TCad_indicador::EcodiExit()
{
    // All buttons go off first, so an empty name or a failed read leaves nothing enabled.
    setButtons(false, false, false);
    const QString nome = ui->Ecodi->text().trimmed();
    if (nome.isEmpty())
        return;
    // The trimmed name is written back, so the field matches the stored key: "  JOSE " becomes
    // "JOSE".
    ui->Ecodi->setText(nome);
    std::optional<Indicator> found;
    try {
        found = IndicatorStore(ctx_.db).find(nome);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    if (found) {
        ui->Edesc->setText(found->fun);
        ui->parti->setText(found->par);
        setButtons(false, true, true);
        asRead_ = found;
    } else {
        setButtons(true, false, false);
    }
}

void TCad_indicador::partiExit()
{
    // From the last field straight to the action the name check allowed.
    QPushButton* next = ui->Incluir->isEnabled() ? ui->Incluir : ui->Alterar->isEnabled() ? ui->Alterar : nullptr;
    if (next)
        QTimer::singleShot(0, next, [next] { next->setFocus(); });
}

void TCad_indicador::consultaClick()
{
    // "A" tells the lookup that it serves the indicator registration.
    ctx_.session.operacao = QStringLiteral("A");
    TT_con_indicador query(ctx_, this);
    query.exec();
    if (!query.chosen())
        return;
    ui->Ecodi->setText(query.chosen()->nom);
    // The same lookup as leaving the field, which fills title and party and enables Alterar and
    // Excluir.
    EcodiExit();
    QTimer::singleShot(0, ui->Edesc, [this] { ui->Edesc->setFocus(); });
}

void TCad_indicador::IncluirClick()
{
    if (!ui->Incluir->isEnabled())
        return;
    // A refused confirmation also clears the form; only a database error keeps what was typed.
    if (confirma(ctx_.prompter, kIncluir)) {
        try {
            IndicatorStore(ctx_.db).insert(
                {ui->Ecodi->text().trimmed(), ui->Edesc->text(), ui->parti->text()});
        } catch (const DbError& e) {
            ctx_.prompter.error(QStringLiteral("Não foi possível incluir o indicador: %1").arg(e.text()));
            return;
        }
    }
    LimparClick();
}

void TCad_indicador::AlterarClick()
{
    if (!ui->Alterar->isEnabled() || !asRead_)
        return;
    const Indicator change{ui->Ecodi->text().trimmed(), ui->Edesc->text(), ui->parti->text()};
    SaveOutcome outcome;
    try {
        outcome = saveOverRead(
            ctx_.prompter, *asRead_,
            [&](const Indicator& read, Indicator& stored) { return IndicatorStore(ctx_.db).update(change, read, &stored); },
            [this](const Indicator& stored) {
                ui->Edesc->setText(stored.fun);
                ui->parti->setText(stored.par);
                asRead_ = stored;
            });
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("Não foi possível alterar o indicador: %1").arg(e.text()));
        return;
    }
    // Gone means the row no longer exists, so the typed data may be included again; Changed leaves
    // the stored values on screen from the callback for the user to look at; only Written clears.
    if (outcome == SaveOutcome::Gone)
        setButtons(true, false, false);   // what was typed may be included anew
    if (outcome == SaveOutcome::Written)
        LimparClick();
}

void TCad_indicador::ExcluirClick()
{
    if (!ui->Excluir->isEnabled())
        return;
    const QString nome = ui->Ecodi->text().trimmed();
    IndicatorStore store(ctx_.db);
    try {
        // This check warns before the confirmation is asked; remove() checks again inside its
        // transaction.
        if (store.inUse(nome)) {
            ctx_.prompter.warning(IndicatorStore::inUseMessage());
            return;
        }
        // A refused confirmation skips the deletion and falls through to clearing the form.
        if (confirma(ctx_.prompter, kExcluir) && asRead_) {
            // Deleted only as the clerk saw it (see saveOverRead).
            const SaveOutcome outcome = deleteOverRead(
                ctx_.prompter, *asRead_,
                [&store](const Indicator& read, Indicator& stored) { return store.remove(read, &stored); },
                [this](const Indicator& stored) {
                    ui->Edesc->setText(stored.fun);
                    ui->parti->setText(stored.par);
                    asRead_ = stored;
                });
            // On Changed the form shows the row as stored now and stays open so the user can
            // decide again.
            if (outcome == SaveOutcome::Changed)
                return;
        }
    } catch (const DbError& e) {
        // The in-use refusal raised inside remove() arrives with the same text and is shown as a
        // warning, like the first check.
        if (e.text() == IndicatorStore::inUseMessage())
            ctx_.prompter.warning(e.text());
        else
            ctx_.prompter.error(QStringLiteral("Não foi possível excluir o indicador: %1").arg(e.text()));
        return;
    }
    LimparClick();
}

void TCad_indicador::LimparClick()
{
    ui->Ecodi->clear();
    ui->Edesc->clear();
    ui->parti->clear();
    setButtons(false, false, false);
    // Focus is set only while visible, because hideEvent calls this as well.
    if (isVisible())
        ui->Ecodi->setFocus();
}

}  // namespace rh

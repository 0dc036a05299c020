#include "recruitment/scheduling/fol_agendamento.h"

#include "core/database.h"
#include "recruitment/scheduling/qr_agendamento.h"
#include "report/report_windows.h"
#include "ui/enter_moves_focus.h"
#include "ui/focused_field.h"
#include "ui_fol_agendamento.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

Tfol_agendamento::Tfol_agendamento(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_agendamento>())
{
    ui->setupUi(this);
    ui->opcoes->setOpcoesTextoHabilitadas(false);
    // A time out of the day is said, not only beeped: the report would
    // otherwise run for the whole day.
    ui->hor->setRefusedMessage(THoraEdit::timeOfDayMessage());
    connect(ui->dat, &TDataEdit::exited, this, &Tfol_agendamento::datExit);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_agendamento::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_agendamento::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

Tfol_agendamento::~Tfol_agendamento() = default;

void Tfol_agendamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfol_agendamento::FormShow()
{
    // The whole date selected, so the first digit typed starts it even when
    // the focus arrives with the window's activation.
    QTimer::singleShot(0, ui->dat, [this] {
        ui->dat->setFocus();
        ui->dat->selectAll();
    });
}

void Tfol_agendamento::datExit()
{
    const bool filled = !ui->dat->isEmptyDate();
    ui->Visualizar->setEnabled(filled);
    ui->Imprimir->setEnabled(filled);
}

void Tfol_agendamento::VisualizarClick()
{
    imprime(true);
}

void Tfol_agendamento::ImprimirClick()
{
    imprime(false);
}

void Tfol_agendamento::imprime(bool visualizar)
{
    // A shortcut acts without leaving the field being typed: its leaving
    // rules run first, and the report uses what they made of it.
    if (!runFocusedFieldExit(this, {ui->dat, ui->hor}))
        return;
    const QDate dia = ui->dat->date();
    if (!dia.isValid())
        return;
    const QString hora = ui->hor->isEmptyTime() ? QString() : ui->hor->text();
    Tqr_agendamento qr(ctx_.session, ctx_.clock.today(), ui->dat->text());
    try {
        qr.select(ctx_.db, dia, hora);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress());
}

}  // namespace rh

/*
 * Dialog that collects the options of the due-dates report and runs it. Six checkable kind buttons
 * allow at most one down, and mostraCampos shows only the date and number fields the chosen kind
 * uses. options reads the form into VencimentosOptions. imprime validates those options, builds
 * Tqr_vencimentos, selects its rows and previews or prints it. FormActivate refreshes the company
 * switch and restores focus whenever the program shows the dialog.
 */
#include "reports/duedates/fol_vencimentos.h"

#include "core/database.h"
#include "report/report_windows.h"
#include "reports/common/listing_output.h"
#include "reports/duedates/qr_vencimentos.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui_fol_vencimentos.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

Tfol_vencimentos::Tfol_vencimentos(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_vencimentos>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The qualified call reaches QLineEdit's own setter; with two digits, n ranges from 0 to 99.
    ui->dias->QLineEdit::setMaxLength(2);
    ui->ordem_filtro->setDateOrder(false);
    // There is no text listing here.
    ui->opcoes->setOpcoesTextoHabilitadas(false);
    // Without companies empresas_ stays null, which FormActivate checks.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    const QList<QPushButton*> buttons = items();
    for (int i = 0; i < buttons.size(); ++i)
        connect(buttons.at(i), &QPushButton::clicked, this, [this, i](bool down) { itemClick(i + 1, down); });
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_vencimentos::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_vencimentos::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    mostraCampos();
    EnterMovesFocus::install(this);
}

Tfol_vencimentos::~Tfol_vencimentos() = default;

QList<QPushButton*> Tfol_vencimentos::items() const
{
    return {ui->item1, ui->item2, ui->item3, ui->item4, ui->item5, ui->item6};
}

void Tfol_vencimentos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events, which come from the window system, skip FormActivate.
    if (!e->spontaneous())
        FormActivate();
}

void Tfol_vencimentos::FormActivate()
{
    if (empresas_)
        empresas_->refresh();
    fitCompanyNames(ui->todas_as_empresas);
    // The zero-delay timer sets focus after the show has been processed, on the checked button or
    // else item1.
    QTimer::singleShot(0, this, [this] {
        for (QPushButton* b : items())
            if (b->isChecked()) {
                b->setFocus();
                return;
            }
        ui->item1->setFocus();
    });
}

void Tfol_vencimentos::itemClick(int kind, bool down)
{
    // At most one button down; clicking the one that is down raises it.
    if (down) {
        const QList<QPushButton*> buttons = items();
        for (int i = 0; i < buttons.size(); ++i)
            if (i + 1 != kind)
                buttons.at(i)->setChecked(false);
    }
    mostraCampos();
}

void Tfol_vencimentos::mostraCampos()
{
    // Kinds 1–4 show com, only kind 1 shows com2, and kinds 4–6 show dias with their own label;
    // kind 0 hides all of them.
    const int kind = options().kind;
    const bool data = kind >= 1 && kind <= 4;
    ui->lbl_com->setVisible(data);
    ui->com->setVisible(data);
    ui->lbl_com2->setVisible(kind == 1);
    ui->com2->setVisible(kind == 1);
    const bool n = kind >= 4;
    ui->lbl_dias->setVisible(n);
    ui->dias->setVisible(n);
    if (kind == 4)
        ui->lbl_dias->setText(QStringLiteral("Dias:"));
    else if (kind == 5)
        ui->lbl_dias->setText(QStringLiteral("Mes:"));
    else if (kind == 6)
        ui->lbl_dias->setText(QStringLiteral("Meses:"));
}

reports::VencimentosOptions Tfol_vencimentos::options() const
{
    reports::VencimentosOptions o;
    o.kind = 0;
    const QList<QPushButton*> buttons = items();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            o.kind = i + 1;
    o.com = ui->com->date();
    o.com2 = ui->com2->date();
    // Empty or non-numeric text gives 0.
    o.n = ui->dias->text().trimmed().toInt();
    o.order = ui->ordem_filtro->order();
    o.range = ui->ordem_filtro->range();
    return o;
}

void Tfol_vencimentos::VisualizarClick()
{
    imprime(true);
}

void Tfol_vencimentos::ImprimirClick()
{
    imprime(false);
}

void Tfol_vencimentos::imprime(bool visualizar)
{
    // The focused entry is committed first; if its exit check fails, nothing runs.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && !field->exitField())
        return;
    const reports::VencimentosOptions o = options();
    const reports::Vencimentos::Missing m = reports::Vencimentos::missing(o);
    if (!m.message.isEmpty()) {
        ctx_.prompter.warning(m.message);
        // m.field 1 focuses com, 2 focuses com2, and anything else focuses item1.
        QWidget* target = m.field == 1 ? static_cast<QWidget*>(ui->com)
                          : m.field == 2 ? static_cast<QWidget*>(ui->com2)
                                         : static_cast<QWidget*>(ui->item1);
        target->setFocus();
        return;
    }
    if (!ui->ordem_filtro->checkRanges(ctx_.prompter))
        return;
    // The report takes its kind from the title's first character, not from o.kind.
    Tqr_vencimentos qr(ctx_.session, ctx_.clock.today(), reports::Vencimentos::kindTitle(o.kind, o.n), o);
    qr.setIncoherent([this](const QString& cod) {
        ctx_.prompter.warning(reports::Vencimentos::incoherentMessage(cod));
    });
    try {
        qr.select(ctx_.db);
        report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress());
    } catch (const DbError&) {
        ctx_.prompter.error(reports::readFailedMessage());
    }
}

}  // namespace rh

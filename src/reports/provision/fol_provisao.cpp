/*
 * Runs the vacation and 13th-salary provision dialog. comExit() keeps the company's allowance
 * label current and enables the two buttons only while a date is typed. imprime() checks the
 * entries, turns choices() into a RunRequest and runs ProvisionRun under a cancellable progress
 * window. It then opens the text listing, or reselects the lines into Tqr_prov_ferias for the
 * banded report. Each show by the application resets the date, the cost-centre range and the
 * progress bar.
 */
#include "reports/provision/fol_provisao.h"

#include "core/database.h"
#include "core/progress.h"
#include "core/range_check.h"
#include "report/report_windows.h"
#include "reports/provision/qr_prov_ferias.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui_fol_provisao.h"

#include <QApplication>
#include <QComboBox>
#include <QShowEvent>
#include <QTimer>

namespace rh {

using namespace provision;

// The company switch is created only when the context holds a company list, so `empresas_` may
// stay null.
Tfol_provisao::Tfol_provisao(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      ctx_(ctx),
      ui(std::make_unique<Ui::Tfol_provisao>())
{
    ui->setupUi(this);
    setModal(false);
    if (ctx_.companies) {
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
        // The allowance label belongs to the company: read again after a switch.
        connect(empresas_, &CompanySwitch::switched, this, &Tfol_provisao::comExit);
    }
    connect(ui->com, &TDataEdit::exited, this, &Tfol_provisao::comExit);
    connect(ui->relat1, &QRadioButton::toggled, this, &Tfol_provisao::relatClick);
    // The print-kind combo is looked up by name inside the options widget. Without it,
    // tipo_impChange() runs only once, from the constructor.
    if (auto* tipo = ui->opcoes->findChild<QComboBox*>(QStringLiteral("tipo_imp")))
        connect(tipo, &QComboBox::currentIndexChanged, this, &Tfol_provisao::tipo_impChange);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_provisao::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_provisao::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::close);
    EnterMovesFocus::install(this);
    // Run once so that o4's enabled state matches the initial print kind.
    tipo_impChange();
}

Tfol_provisao::~Tfol_provisao() = default;

void Tfol_provisao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is
    // restored, so restoring keeps the typed values. Only an application-driven show resets the
    // form.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_provisao::FormShow()
{
    if (empresas_)
        empresas_->refresh();
    ui->com->clear();
    ui->ci->clear();
    ui->cf->clear();
    ui->status->setValue(0);
    // With the date just cleared, this empties the allowance label and disables Visualizar and
    // Imprimir.
    comExit();
    // The whole date selected, so the first digit typed starts it.
    QTimer::singleShot(0, ui->com, [this] {
        ui->com->setFocus();
        ui->com->selectAll();
    });
}

void Tfol_provisao::comExit()
{
    // With no date, nothing is read from the database. On DbError the label stays empty while the
    // buttons are still enabled.
    const bool filled = !ui->com->isEmptyDate();
    QString abono;
    if (filled) {
        try {
            abono = ProvisionStore(ctx_.db).allowanceParameter(ctx_.session.empresa.str().trimmed());
        } catch (const DbError&) {
            ctx_.prompter.error(QStringLiteral("Não foi possível ler os parâmetros da empresa."));
        }
    }
    ui->abono->setText(abono);
    ui->Visualizar->setEnabled(filled);
    ui->Imprimir->setEnabled(filled);
}

void Tfol_provisao::relatClick()
{
    const bool ferias = ui->relat1->isChecked();
    ui->ferias1->setVisible(ferias);
    ui->ferias2->setVisible(ferias);
}

void Tfol_provisao::tipo_impChange()
{
    // "Avos (decrescente)" orders the graphic report only.
    const bool grafica = !ui->opcoes->impressaoTexto();
    // Switching to text output while o4 is checked moves the choice to o2, so no disabled option
    // remains checked.
    if (!grafica && ui->o4->isChecked())
        ui->o2->setChecked(true);
    ui->o4->setEnabled(grafica);
}

Choices Tfol_provisao::choices() const
{
    Choices c;
    c.referenceText = ui->com->text();
    c.kind = ui->relat2->isChecked() ? Kind::Decimo : Kind::Ferias;
    c.vencidas = ui->ferias1->isChecked();
    c.proporcionais = ui->ferias2->isChecked();
    c.deductLeaves = ui->deduz->isChecked();
    // The buttons are tested in the order o1, o3, o4. When none of them is checked, the order is
    // CcNome.
    c.order = ui->o1->isChecked()   ? Order::CcRegistro
              : ui->o3->isChecked() ? Order::CcAdmissao
              : ui->o4->isChecked() ? Order::AvosDesc
                                    : Order::CcNome;
    c.ccFrom = ui->ci->text();
    c.ccTo = ui->cf->text();
    c.header = ui->ex1->isChecked();
    c.ccTotals = ui->ex2->isChecked();
    c.grandTotal = ui->ex3->isChecked();
    c.condensed = ui->opcoes->condensada();
    c.textKind = ui->opcoes->impressaoTexto();
    c.allowance = ui->abono->text();
    return c;
}

void Tfol_provisao::VisualizarClick()
{
    imprime(true);
}

void Tfol_provisao::ImprimirClick()
{
    imprime(false);
}

void Tfol_provisao::imprime(bool visualizar)
{
    // A shortcut acts without leaving the field being typed: its leaving
    // rules run first.
    auto* field = qobject_cast<EntryField*>(QApplication::focusWidget());
    // Only a focused field inside this dialog is checked. When its leaving rules reject the value,
    // nothing runs.
    if (field && field->window() == this && !field->exitField())
        return;
    // comExit() only checks that the date is not empty. The run also needs it to be a valid date.
    if (!ui->com->date().isValid())
        return;
    const Choices c = choices();
    // The vacation kind needs overdue, proportional or both. The 13th salary ignores these flags.
    if (c.kind == Kind::Ferias && !c.vencidas && !c.proporcionais) {
        ctx_.prompter.warning(ProvisionRun::kindsMessage());
        ui->ferias1->setFocus();
        return;
    }
    // Both ends pass through completeCostCentre before the comparison, and focus goes to the end
    // field.
    if (isReversed(completeCostCentre(c.ccFrom), completeCostCentre(c.ccTo), RangeKind::CostCentre)) {
        ctx_.prompter.warning(reversedRangeMessage(RangeKind::CostCentre));
        ui->cf->setFocus();
        return;
    }
    const RunRequest request = makeRequest(ctx_.session, ctx_.clock.today(), c);
    ProvisionRun run(ctx_.db);
    int shown = -1;
    // The maximum is set at the first employee and is at least 1. The bar is repainted only when
    // the whole percentage changes: with a total of 250, done 1 and 2 give 0, and 3 gives 1, so
    // about 101 repaints instead of 250. A total of 0 counts as 100.
    run.setProgress([this, &shown](int done, int total) {
        if (done == 1)
            ui->status->setMaximum(qMax(1, total));
        ui->status->setValue(done);
        // Repainted at each hundredth of the way.
        const int step = total > 0 ? done * 100 / total : 100;
        if (step != shown) {
            shown = step;
            ui->status->repaint();
        }
    });
    // One progress window with "Cancelar" from the first employee read to
    // the last page.
    const auto progress = ctx_.prompter.progress(windowTitle());
    run.setWindow(progress.get());
    run.setPageCallback(ui->opcoes->pageCallback(progress.get()));
    RunOutcome outcome;
    try {
        outcome = run.run(request);
    } catch (const Cancelled&) {
        return;
    }
    progress->close();
    if (!outcome.ok) {
        ctx_.prompter.error(outcome.error);
        return;
    }
    // For text output, the run has already written the listing to `request.listing.path`, and only
    // that file is opened.
    if (c.textKind) {
        report::ReportWindows::of(ctx_).listing(request.listing.path, visualizar, this);
        return;
    }
    // The banded report reads the lines again, using the request's user and cost-centre range and
    // the reference text the run stored.
    Tqr_prov_ferias qr(ctx_.session, ctx_.clock.today(), c.kind,
                       Tqr_prov_ferias::subtitleFor(c.kind, c.vencidas, c.proporcionais),
                       request.listing.referenceText);
    try {
        // A DbError here shows a message and no report is produced.
        qr.select(ctx_.db, request.usuario, request.ccFrom, request.ccTo, c.order);
    } catch (const DbError&) {
        ctx_.prompter.error(QStringLiteral("Não foi possível ler as linhas da provisão."));
        return;
    }
    report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress(), progress.get());
}

}  // namespace rh

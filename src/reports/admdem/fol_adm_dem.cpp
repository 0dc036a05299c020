/*
 * Drives the admissions and dismissals dialog. It keeps the buttons and reason boxes in step with
 * the form, gathers the choices into AdmDemOptions and hands them to FormOutput, which either
 * writes the text listing through AdmDemListing or builds Tqr_adm_dem. Every non-spontaneous show
 * clears the dates and the order filter, so each opening starts blank. Both outputs read the same
 * options and today's date from the clock.
 */
#include "reports/admdem/fol_adm_dem.h"

#include "core/database.h"
#include "core/range_check.h"
#include "report/form_output.h"
#include "reports/admdem/adm_dem_listing.h"
#include "reports/admdem/qr_adm_dem.h"
#include "reports/common/listing_output.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui_fol_adm_dem.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

Tfol_adm_dem::Tfol_adm_dem(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_adm_dem>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ui->ordem_filtro->setCostCentreZerosLeft(true);
    // Without a company list no company switch is made and empresas_ stays null; FormShow checks
    // for that.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    connect(ui->com1, &TDataEdit::exited, this, &Tfol_adm_dem::comExit);
    connect(ui->com2, &TDataEdit::exited, this, &Tfol_adm_dem::comExit);
    connect(ui->tipo1, &QRadioButton::toggled, this, &Tfol_adm_dem::tipoClick);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_adm_dem::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_adm_dem::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Run once here so the date-order label and the reason boxes match the type checked before the
    // first show.
    tipoClick();
    EnterMovesFocus::install(this);
}

Tfol_adm_dem::~Tfol_adm_dem() = default;

void Tfol_adm_dem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only shows caused by the application reset the form; a show coming from the window system
    // keeps what was typed.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_adm_dem::FormShow()
{
    if (empresas_)
        empresas_->refresh();
    ui->com1->clear();
    ui->com2->clear();
    ui->ordem_filtro->reset();
    // With both dates just cleared, this disables Visualizar and Imprimir until both dates are
    // filled again.
    comExit();
    // Deferred to the event loop so the focus lands after the dialog has finished showing.
    QTimer::singleShot(0, ui->com1, [this] {
        ui->com1->setFocus();
        ui->com1->selectAll();
    });
}

void Tfol_adm_dem::comExit()
{
    // Only emptiness is checked here; whether the dates are valid and in order is checked when
    // printing.
    const bool filled = !ui->com1->isEmptyDate() && !ui->com2->isEmptyDate();
    ui->Visualizar->setEnabled(filled);
    ui->Imprimir->setEnabled(filled);
}

void Tfol_adm_dem::tipoClick()
{
    const bool demitidos = ui->tipo2->isChecked();
    // The date order is relabelled for the chosen date column, and the reason boxes are shown only
    // for dismissals.
    ui->ordem_filtro->setDateOrder(true, demitidos ? QStringLiteral("Data Demissão") : QStringLiteral("Data Admissão"));
    ui->mot1->setVisible(demitidos);
    ui->mot2->setVisible(demitidos);
}

reports::AdmDemOptions Tfol_adm_dem::options() const
{
    reports::AdmDemOptions o;
    o.demitidos = ui->tipo2->isChecked();
    o.inicio = ui->com1->date();
    o.fim = ui->com2->date();
    o.semJustaCausa = ui->mot1->isChecked();
    o.comJustaCausa = ui->mot2->isChecked();
    o.order = ui->ordem_filtro->order();
    o.range = ui->ordem_filtro->range();
    o.condensada = ui->opcoes->condensada();
    return o;
}

void Tfol_adm_dem::VisualizarClick()
{
    imprime(true);
}

void Tfol_adm_dem::ImprimirClick()
{
    imprime(false);
}

void Tfol_adm_dem::imprime(bool visualizar)
{
    // A shortcut acts without leaving the field being typed: its leaving
    // rules run first.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && !field->exitField())
        return;
    const reports::AdmDemOptions o = options();
    // A typed date that is not a real date ends the run without a message.
    if (!o.inicio.isValid() || !o.fim.isValid())
        return;
    // An end date before the start date warns and puts focus back on the end field.
    if (isReversed(o.inicio, o.fim)) {
        ctx_.prompter.warning(reversedRangeMessage(RangeKind::Date));
        ui->com2->setFocus();
        return;
    }
    if (!ui->ordem_filtro->checkRanges(ctx_.prompter))
        return;
    const QString path = reports::AdmDemListing::fileName(ctx_.session);
    // FormOutput gets both the listing writer and the report builder. The lambdas capture o and
    // path by reference, so they must run before imprime returns.
    report::FormOutput(ctx_, *ui->opcoes, this)
        .run(visualizar, {path,
                          [&](const report::FormOutput::Pages& pages, QString* error) {
                              return reports::AdmDemListing::write(ctx_.db, ctx_.session, ctx_.clock.today(), o, path,
                                                                   pages, error);
                          },
                          [&] {
                              // The report runs the same store selection, so the listing and the
                              // report hold the same rows.
                              auto qr = std::make_unique<Tqr_adm_dem>(ctx_.session, ctx_.clock.today(), o);
                              qr->select(ctx_.db);
                              return qr;
                          },
                          reports::readFailedMessage()});
}

}  // namespace rh

/*
 * Dialog that takes either a candidate number or a name, plus a card layout. It checks the input,
 * asks the database whether the selection finds anyone, then builds the card and hands it to the
 * report windows for preview or print. Each show resets it to search by number, with the number
 * zeroed and focused. The two radio handlers enable one field and clear the other, so only the
 * chosen criterion carries a value into imprime.
 */
#include "recruitment/record_card/fol_ficha.h"

#include "core/database.h"
#include "report/report_document.h"
#include "report/report_windows.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui_fol_ficha.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

namespace {

using field_setup::focusLater;

// An enabled field is white, a disabled one pale yellow.
void setActive(QWidget* field, bool on)
{
    field->setEnabled(on);
    field->setStyleSheet(on ? QStringLiteral("background-color: white;")
                            : QStringLiteral("background-color: #ffffe1;"));
}

}  // namespace

Tfol_ficha::Tfol_ficha(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_ficha>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40, true);
    // Without a company list the switch is never created, so companies_ stays null, which FormShow
    // checks before refreshing.
    if (ctx_.companies)
        companies_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    else
        ui->todas_as_empresas->setEnabled(false);
    // toggled fires both when the button loses its check and when it gains it, so the handler runs
    // only on gaining it.
    connect(ui->o1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            o1Click();
    });
    connect(ui->o2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            o2Click();
    });
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_ficha::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_ficha::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

Tfol_ficha::~Tfol_ficha() = default;

void Tfol_ficha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only a show requested by the program resets the form.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_ficha::FormShow()
{
    if (companies_)
        companies_->refresh();
    ui->o1->setChecked(true);
    // Called directly because setChecked does not emit toggled when o1 is already checked, which
    // would leave the fields in their last state.
    o1Click();
    ui->num->setValue(0);
    // Deferred to the event loop so the focus and selection are applied after the dialog has
    // finished showing.
    QTimer::singleShot(0, ui->num, [this] {
        ui->num->setFocus();
        ui->num->selectAll();
    });
}

void Tfol_ficha::o1Click()
{
    setActive(ui->num, true);
    setActive(ui->nom, false);
    ui->nom->clear();
}

void Tfol_ficha::o2Click()
{
    setActive(ui->num, false);
    setActive(ui->nom, true);
    ui->num->setValue(0);
}

void Tfol_ficha::VisualizarClick()
{
    imprime(true);
}

void Tfol_ficha::ImprimirClick()
{
    imprime(false);
}

void Tfol_ficha::imprime(bool visualizar)
{
    // A field being edited inside this dialog is left first, and a refusal from exitField stops
    // the whole print.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && isAncestorOf(field))
        if (!field->exitField())
            return;
    CardSelection s;
    s.porNome = ui->o2->isChecked();
    s.numero = ui->num->value();
    s.nome = ui->nom->text().trimmed();
    if (s.porNome && s.nome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Indique o nome do Candidato"));
        focusLater(ui->nom);
        return;
    }
    if (!s.porNome && s.numero == 0) {
        ctx_.prompter.warning(QStringLiteral("Indique o Numero de Identificação do Candidato"));
        focusLater(ui->num);
        return;
    }
    const CardLayout layout = ui->lay->currentIndex() == 0 ? CardLayout::Layout1 : CardLayout::Layout2;
    std::unique_ptr<report::ReportDocument> doc;
    try {
        if (!selectsCandidates(ctx_.db, s)) {
            ctx_.prompter.warning(candidateNotFoundMessage());
            focusLater(s.porNome ? static_cast<QWidget*>(ui->nom) : static_cast<QWidget*>(ui->num));
            return;
        }
        doc = buildRecordCard(ctx_.db, ctx_.session, s, layout);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    report::ReportWindows::of(ctx_).run(*doc, visualizar, this);
    // Only layout 1 clears the criteria afterwards; layout 2 keeps them.
    if (layout == CardLayout::Layout1) {
        ui->nom->clear();
        ui->num->setValue(0);
    }
}

}  // namespace rh

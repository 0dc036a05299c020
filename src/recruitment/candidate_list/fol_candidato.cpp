/*
 * Dialog of the candidate report. The constructor fills the filter combos with a final "every one"
 * entry, wires the buttons, the F2 look-ups and Enter-moves-focus. Each show the program makes
 * refreshes the company switch and puts focus on the job title code. filter() and order() read the
 * controls as they stand. imprime() either runs the banded report Tqr_candidatos through the
 * report windows or, for text printing, writes the listing file under a progress window and then
 * shows or prints it.
 */
#include "recruitment/candidate_list/fol_candidato.h"

#include "core/database.h"
#include "core/progress.h"
#include "core/text_field_rule.h"
#include "recruitment/candidate_list/candidate_listing.h"
#include "recruitment/candidate_list/qr_candidatos.h"
#include "recruitment/candidates/candidate_codes.h"
#include "recruitment/candidates/con_funcao.h"
#include "recruitment/indicators/con_indicador.h"
#include "report/listing_writer.h"
#include "report/report_windows.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui_fol_candidato.h"

#include <QApplication>
#include <QShortcut>
#include <QShowEvent>

namespace rh {

namespace {

using field_setup::focusLater;

using field_setup::chosenPosition;

}  // namespace

Tfol_candidato::Tfol_candidato(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_candidato>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40, true);
    field_setup::limit(ui->indic, 40, true);
    field_setup::fillCombo(ui->sexo, candidate_codes::sexos() + QStringList{QStringLiteral("<todos>")});
    field_setup::fillCombo(ui->esci, candidate_codes::estadosCivisFiltro() + QStringList{QStringLiteral("<todos>")});
    field_setup::fillCombo(ui->inst, candidate_codes::instrucoes() + QStringList{QStringLiteral("<todas>")});
    // The filters start at "every one" when the form is made and then keep
    // what the clerk leaves in them.
    ui->sexo->setCurrentIndex(ui->sexo->count() - 1);
    ui->esci->setCurrentIndex(ui->esci->count() - 1);
    ui->inst->setCurrentIndex(ui->inst->count() - 1);
    // Without a company list the all-companies switch stays disabled and no CompanySwitch is made.
    if (ctx_.companies)
        companies_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    else
        ui->todas_as_empresas->setEnabled(false);
    // The print controls come after the situations in the tab order.
    if (auto* tipo = ui->opcoes->findChild<QWidget*>(QStringLiteral("tipo_imp"))) {
        QWidget::setTabOrder(ui->todos, tipo);
        if (auto* cond = ui->opcoes->findChild<QWidget*>(QStringLiteral("impressao"))) {
            QWidget::setTabOrder(tipo, cond);
            QWidget::setTabOrder(cond, ui->Visualizar);
        }
    }
    connect(ui->fun1, &TTextEdit::exited, this, &Tfol_candidato::fun1Exit);
    connect(ui->consulta_funcao, &QPushButton::clicked, this, &Tfol_candidato::consulta_funcaoClick);
    connect(ui->consulta_indicador, &QPushButton::clicked, this, &Tfol_candidato::consulta_indicadorClick);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_candidato::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_candidato::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The look-up buttons take no focus; F2 opens the look-up of the field.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &Tfol_candidato::F2Press);
    EnterMovesFocus::install(this);
}

Tfol_candidato::~Tfol_candidato() = default;

void Tfol_candidato::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimized window,
    // so FormShow runs only when the program shows the dialog.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_candidato::FormShow()
{
    if (companies_)
        companies_->refresh();
    focusLater(ui->fun1);
}

CandidateFilter Tfol_candidato::filter() const
{
    CandidateFilter f;
    // The buttons map to situations "0" to "4". When none is checked, situacao stays empty and the
    // list has no situation filter.
    const QRadioButton* situations[] = {ui->sit0, ui->sit1, ui->sit2, ui->sit3, ui->sit4};
    for (int s = 0; s < 5; ++s)
        if (situations[s]->isChecked())
            f.situacao = QString::number(s);
    f.funcao = ui->fun1->text().trimmed();
    f.indicador = ui->indic->text().trimmed();
    f.sexo = candidate_codes::sexLetter(chosenPosition(ui->sexo));
    f.estadoCivil = chosenPosition(ui->esci);
    f.instrucao = chosenPosition(ui->inst);
    f.nome = ui->nom->text().trimmed();
    f.porPrimeiroNome = true;
    return f;
}

CandidateListOrder Tfol_candidato::order() const
{
    if (ui->o1->isChecked())
        return CandidateListOrder::Registro;
    if (ui->o2->isChecked())
        return CandidateListOrder::Nome;
    return CandidateListOrder::Identidade;
}

void Tfol_candidato::fun1Exit()
{
    // The code is only filled with zeros; a code without a job title lists
    // nobody.
    ui->fun1->setText(TextFieldRule::normalized(ui->fun1->text(), 3, 0));
}

void Tfol_candidato::consulta_funcaoClick()
{
    // operacao holds "C" while the job title look-up is open and is set to "Z" when it closes.
    ctx_.session.operacao = QStringLiteral("C");
    TT_con_funcao lookup(ctx_, this);
    lookup.exec();
    ctx_.session.operacao = QStringLiteral("Z");
    // Closing the look-up without a choice leaves the field unchanged.
    if (!lookup.chosen())
        return;
    ui->fun1->setText(lookup.chosen()->codigo);
    focusLater(ui->indic);
}

void Tfol_candidato::consulta_indicadorClick()
{
    ctx_.session.operacao = QStringLiteral("D");
    TT_con_indicador lookup(ctx_, this);
    lookup.exec();
    ctx_.session.operacao = QStringLiteral("Z");
    if (!lookup.chosen())
        return;
    ui->indic->setText(lookup.chosen()->nom);
    focusLater(ui->nom);
}

void Tfol_candidato::F2Press()
{
    QWidget* f = QApplication::focusWidget();
    // F2 acts only in the job title and indicator fields.
    if (f == ui->fun1)
        consulta_funcaoClick();
    else if (f == ui->indic)
        consulta_indicadorClick();
}

void Tfol_candidato::VisualizarClick()
{
    imprime(true);
}

void Tfol_candidato::ImprimirClick()
{
    imprime(false);
}

void Tfol_candidato::imprime(bool visualizar)
{
    // A shortcut acts without leaving the field being typed: its leaving
    // rules run first.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && isAncestorOf(field))
        if (!field->exitField())
            return;
    const CandidateFilter f = filter();
    const CandidateListOrder o = order();
    // Graphic printing: a DbError from the selection is shown, and the report is not run.
    if (!ui->opcoes->impressaoTexto()) {
        Tqr_candidatos qr(ctx_.session, ctx_.clock.today());
        try {
            qr.select(ctx_.db, f, o);
        } catch (const DbError& e) {
            ctx_.prompter.error(e.text());
            return;
        }
        report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress());
        return;
    }
    // The listing file name comes from the session, with prefix "RH" and extension "001".
    const QString path = report::ListingWriter::fileName(ctx_.session, QStringLiteral("RH"), QStringLiteral("001"));
    const auto progress = ctx_.prompter.progress(windowTitle());
    QString error;
    bool written = false;
    try {
        // The query is opened inside the try, so a DbError while opening it is reported like a
        // write failure. A Cancelled thrown while writing ends quietly, with no message and no
        // listing shown.
        written = writeCandidateListing(CandidateListStore(ctx_.db).stream(f, o), ctx_.session.nome_empresa.str(),
                                        ctx_.clock.today(), ui->opcoes->codigoControle(ctx_.session), path,
                                        ui->opcoes->pageCallback(progress.get()), &error);
    } catch (const DbError& e) {
        error = e.text();
    } catch (const Cancelled&) {
        return;
    }
    // The progress window closes before any error message or listing window opens.
    progress->close();
    if (!written) {
        ctx_.prompter.error(error);
        return;
    }
    report::ReportWindows::of(ctx_).listing(path, visualizar, this);
}

}  // namespace rh

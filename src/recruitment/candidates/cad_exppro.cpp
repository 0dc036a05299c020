/*
 * Detail form for one former job of a candidate. prepare takes the candidate and, optionally, the
 * list's current row. showRow copies that row into the widgets, insertRow builds an Experience
 * from the widgets for the store, and deleteRow removes by candidate number and the employer held
 * in row_.
 */
#include "recruitment/candidates/cad_exppro.h"

#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/field_setup.h"
#include "ui_cad_exppro.h"

namespace rh {

TT_cad_exppro::TT_cad_exppro(AppContext& ctx, QWidget* parent)
    : DetailSubForm(ctx, parent), ui(std::make_unique<Ui::TT_cad_exppro>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40);
    field_setup::limit(ui->log, 50);
    field_setup::limit(ui->tel, 15);
    field_setup::limit(ui->fun, 20);
    field_setup::limit(ui->ufu, 20);
    field_setup::limit(ui->mot, 20);
    field_setup::limit(ui->sin, 120);
    bindCommon(ui->numero, ui->des_can, ui->det, ui->Incluir, ui->Voltar, ui->nom);
}

TT_cad_exppro::~TT_cad_exppro() = default;

void TT_cad_exppro::prepare(int numero, const QString& nome, const std::optional<Experience>& row)
{
    prepareCandidate(numero, nome);
    // Without a row, row_ becomes a default Experience with empty texts and null dates.
    row_ = row.value_or(Experience{});
}

void TT_cad_exppro::clearFields()
{
    ui->nom->clear();
    ui->log->clear();
    ui->tel->clear();
    ui->adm->clear();
    ui->fun->clear();
    ui->dem->clear();
    ui->ufu->clear();
    ui->mot->clear();
    ui->sin->clear();
}

void TT_cad_exppro::showRow()
{
    // Widget names differ from the members: nom holds the employer (emp) and log the address
    // (end).
    ui->nom->setText(row_.emp);
    ui->log->setText(row_.end);
    ui->tel->setText(row_.tel);
    ui->adm->setDate(row_.adm);
    ui->fun->setText(row_.fun);
    ui->dem->setDate(row_.dem);
    ui->ufu->setText(row_.ufu);
    ui->mot->setText(row_.mot);
    ui->sin->setText(row_.sin);
}

bool TT_cad_exppro::insertRow(CandidateDetailStore& store, int numero)
{
    // The braces fill Experience in member order, so this list must follow the struct; swapping
    // two of its QString members would put texts in the wrong columns without a compile error.
    store.insert(numero, Experience{ui->nom->text(), ui->log->text(), ui->tel->text(), ui->adm->date(), ui->fun->text(), ui->dem->date(), ui->ufu->text(), ui->mot->text(), ui->sin->text()});
    return true;
}

void TT_cad_exppro::deleteRow(CandidateDetailStore& store, int numero)
{
    // The row is picked by the employer as read into row_ by prepare, not by the text now in nom.
    store.removeExperience(numero, row_.emp);
}

}  // namespace rh

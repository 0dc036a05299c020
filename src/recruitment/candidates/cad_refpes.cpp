/*
 * Detail form for a candidate's personal reference. prepare takes the candidate and, optionally,
 * the list's current row; showRow fills the four fields from it. insertRow stores a new
 * PersonalReference, and deleteRow removes by candidate number and the name held in row_.
 */
#include "recruitment/candidates/cad_refpes.h"

#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/field_setup.h"
#include "ui_cad_refpes.h"

namespace rh {

TT_cad_refpes::TT_cad_refpes(AppContext& ctx, QWidget* parent)
    : DetailSubForm(ctx, parent), ui(std::make_unique<Ui::TT_cad_refpes>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40);
    field_setup::limit(ui->log, 50);
    field_setup::limit(ui->ati, 20);
    field_setup::limit(ui->tel, 15);
    bindCommon(ui->numero, ui->des_can, ui->det, ui->Incluir, ui->Voltar, ui->nom);
}

TT_cad_refpes::~TT_cad_refpes() = default;

void TT_cad_refpes::prepare(int numero, const QString& nome, const std::optional<PersonalReference>& row)
{
    prepareCandidate(numero, nome);
    row_ = row.value_or(PersonalReference{});
}

void TT_cad_refpes::clearFields()
{
    ui->nom->clear();
    ui->log->clear();
    ui->ati->clear();
    ui->tel->clear();
}

void TT_cad_refpes::showRow()
{
    ui->nom->setText(row_.nom);
    // log holds the address (PersonalReference::end).
    ui->log->setText(row_.end);
    ui->ati->setText(row_.ati);
    ui->tel->setText(row_.tel);
}

bool TT_cad_refpes::insertRow(CandidateDetailStore& store, int numero)
{
    // Fills PersonalReference in member order (name, address, activity, telephone); its four
    // QString members would silently swap if reordered.
    store.insert(numero, PersonalReference{ui->nom->text(), ui->log->text(), ui->ati->text(), ui->tel->text()});
    return true;
}

void TT_cad_refpes::deleteRow(CandidateDetailStore& store, int numero)
{
    // The row to remove is picked by the name as read into row_ by prepare, not by the name now
    // typed.
    store.removePersonalReference(numero, row_.nom);
}

}  // namespace rh

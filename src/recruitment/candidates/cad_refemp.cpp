/*
 * Detail form for a candidate's reference in the company. prepare takes the candidate and,
 * optionally, the list's current row; showRow fills the name and job fields from it. insertRow
 * stores a new CompanyReference, and deleteRow removes by candidate number and the name held in
 * row_.
 */
#include "recruitment/candidates/cad_refemp.h"

#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/field_setup.h"
#include "ui_cad_refemp.h"

namespace rh {

TT_cad_refemp::TT_cad_refemp(AppContext& ctx, QWidget* parent)
    : DetailSubForm(ctx, parent), ui(std::make_unique<Ui::TT_cad_refemp>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40);
    field_setup::limit(ui->fun, 20);
    bindCommon(ui->numero, ui->des_can, ui->det, ui->Incluir, ui->Voltar, ui->nom);
}

TT_cad_refemp::~TT_cad_refemp() = default;

void TT_cad_refemp::prepare(int numero, const QString& nome, const std::optional<CompanyReference>& row)
{
    prepareCandidate(numero, nome);
    // Without a row, row_ is a default CompanyReference with an empty name and job.
    row_ = row.value_or(CompanyReference{});
}

void TT_cad_refemp::clearFields()
{
    ui->nom->clear();
    ui->fun->clear();
}

void TT_cad_refemp::showRow()
{
    ui->nom->setText(row_.nom);
    ui->fun->setText(row_.fun);
}

bool TT_cad_refemp::insertRow(CandidateDetailStore& store, int numero)
{
    // Braces follow CompanyReference's member order: name, then job.
    store.insert(numero, CompanyReference{ui->nom->text(), ui->fun->text()});
    return true;
}

void TT_cad_refemp::deleteRow(CandidateDetailStore& store, int numero)
{
    store.removeCompanyReference(numero, row_.nom);
}

}  // namespace rh

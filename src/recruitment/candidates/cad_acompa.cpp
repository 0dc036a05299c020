/*
 * Follow-up note sub-form of the candidate detail pages: it hands its widgets to the shared
 * DetailSubForm handling, shows the date and description of the row given to prepare, and inserts
 * or deletes a note through CandidateDetailStore.
 */
#include "recruitment/candidates/cad_acompa.h"

#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/field_setup.h"
#include "ui_cad_acompa.h"

namespace rh {

TT_cad_acompa::TT_cad_acompa(AppContext& ctx, QWidget* parent)
    : DetailSubForm(ctx, parent), ui(std::make_unique<Ui::TT_cad_acompa>())
{
    ui->setupUi(this);
    field_setup::limit(ui->des, 120);
    bindCommon(ui->numero, ui->des_can, ui->det, ui->Incluir, ui->Voltar, ui->dat);
}

TT_cad_acompa::~TT_cad_acompa() = default;

void TT_cad_acompa::prepare(int numero, const QString& nome, const std::optional<FollowUp>& row)
{
    prepareCandidate(numero, nome);
    // Without a row, row_ is reset to a default FollowUp, so no earlier row is left behind.
    row_ = row.value_or(FollowUp{});
}

void TT_cad_acompa::clearFields()
{
    ui->dat->clear();
    ui->des->clear();
}

void TT_cad_acompa::showRow()
{
    ui->dat->setDate(row_.dat);
    ui->des->setText(row_.des);
}

bool TT_cad_acompa::insertRow(CandidateDetailStore& store, int numero)
{
    // An empty date takes today's date from the context clock before the note is built.
    if (ui->dat->isEmptyDate())
        ui->dat->setDate(ctx_.clock.today());
    const FollowUp note{ui->dat->date(), ui->des->text()};
    // A note already stored for this candidate and date shows a warning and returns false without
    // writing.
    if (store.hasFollowUp(numero, note.dat)) {
        ctx_.prompter.warning(CandidateDetailStore::followUpExistsMessage());
        return false;
    }
    store.insert(numero, note);
    return true;
}

void TT_cad_acompa::deleteRow(CandidateDetailStore& store, int numero)
{
    // Deletes by the date of the row given to prepare, not by the date in the field.
    store.removeFollowUp(numero, row_.dat);
}

}  // namespace rh

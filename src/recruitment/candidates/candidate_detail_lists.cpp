/*
 * Keeps the four detail grids of the candidate registration form in step with the database for one
 * candidate number. open stores the number and reloads each list through CandidateDetailStore, and
 * each list's rows are kept beside its grid so that a grid row maps to a list entry. close forgets
 * the number, which turns later reloads, inclusions and removals into no-ops. Each detail form is
 * built on first request, and its listChanged signal reloads its own list, so a change made in the
 * form shows in the grid once it is emitted. include and remove set the session operation, prepare
 * the form and run it.
 */
#include "recruitment/candidates/candidate_detail_lists.h"

#include "core/database.h"
#include "recruitment/candidates/cad_acompa.h"
#include "recruitment/candidates/cad_exppro.h"
#include "recruitment/candidates/cad_refemp.h"
#include "recruitment/candidates/cad_refpes.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "ui/field_setup.h"
#include "ui/grid_setup.h"
#include "ui_cad_candidato.h"

namespace rh {

using field_setup::dateText;

// ctx_ and ui are held as references, so the context and the generated form must outlive this
// object.
CandidateDetailLists::CandidateDetailLists(AppContext& ctx, Ui::TCad_candidato& form, QWidget* owner)
    : QObject(owner), ctx_(ctx), ui(form), owner_(owner)
{
}

CandidateDetailLists::~CandidateDetailLists() = default;

// The lists are reloaded in the fixed order of the loop; a number of 0 or less leaves every grid
// as it was, because reopen then returns at once.
void CandidateDetailLists::open(int numero)
{
    numero_ = numero;
    for (Kind k : {Kind::RefEmpresa, Kind::RefPessoal, Kind::Experiencia, Kind::Acompanhamento})
        reopen(k);
}

void CandidateDetailLists::close()
{
    // Zero makes reopen, include and remove return at once until open is called again; detail
    // forms already built are kept.
    numero_ = 0;
    refemp_.clear();
    refpes_.clear();
    exppro_.clear();
    acompa_.clear();
    for (QTableWidget* g : {ui.grade_refemp, ui.grade_refpes, ui.grade_exppro, ui.grade_acompa})
        g->setRowCount(0);
}

void CandidateDetailLists::reopen(Kind kind)
{
    if (numero_ <= 0)
        return;
    CandidateDetailStore store(ctx_.db);
    QList<QStringList> rows;
    // Each list member is assigned only when its store call returns, so on a DbError the message
    // is shown and the list and its grid keep their previous rows, still matching each other.
    try {
        switch (kind) {
        case Kind::RefEmpresa:
            refemp_ = store.companyReferences(numero_);
            for (const CompanyReference& r : refemp_)
                rows << QStringList{r.nom, r.fun};
            grid_setup::fillGrid(ui.grade_refemp, rows);
            break;
        case Kind::RefPessoal:
            refpes_ = store.personalReferences(numero_);
            for (const PersonalReference& r : refpes_)
                rows << QStringList{r.nom, r.ati, r.end, r.tel};
            grid_setup::fillGrid(ui.grade_refpes, rows);
            break;
        case Kind::Experiencia:
            exppro_ = store.experiences(numero_);
            // Grid columns follow the screen rather than the table: employer, admission, function,
            // dismissal, then address, phone and the rest, with both dates shown through dateText.
            for (const Experience& e : exppro_)
                rows << QStringList{e.emp, dateText(e.adm), e.fun, dateText(e.dem), e.end, e.tel, e.ufu, e.mot, e.sin};
            grid_setup::fillGrid(ui.grade_exppro, rows);
            break;
        case Kind::Acompanhamento:
            acompa_ = store.followUps(numero_);
            for (const FollowUp& f : acompa_)
                rows << QStringList{dateText(f.dat), f.des};
            grid_setup::fillGrid(ui.grade_acompa, rows);
            break;
        }
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

TT_cad_refemp& CandidateDetailLists::refemp()
{
    // The form is built once and reused, and listChanged is connected only at creation, so each
    // signal causes one reload. The connection's context is this, so it ends when this object is
    // destroyed.
    if (!refempForm_) {
        refempForm_ = new TT_cad_refemp(ctx_, owner_);
        connect(refempForm_, &DetailSubForm::listChanged, this, [this] { reopen(Kind::RefEmpresa); });
    }
    return *refempForm_;
}

TT_cad_refpes& CandidateDetailLists::refpes()
{
    if (!refpesForm_) {
        refpesForm_ = new TT_cad_refpes(ctx_, owner_);
        connect(refpesForm_, &DetailSubForm::listChanged, this, [this] { reopen(Kind::RefPessoal); });
    }
    return *refpesForm_;
}

TT_cad_exppro& CandidateDetailLists::exppro()
{
    if (!expproForm_) {
        expproForm_ = new TT_cad_exppro(ctx_, owner_);
        connect(expproForm_, &DetailSubForm::listChanged, this, [this] { reopen(Kind::Experiencia); });
    }
    return *expproForm_;
}

TT_cad_acompa& CandidateDetailLists::acompa()
{
    if (!acompaForm_) {
        acompaForm_ = new TT_cad_acompa(ctx_, owner_);
        connect(acompaForm_, &DetailSubForm::listChanged, this, [this] { reopen(Kind::Acompanhamento); });
    }
    return *acompaForm_;
}

void CandidateDetailLists::run(DetailSubForm& form)
{
    // Blocks until the form closes; any reload comes through listChanged, not from here.
    form.exec();
}

void CandidateDetailLists::include(Kind kind, const QString& nome)
{
    if (numero_ <= 0)
        return;
    // The operation is stored in the session before prepare and run, so the form opened below
    // finds "I" there.
    ctx_.session.operacao = QStringLiteral("I");
    switch (kind) {
    case Kind::RefEmpresa:
        refemp().prepare(numero_, nome);
        run(refemp());
        break;
    case Kind::RefPessoal:
        refpes().prepare(numero_, nome);
        run(refpes());
        break;
    case Kind::Experiencia:
        exppro().prepare(numero_, nome);
        run(exppro());
        break;
    case Kind::Acompanhamento:
        acompa().prepare(numero_, nome);
        run(acompa());
        break;
    }
}

void CandidateDetailLists::remove(Kind kind, const QString& nome)
{
    if (numero_ <= 0)
        return;
    // The grid's current row is accepted only when it also indexes the cached list, which reopen
    // fills together with the grid; otherwise the result is -1. Example: with 3 cached rows, a
    // current row of 3 or no selection (-1) gives -1, and the removal stops.
    auto current = [](QTableWidget* g, qsizetype size) {
        const int row = g->currentRow();
        return row >= 0 && row < size ? row : -1;
    };
    int row = -1;
    switch (kind) {
    case Kind::RefEmpresa:
        if ((row = current(ui.grade_refemp, refemp_.size())) < 0)
            return;
        // This is set only after a valid row is found, so with no selection the session operation
        // is left untouched.
        ctx_.session.operacao = QStringLiteral("E");
        refemp().prepare(numero_, nome, refemp_.at(row));
        run(refemp());
        break;
    case Kind::RefPessoal:
        if ((row = current(ui.grade_refpes, refpes_.size())) < 0)
            return;
        ctx_.session.operacao = QStringLiteral("E");
        refpes().prepare(numero_, nome, refpes_.at(row));
        run(refpes());
        break;
    case Kind::Experiencia:
        if ((row = current(ui.grade_exppro, exppro_.size())) < 0)
            return;
        ctx_.session.operacao = QStringLiteral("E");
        exppro().prepare(numero_, nome, exppro_.at(row));
        run(exppro());
        break;
    case Kind::Acompanhamento:
        if ((row = current(ui.grade_acompa, acompa_.size())) < 0)
            return;
        ctx_.session.operacao = QStringLiteral("E");
        acompa().prepare(numero_, nome, acompa_.at(row));
        run(acompa());
        break;
    }
}

}  // namespace rh

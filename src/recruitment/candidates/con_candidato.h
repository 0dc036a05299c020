#pragma once
#include "core/app_context.h"
#include "recruitment/candidates/candidate_query_store.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class TT_con_candidato; }

namespace rh {

class CandidateQueryModel;
class TCad_candidato;
class TT_agendamento;

// "Consulta de Candidatos": finds candidates of the register by a
// combination of filters and hands the chosen one to the form that opened
// it. Long-lived: the situation and the name-search toggle keep their last
// state from one opening to the next.
//
// Three callers open it and wait for it; the caller is fixed when it opens,
// so the job-title and indicator lookups it opens on its way do not change
// whom it serves:
// - the registration form ("Consulta Candidatos", `operacao` "A"):
//   openFor(TCad_candidato&);
// - the scheduling form (same button, `operacao` "B"):
//   openFor(TT_agendamento&);
// - the main menu (`operacao` "Z"): openFromMenu(), where the chosen
//   candidate is shown in the registration form in view mode while the
//   query waits and keeps its results.
class TT_con_candidato : public QDialog {
    Q_OBJECT
public:
    enum class Caller { Registration, Scheduling, Menu };

    explicit TT_con_candidato(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_con_candidato() override;

    int openFor(TCad_candidato& registration);
    int openFor(TT_agendamento& scheduling);
    // `registration` gives the long-lived registration form when a
    // candidate is chosen (it may create it on first use).
    int openFromMenu(std::function<TCad_candidato&()> registration);

    Caller caller() const { return caller_; }
    // The filters as the form holds them now.
    CandidateFilter filter() const;
    CandidateQueryModel& model() { return *model_; }

    // Handlers, named after their component and event.
    void FormShow();
    void fun1Exit();
    void consulta_funcaoClick();
    void consulta_indicadorClick();
    void SelecionarClick();
    void OkClick();
    void gradeDblClick();
    void RetornaClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    int open(Caller caller);
    bool checkJobTitle();
    void F2Press();

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_con_candidato> ui;
    CandidateQueryModel* model_ = nullptr;
    Caller caller_ = Caller::Menu;
    TCad_candidato* registration_ = nullptr;
    TT_agendamento* scheduling_ = nullptr;
    std::function<TCad_candidato&()> menuRegistration_;
};

}  // namespace rh

#pragma once
#include "core/app_context.h"
#include "recruitment/scheduling/appointment_store.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui { class TT_agendamento; }

namespace rh {

class TT_con_candidato;

// "Agendamento para Teste/Entrevista": books and cancels the test and
// interview appointments of candidates and lists the appointments of a
// day. Created from the menu for one modal run.
//
// The action button `Incluir` is disabled and captioned "&Gravar" until a
// known candidate, a date and a time are given; it then offers "&Incluir"
// (no such appointment yet) or "&Excluir" (the appointment exists) for one
// action, after which the candidate fields are reset.
class TT_agendamento : public QDialog {
    Q_OBJECT
public:
    // `query`: the program's long-lived candidate query; without one the
    // form creates its own on first use.
    explicit TT_agendamento(AppContext& ctx, QWidget* parent = nullptr, TT_con_candidato* query = nullptr);
    ~TT_agendamento() override;

    // The candidate query's hand-over: `num` and `nom` take the chosen
    // candidate and the candidate lookup runs.
    void takeCandidate(int numero, const QString& nome);

    // The appointments the day list shows; empty while it is closed.
    const QList<Appointment>& dayList() const { return rows_; }
    bool dayListOpen() const { return listOpen_; }

    // Handlers, named after their component and event.
    void FormShow();
    void datExit();
    void horExit();
    void numExit();
    void consulta_candidatoClick();
    void IncluirClick();
    void gradeDblClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refreshDayList();
    // The candidate lookup: his name, then what the button offers for the
    // date and time typed; `focusButton` moves on to the button.
    void lookUpCandidate(bool focusButton);
    void setAction(const QString& caption, bool enabled);
    bool commitFocusedField();

    AppContext& ctx_;
    std::unique_ptr<Ui::TT_agendamento> ui;
    TT_con_candidato* query_;
    std::unique_ptr<TT_con_candidato> ownQuery_;
    QList<Appointment> rows_;
    bool listOpen_ = false;
};

}  // namespace rh

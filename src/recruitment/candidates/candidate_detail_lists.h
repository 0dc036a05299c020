#pragma once
#include "core/app_context.h"
#include "recruitment/candidates/candidate.h"

#include <QList>
#include <QObject>

class QWidget;
namespace Ui { class TCad_candidato; }

namespace rh {

class DetailSubForm;
class TT_cad_acompa;
class TT_cad_exppro;
class TT_cad_refemp;
class TT_cad_refpes;

// The four detail lists of the registration form (references in the
// company, personal references, former jobs, follow-up notes) and the
// detail forms that add and remove their rows. The forms are created on
// first use and kept; each is opened modally over the registration form.
class CandidateDetailLists : public QObject {
    Q_OBJECT
public:
    enum class Kind { RefEmpresa, RefPessoal, Experiencia, Acompanhamento };

    CandidateDetailLists(AppContext& ctx, Ui::TCad_candidato& ui, QWidget* owner);
    ~CandidateDetailLists() override;

    // Reads the four lists of the candidate into their grids.
    void open(int numero);
    // Empties the grids; the candidate is forgotten.
    void close();

    // "Incluir" of a page: `operacao` "I", the form opens for new rows.
    void include(Kind kind, const QString& nome);
    // "Excluir" of a page or a double-click: `operacao` "E", the form
    // opens on the current row of the list, when there is one.
    void remove(Kind kind, const QString& nome);

    TT_cad_refemp& refemp();
    TT_cad_refpes& refpes();
    TT_cad_exppro& exppro();
    TT_cad_acompa& acompa();

private:
    void reopen(Kind kind);
    void run(DetailSubForm& form);

    AppContext& ctx_;
    Ui::TCad_candidato& ui;
    QWidget* owner_;
    int numero_ = 0;
    QList<CompanyReference> refemp_;
    QList<PersonalReference> refpes_;
    QList<Experience> exppro_;
    QList<FollowUp> acompa_;
    TT_cad_refemp* refempForm_ = nullptr;
    TT_cad_refpes* refpesForm_ = nullptr;
    TT_cad_exppro* expproForm_ = nullptr;
    TT_cad_acompa* acompaForm_ = nullptr;
};

}  // namespace rh

#pragma once
#include "core/app_context.h"
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/candidate_alteration.h"
#include "ui/read_only_lock.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <memory>

namespace Ui { class TCad_candidato; }

namespace rh {

class CandidateDetailLists;
class CompanySwitch;
class ImageSource;

// "Cadastro de Candidatos": records a job candidate, recalls him by his
// key (number or identity card, by `acesso_candidato`), changes or deletes
// him, keeps his photo and history and opens the detail forms. Long-lived
// and modeless from the menu; the candidate query opens it modally in view
// mode.
class TCad_candidato : public QDialog {
    Q_OBJECT
public:
    explicit TCad_candidato(AppContext& ctx, QWidget* parent = nullptr);
    ~TCad_candidato() override;

    // The candidate query's hand-over (caller "A"): the key fields take
    // the chosen row, the recall runs and the focus goes to `nom`.
    void showCandidate(int numero, const QString& cedula);
    // The candidate query's view (caller "Z"): shows the candidate modally,
    // every page read-only and only "&Sair"; closing clears the form.
    int viewCandidate(int numero, const QString& cedula);
    bool inViewMode() const { return viewMode_; }

    // "Consulta Candidatos" opens the candidate query through this (with
    // `operacao` = "A"); without it the button stays disabled.
    void setCandidateQuery(std::function<void(TCad_candidato&)> query);
    // Where scanned photos come from (the platform's SANE or TWAIN source
    // unless replaced).
    void setImageSource(std::unique_ptr<ImageSource> source);
    // The photo file dialog; returns the chosen file or an empty text.
    void setPhotoFileChooser(std::function<QString(QWidget*)> chooser);

    // The detail lists and their forms.
    CandidateDetailLists& details() { return *lists_; }

    // Handlers, named after their component and event.
    void FormShow();
    void numeroExit();
    void cedulaExit();
    void doc7Exit();
    void funExit();
    void consulta_funcaoClick();
    void consulta_indicadorClick();
    void BitBtn2Click();
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void LimparClick();
    void OkClick();
    void fotoDblClick();
    void busca_fotoClick();
    void scannerClick();
    void rest1Click();
    void rest2Click();
    void re_iClick();
    void re_eClick();
    void rp_iClick();
    void rp_eClick();
    void ex_iClick();
    void ex_eClick();
    void ac_iClick();
    void ac_eClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Index of the page of `paginas` holding the widget, or -1.
    int pageOf(const QWidget* w) const;
    bool identityMode() const;
    QWidget* keyField() const;
    void applyKeyMode();
    void setFlags(bool incluir, bool excluir, bool alterar);
    void closeLists();
    void openLists();
    void recall();
    void showFound(const Candidate& found);
    bool findCandidate(std::optional<Candidate>& found);
    bool lookUpJobTitle();
    QList<HistoryLine> loadHistory(int numero);
    std::optional<HistoryText> historyToSave() const;
    QByteArray loadPhoto(int numero);
    bool checkRequired();
    bool commitFocusedField();
    void showIncluded(int numero);
    void setReadOnlyView(bool on);
    void F2Press();

    AppContext& ctx_;
    std::unique_ptr<Ui::TCad_candidato> ui;
    std::unique_ptr<CompanySwitch> companySwitch_;
    std::unique_ptr<ImageSource> imageSource_;
    std::function<QString(QWidget*)> photoChooser_;
    std::function<void(TCad_candidato&)> candidateQuery_;

    CandidateDetailLists* lists_ = nullptr;
    // The stored candidate shown, as read: an alteration writes only over
    // him, or asks (another clerk may have saved since).
    std::optional<CandidateAsRead> asRead_;

    bool viewMode_ = false;
    bool switchingPage_ = false;
    int viewNumero_ = 0;
    QString viewCedula_;
    ReadOnlyLock viewLock_;
};

}  // namespace rh

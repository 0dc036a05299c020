#pragma once
#include "core/app_context.h"
#include "reports/configurable/employee_listing.h"
#include "reports/configurable/expression.h"
#include "reports/configurable/report_model.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Tfol_funcionario;
}

class QListWidgetItem;
class QShortcut;

namespace rh {

class CompanySwitch;

// "Emissão do Cadastro de Funcionários": the clerk composes a listing of
// the employee file (attributes, captions, a conditional expression and the
// layout), keeps it as a numbered model and runs it as a text listing or a
// banded report with its summary. Pages "Principal", "Estrutura" and
// "Critérios"; created from the menu for one modal run.
class Tfol_funcionario : public QDialog {
    Q_OBJECT
public:
    // The name prompt of a new model: the answer, or nothing when cancelled.
    using NamePrompt = std::function<std::optional<QString>(const QString& offered)>;

    explicit Tfol_funcionario(AppContext& ctx, QWidget* parent = nullptr);
    ~Tfol_funcionario() override;

    void setNamePrompt(NamePrompt prompt) { namePrompt_ = std::move(prompt); }

    // The run's request from the form's current state (after grouping the
    // alternatives of the expression).
    configurable::ListingRequest request();
    const configurable::Expression& expression() const { return expr_; }
    QStringList attributeLines() const;
    QString regua1() const;

    // Handlers, named after their component and event.
    void FormActivate();
    void campos_totalClickCheck(QListWidgetItem* item);
    void voltarClick();
    void avancarClick();
    void campos_selecionadosDblClick();
    void SpeedButton1Click();
    void crit1Change();
    void bot_criteriosClick();
    void crit100Click();
    void agruparClick();
    void crit100DblClick();
    void m1Click();
    void m1Change();
    void crit100Delete();
    void crit100Menu(const QPoint& pos);
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void resClick();
    void ordemClick();
    void VisualizarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCatalogue();
    void loadConditions();
    // Fills "Modelos" and shows the model `keep` when the list has it, else
    // the first one.
    void loadModels(int keep = -1);
    void recall(int number);
    void clearExpression();
    void showExpression();
    void rebuildRuler();
    void setTela2(bool shown);
    configurable::ReportModel composition(int number) const;
    // The model on screen: the one the buttons act on (-1 none).
    int selectedModel() const { return shownModel_; }
    void imprime(bool visualizar);

    AppContext& ctx_;
    std::unique_ptr<Ui::Tfol_funcionario> ui;
    std::unique_ptr<CompanySwitch> companySwitch_;
    configurable::Expression expr_;
    QList<configurable::ModelEntry> models_;
    QAction* agrupar_ = nullptr;
    QShortcut* incluirAtalho_ = nullptr;
    bool primeira_ = true;
    bool loading_ = false;
    // A stored number of the recalled model outside its column: runs stop with it.
    QString storedFault_;
    int tela2Row_ = -1;
    // The model last recalled; "Modelos" keeps its item current.
    int shownModel_ = -1;
    // A press on the item already shown: its click recalls the model again.
    bool pressOnShown_ = false;
    NamePrompt namePrompt_;
};

}  // namespace rh

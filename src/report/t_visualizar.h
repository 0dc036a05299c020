#pragma once
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TT_Visualizar;
}

namespace rh {

class Prompter;
class SavedFileKeys;
struct Session;
struct AppContext;

// The viewer of plain-text listings ("Visualização de Relatório"): the
// file named in `arquivo` shown read-only in `Visual` (monospaced, no
// wrap), the zoom buttons `menos` and `mais` (2 to 24 points), "&Imprimir"
// (the file to the printer, then closes) and "&Fechar"; Ctrl+O and
// Ctrl+Shift+O open the file or its folder in the desktop's programs.
// Long-lived: the program keeps one and shows it modally for each listing.
class TT_Visualizar : public QDialog {
    Q_OBJECT
public:
    TT_Visualizar(const Session& session, Prompter& prompter, QWidget* parent = nullptr);
    TT_Visualizar(AppContext& ctx, QWidget* parent = nullptr);
    ~TT_Visualizar() override;

    // Names the file in `arquivo` and shows the viewer modally.
    int visualizar(const QString& path);
    double tamanhoLetra() const;

    static constexpr int kMenorLetra = 2;
    static constexpr int kMaiorLetra = 24;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void menosClick();
    void maisClick();
    void ImprimirClick();
    void setTamanho(int points);

    std::unique_ptr<Ui::TT_Visualizar> ui;
    const Session& session_;
    Prompter& prompter_;
    SavedFileKeys* keys_ = nullptr;
    // "&Imprimir": the report output's listing print (with the context), or
    // imprime_arquivo to the session's printer.
    std::function<bool(const QString&)> print_;
};

}  // namespace rh

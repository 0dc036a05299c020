#pragma once
#include "report/report_document.h"

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class PrintOptions;
}

namespace rh {
class Progress;
struct Session;
}

namespace rh::report {

// The print controls shared by the report forms: `tipo_imp` ("Impressão
// Gráfica" / "Impressão Texto"), `impressao` ("Impressão Condensada",
// checked), `consolidar` ("Consolidar Empresas", disabled) and the page
// counter `pagi` ("Imprimindo Página:"). In Designer, promote a QWidget
// to rh::report::PrintOptions (header report/print_options.h).
class PrintOptions : public QWidget {
    Q_OBJECT
public:
    explicit PrintOptions(QWidget* parent = nullptr);
    ~PrintOptions() override;

    bool impressaoTexto() const;
    bool condensada() const;
    // `codigo_condensado` when "Impressão Condensada" is checked, otherwise
    // `codigo_normal`.
    QByteArray codigoControle(const Session& session) const;
    // Shows the page being written and repaints at once.
    void mostrarPagina(int page);
    // The same for a listing being written, counted in the run's progress
    // window too: when the clerk chose "Cancelar" there, it throws
    // Cancelled (the listing writers then leave the previous file).
    std::function<void(int)> pageCallback(Progress* progress = nullptr);
    // The same for the banded reports: `pagi` follows the pages as they
    // are laid out (ReportOutput::run's progress).
    RenderProgress pageProgress();
    // Forms whose report is always the graphic one show the text options
    // disabled.
    void setOpcoesTextoHabilitadas(bool on);

private:
    std::unique_ptr<Ui::PrintOptions> ui;
};

}  // namespace rh::report

/*
 * Wraps the form's print controls. It reads whether text printing and condensed printing were
 * chosen, picks the session's matching control code, and builds page callbacks that write the
 * current page into `pagi`. The listing callback also checks the run's progress; the banded one
 * always answers true, so it never stops the layout.
 */
#include "report/print_options.h"

#include "core/progress.h"
#include "core/session.h"
#include "report/report_runner.h"
#include "ui_print_options.h"

namespace rh::report {

PrintOptions::PrintOptions(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PrintOptions>())
{
    ui->setupUi(this);
}

PrintOptions::~PrintOptions() = default;

bool PrintOptions::impressaoTexto() const
{
    // Index 1 is the text print; index 0 is the graphic print, which
    // setOpcoesTextoHabilitadas(false) puts back.
    return ui->tipo_imp->currentIndex() == 1;
}

bool PrintOptions::condensada() const
{
    return ui->impressao->isChecked();
}

QByteArray PrintOptions::codigoControle(const Session& session) const
{
    return condensada() ? session.codigo_condensado.bytes() : session.codigo_normal.bytes();
}

void PrintOptions::mostrarPagina(int page)
{
    ui->pagi->setText(QString::number(page));
    ui->pagi->repaint();
}

std::function<void(int)> PrintOptions::pageCallback(Progress* progress)
{
    return [this, progress](int page) {
        mostrarPagina(page);
        if (progress)
            progress->check(OutputPhase::listing(), page);
    };
}

RenderProgress PrintOptions::pageProgress()
{
    return [this](int page) {
        mostrarPagina(page);
        return true;
    };
}

void PrintOptions::setOpcoesTextoHabilitadas(bool on)
{
    ui->tipo_imp->setEnabled(on);
    ui->impressao->setEnabled(on);
    if (!on)
        ui->tipo_imp->setCurrentIndex(0);
}

}  // namespace rh::report

/*
 * A dialog that collects the checked job title groups and the uniform category, tints the category
 * list with that category's colour, and builds a Tqr_medidas1 report that is previewed or printed.
 * Both buttons go through executa, which reads the counts under one progress window and then hands
 * the same window to the report output. A database error closes the progress window and is shown,
 * while a cancel ends without a message.
 */
#include "employees/uniforms/fol_medidas.h"

#include "core/database.h"
#include "core/progress.h"
#include "employees/uniforms/qr_medidas1.h"
#include "report/report_output.h"
#include "ui/enter_moves_focus.h"
#include "ui_fol_medidas.h"

#include <QApplication>
#include <QCheckBox>

namespace rh {

Tfol_medidas::Tfol_medidas(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::Tfol_medidas>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // Row 5 is "<todas as categorias>", so the dialog opens with no category filter.
    ui->cor->setCurrentRow(5);
    ui->cor->setAutoFillBackground(true);
    connect(ui->cor, &QListWidget::currentRowChanged, this, &Tfol_medidas::corClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_medidas::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_medidas::ImprimirClick);
    EnterMovesFocus::install(this);
    // Called by hand because the row was set before the signal was connected, so the list would
    // otherwise keep its default face.
    corClick();
    ui->grupo0->setFocus();
}

Tfol_medidas::~Tfol_medidas() = default;

QList<int> Tfol_medidas::grupos() const
{
    QList<int> out;
    const QCheckBox* boxes[] = {ui->grupo0, ui->grupo1, ui->grupo2, ui->grupo3, ui->grupo4};
    // Box index g is the F_GR value handed to the query; with no box checked the list is empty,
    // which UniformStore reads as every group.
    for (int g = 0; g < 5; ++g)
        if (boxes[g]->isChecked())
            out << g;
    return out;
}

int Tfol_medidas::categoria() const
{
    const int row = ui->cor->currentRow();
    // No current row (-1) falls back to 5, all categories.
    return row < 0 ? 5 : row;
}

// The list takes the chosen category's colour (the button face for none
// and for all categories).
void Tfol_medidas::corClick()
{
    const int c = categoria();
    // Categories 1 to 4 take the report's colour, while 0 and 5 use the button colour. Green (3)
    // and grey (4) get white text, so c = 3 gives a green list with white letters.
    const QColor colour = c >= 1 && c <= 4 ? Tqr_medidas1::categoryColour(c)
                                           : QApplication::palette().color(QPalette::Button);
    ui->cor->setStyleSheet(QStringLiteral("QListWidget#cor { background-color: %1; color: %2; }")
                               .arg(colour.name(), c >= 3 && c <= 4 ? QStringLiteral("white") : QStringLiteral("black")));
}

void Tfol_medidas::VisualizarClick()
{
    executa(true);
}

void Tfol_medidas::ImprimirClick()
{
    executa(false);
}

bool Tfol_medidas::executa(bool visualizar)
{
    Tqr_medidas1 qr(ctx_.session, ctx_.clock.today(), categoria());
    // One progress window with "Cancelar" from the first count to the page.
    const auto progress = ctx_.prompter.progress(windowTitle());
    try {
        qr.select(ctx_.db, ctx_.session.empresa.str(), grupos(), progress.get());
    } catch (const DbError& e) {
        progress->close();
        ctx_.prompter.error(e.text());
        return false;
    } catch (const Cancelled&) {
        // A cancel by the clerk ends the run without any message.
        return false;
    }
    // The same progress window is passed on to the report output, and its run result is returned
    // as is.
    return report::ReportOutput::of(ctx_).run(qr, visualizar, this, {}, progress.get());
}

}  // namespace rh

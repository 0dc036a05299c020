/*
 * Serves as the indicator lookup. Each letter tab reloads name, title and party from
 * IndicatorStore; Ok, activating a grid row, or Retorna closes the dialog, leaving chosen_ holding
 * an indicator or nothing for the caller.
 */
#include "recruitment/con_indicador.h"

#include "core/database.h"
#include "recruitment/field_setup.h"
#include "ui_con_indicador.h"

#include <QShowEvent>

namespace rh {

TT_con_indicador::TT_con_indicador(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_indicador>())
{
    ui->setupUi(this);
    field_setup::setupGrid(ui->grade, {QStringLiteral("NOME"), QStringLiteral("FUNÇÃO"), QStringLiteral("PART")});
    ui->grade->setColumnWidth(0, 300);
    ui->grade->setColumnWidth(1, 140);
    connect(ui->abas, &TLetterTabs::letterChosen, this, &TT_con_indicador::abasChange);
    connect(ui->grade, &QTableWidget::activated, this, &TT_con_indicador::OkClick);
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_indicador::OkClick);
    connect(ui->Retorna, &QPushButton::clicked, this, &TT_con_indicador::RetornaClick);
}

TT_con_indicador::~TT_con_indicador() = default;

void TT_con_indicador::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only a show the program asks for resets and reloads; a spontaneous one keeps the grid.
    if (!e->spontaneous())
        FormShow();
}

void TT_con_indicador::FormShow()
{
    // Cleared at each opening so an earlier choice cannot leak into this run.
    chosen_.reset();
    abasChange(ui->abas->letter());
    ui->grade->setFocus();
}

void TT_con_indicador::abasChange(const QString& letter)
{
    try {
        rows_ = IndicatorStore(ctx_.db).listFrom(letter);
    } catch (const DbError& e) {
        // A failed read empties the list, so Ok ends up disabled and nothing stale can be chosen.
        rows_.clear();
        ctx_.prompter.error(e.text());
    }
    QList<QStringList> cells;
    for (const Indicator& i : rows_)
        cells << QStringList{i.nom, i.fun, i.par};
    field_setup::fillGrid(ui->grade, cells);
    ui->Ok->setEnabled(!rows_.isEmpty());
}

void TT_con_indicador::OkClick()
{
    const int row = ui->grade->currentRow();
    // rows_ and the grid share their order, so a valid grid row indexes the matching indicator.
    if (!ui->Ok->isEnabled() || row < 0 || row >= rows_.size())
        return;
    chosen_ = rows_.at(row);
    // Emptying the grid before closing makes the next opening load afresh.
    ui->grade->setRowCount(0);
    accept();
}

void TT_con_indicador::RetornaClick()
{
    chosen_.reset();
    ui->grade->setRowCount(0);
    reject();
}

}  // namespace rh

/*
 * Shows the occurrence codes, descriptions and abbreviations in a read-only grid, read once at
 * construction, and returns the code of the current row on Ok. A read failure shows the error and
 * leaves the grid empty with Ok disabled. A choice is stored only while the session's operacao is
 * "B", which Tfre_freoco sets before opening this dialog.
 */
#include "reports/attendance/con_ocorr.h"

#include "core/database.h"
#include "reports/attendance/freoco_store.h"
#include "reports/common/listing_output.h"
#include "ui/grid_setup.h"
#include "ui_con_ocorr.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace rh {

TT_con_ocorr::TT_con_ocorr(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_ocorr>())
{
    ui->setupUi(this);
    ui->grade->setColumnCount(3);
    ui->grade->setHorizontalHeaderLabels({QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("ABREV")});
    ui->grade->verticalHeader()->setVisible(false);
    ui->grade->verticalHeader()->setDefaultSectionSize(22);
    // Only the description column stretches; the code and abbreviation columns keep 60 pixels.
    ui->grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ui->grade->setColumnWidth(0, 60);
    ui->grade->setColumnWidth(2, 60);
    QList<reports::Occurrence> list;
    try {
        list = reports::FreocoStore(ctx_.db).occurrences();
    } catch (const DbError&) {
        ctx_.prompter.error(reports::readFailedMessage());
    }
    ui->grade->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const reports::Occurrence& o = list.at(r);
        ui->grade->setItem(r, 0, new QTableWidgetItem(o.codigo));
        ui->grade->setItem(r, 1, new QTableWidgetItem(o.descricao));
        ui->grade->setItem(r, 2, new QTableWidgetItem(o.abreviatura));
    }
    ui->Ok->setEnabled(!list.isEmpty());
    if (!list.isEmpty())
        ui->grade->setCurrentCell(0, 0);
    ui->grade->setFocus();
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_ocorr::OkClick);
    // Enter and double click reach OkClick through the grid keys, so they pass the same checks as
    // the button.
    grid_setup::setupKeys(ui->grade, [this](int) { OkClick(); });
    connect(ui->Retorna, &QPushButton::clicked, this, &QDialog::reject);
}

TT_con_ocorr::~TT_con_ocorr() = default;

void TT_con_ocorr::OkClick()
{
    const int row = ui->grade->currentRow();
    // Without a current row, or outside operacao "B", nothing is chosen and the dialog stays open.
    if (row < 0 || ctx_.session.operacao != QStringLiteral("B"))
        return;
    chosen_ = ui->grade->item(row, 0)->text();
    accept();
}

}  // namespace rh

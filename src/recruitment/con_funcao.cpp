/*
 * Serves as the job-title lookup. Each letter tab reloads the grid from JobTitleStore for the
 * candidate company; Ok, activating a grid row, or Retorna closes the dialog, leaving chosen_ set
 * or empty for the caller.
 */
#include "recruitment/con_funcao.h"

#include "core/database.h"
#include "recruitment/candidate.h"
#include "recruitment/field_setup.h"
#include "ui_con_funcao.h"

#include <QHeaderView>
#include <QShowEvent>

namespace rh {

TT_con_funcao::TT_con_funcao(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_funcao>())
{
    ui->setupUi(this);
    field_setup::setupGrid(ui->grade, {QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")});
    ui->grade->setColumnWidth(0, 80);
    connect(ui->abas, &TLetterTabs::letterChosen, this, &TT_con_funcao::abasChange);
    connect(ui->grade, &QTableWidget::activated, this, &TT_con_funcao::OkClick);
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_funcao::OkClick);
    connect(ui->Retorna, &QPushButton::clicked, this, &TT_con_funcao::RetornaClick);
}

TT_con_funcao::~TT_con_funcao() = default;

void TT_con_funcao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show keeps the grid as it was instead of reloading it.
    if (!e->spontaneous())
        FormShow();
}

void TT_con_funcao::FormShow()
{
    // Reset first, so a reopened dialog never returns the previous choice.
    chosen_.reset();
    abasChange(ui->abas->letter());
    ui->grade->setFocus();
}

void TT_con_funcao::abasChange(const QString& letter)
{
    try {
        rows_ = JobTitleStore(ctx_.db).listFrom(QString::fromLatin1(kCandidateCompany), letter);
    } catch (const DbError& e) {
        rows_.clear();
        ctx_.prompter.error(e.text());
    }
    QList<QStringList> cells;
    for (const JobTitle& t : rows_)
        cells << QStringList{t.codigo, t.descricao};
    field_setup::fillGrid(ui->grade, cells);
    ui->Ok->setEnabled(!rows_.isEmpty());
}

void TT_con_funcao::OkClick()
{
    const int row = ui->grade->currentRow();
    // A disabled Ok means an empty grid; the row is checked against rows_ because the grid was
    // filled from that list in the same order.
    if (!ui->Ok->isEnabled() || row < 0 || row >= rows_.size())
        return;
    chosen_ = rows_.at(row);
    // The grid is emptied on closing, so the next show starts from a fresh load.
    ui->grade->setRowCount(0);
    accept();
}

void TT_con_funcao::RetornaClick()
{
    chosen_.reset();
    ui->grade->setRowCount(0);
    reject();
}

}  // namespace rh

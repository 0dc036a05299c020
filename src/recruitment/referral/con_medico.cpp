/*
 * A read-only lookup dialog for physicians, loaded each time it is shown and reloaded in a new
 * order whenever a column title is clicked. rows_ holds the list behind the grid, so a grid row
 * indexes straight into it. Confirming with Ok or a double-click records the current row in
 * chosen_ only when the session's operacao is "A". Either way the dialog is then accepted.
 */
#include "recruitment/referral/con_medico.h"

#include "core/database.h"
#include "ui/grid_setup.h"
#include "ui/enter_moves_focus.h"
#include "ui_con_medico.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QTimer>

namespace rh {

TT_con_medico::TT_con_medico(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_medico>())
{
    ui->setupUi(this);
    grid_setup::setupGrid(ui->grade, {QStringLiteral("CÓDIGO"), QStringLiteral("NOME"), QStringLiteral("CRM")},
                          [this](int) { OkClick(); });
    ui->grade->setColumnWidth(0, 70);
    ui->grade->setColumnWidth(1, 330);
    ui->grade->horizontalHeader()->setSectionsClickable(true);
    connect(ui->grade->horizontalHeader(), &QHeaderView::sectionClicked, this, &TT_con_medico::gradeTitleClick);
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_medico::OkClick);
    connect(ui->Retorna, &QPushButton::clicked, this, &TT_con_medico::RetornaClick);
}

TT_con_medico::~TT_con_medico() = default;

void TT_con_medico::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events, such as un-minimizing, keep the current list and choice. Only a
    // programmatic show reloads.
    if (!e->spontaneous())
        FormShow();
}

void TT_con_medico::FormShow()
{
    // Clearing the choice first means a dialog reused after an earlier pick reports nothing unless
    // a row is confirmed again.
    chosen_.reset();
    load(PhysicianStore::Order::Codigo);
    // Focus is deferred so that it lands after the show has finished.
    QTimer::singleShot(0, ui->grade, [this] { ui->grade->setFocus(); });
}

void TT_con_medico::load(PhysicianStore::Order order)
{
    try {
        rows_ = PhysicianStore(ctx_.db).list(order);
    } catch (const DbError& e) {
        // After a read error the grid is emptied and Ok is disabled, so nothing stale can be
        // chosen.
        rows_.clear();
        ctx_.prompter.error(e.text());
    }
    QList<QStringList> cells;
    for (const Physician& m : rows_)
        cells << QStringList{m.codigo, m.nome, m.crm};
    grid_setup::fillGrid(ui->grade, cells);
    ui->Ok->setEnabled(!rows_.isEmpty());
}

void TT_con_medico::gradeTitleClick(int column)
{
    // Column 1 orders by name and column 2 by CRM. Column 0, or any other, orders by code.
    load(column == 1 ? PhysicianStore::Order::Nome : column == 2 ? PhysicianStore::Order::Crm
                                                                 : PhysicianStore::Order::Codigo);
}

void TT_con_medico::OkClick()
{
    const int row = ui->grade->currentRow();
    // A double-click reaches this code without the button, so the disabled state and a valid
    // current row are checked here too.
    if (!ui->Ok->isEnabled() || row < 0 || row >= rows_.size())
        return;
    if (ctx_.session.operacao.str() == u"A")
        chosen_ = rows_.at(row);
    accept();
}

void TT_con_medico::RetornaClick()
{
    reject();
}

}  // namespace rh

/*
 * Searches employees of the session's company and returns the one picked. Filters come from up to
 * a limited set of conditions and either a surname or ranges of code, cost centre, name and PIS;
 * `filtro` packs them and `executa` opens an `EmployeeSearchStore` cursor into the grid's model.
 * Each show made by the program resets the ranges, reloads the condition list and runs the search
 * ordered by `Emp`. Clicking a column title reruns it ordered by that column. Ok stores the
 * current row in `escolhido_` and accepts; Retorna clears it and rejects.
 */
#include "employees/con_funcionarios.h"

#include "core/database.h"
#include "employees/employee_search_model.h"
#include "employees/employee_search_store.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/text_edit.h"
#include "ui/upper_case_validator.h"
#include "ui_con_funcionarios.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace rh {

TT_con_funcionarios::TT_con_funcionarios(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_funcionarios>()),
      model_(new EmployeeSearchModel(this))
{
    ui->setupUi(this);
    // The qualified call reaches QLineEdit's own `setMaxLength`, whatever `TTextEdit` declares
    // under that name: 40 for the name range, 11 for the PIS range.
    for (TTextEdit* e : {ui->f7, ui->f8})
        e->QLineEdit::setMaxLength(40);
    for (TTextEdit* e : {ui->f9, ui->f10})
        e->QLineEdit::setMaxLength(11);

    ui->grade->setModel(model_);
    QHeaderView* titles = ui->grade->horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setSortIndicatorShown(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(true);
    // Fixed row heights: a new result is laid out without measuring rows.
    ui->grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->grade->verticalHeader()->setDefaultSectionSize(22);
    ui->grade->verticalHeader()->setVisible(false);
    // Pixel widths, one per search column in `SearchColumn` order.
    const int widths[kSearchColumns] = {45, 75, 300, 40, 75, 170, 100, 85};
    for (int c = 0; c < kSearchColumns; ++c)
        ui->grade->setColumnWidth(c, widths[c]);

    // Names are kept in upper case, as every name field types them.
    for (QLineEdit* nome : std::initializer_list<QLineEdit*>{ui->f7, ui->f8, ui->sob1})
        nome->setValidator(new UpperCaseValidator(true, QString(), nome));

    ui->Ok->setEnabled(false);
    connect(ui->condicao, &QListWidget::itemSelectionChanged, this, &TT_con_funcionarios::condicaoClick);
    connect(ui->sob1, &QLineEdit::textChanged, this, &TT_con_funcionarios::sob1Change);
    connect(ui->Selecionar, &QPushButton::clicked, this, &TT_con_funcionarios::SelecionarClick);
    connect(ui->consolidar, &QCheckBox::clicked, this, &TT_con_funcionarios::consolidarClick);
    connect(titles, &QHeaderView::sectionClicked, this, &TT_con_funcionarios::gradeTitleClick);
    // Activating a grid row picks it, as Ok does.
    grid_setup::setupKeys(ui->grade, [this](int) { OkClick(); });
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_funcionarios::OkClick);
    connect(ui->Retorna, &QPushButton::clicked, this, &TT_con_funcionarios::RetornaClick);
    connect(model_, &EmployeeSearchModel::fetchFailed, this, [this](const QString& text) { ctx_.prompter.error(text); });
    // Lets `eventFilter` turn Enter in the condition list into a focus move.
    ui->condicao->installEventFilter(this);
    EnterMovesFocus::install(this);
    ui->condicao->setFocus();
}

TT_con_funcionarios::~TT_con_funcionarios() = default;

QList<TTextEdit*> TT_con_funcionarios::intervalos() const
{
    return {ui->f1, ui->f2, ui->f3, ui->f5, ui->f7, ui->f8, ui->f9, ui->f10};
}

void TT_con_funcionarios::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and must
    // not wipe what the clerk typed.
    if (!event->spontaneous())
        ativa();
}

void TT_con_funcionarios::ativa()
{
    condicoes_.clear();
    for (TTextEdit* e : intervalos())
        e->clear();
    // Rebuilding the list fires selection changes; the flag makes `condicaoClick` ignore them.
    escolhendo_ = true;
    ui->condicao->clear();
    try {
        for (const Condition& c : EmployeeSearchStore(ctx_.db).conditions())
            ui->condicao->addItem(c.code + QStringLiteral(" - ") + c.description);
    } catch (const DbError& e) {
        // On a failed read the list stays as far as it got and the search below still runs.
        ctx_.prompter.error(e.text());
    }
    escolhendo_ = false;
    executa(SearchColumn::Emp);
    ui->condicao->setFocus();
}

bool TT_con_funcionarios::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the condition list moves to the next field, as in the others.
    if (watched == ui->condicao && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TT_con_funcionarios::condicaoClick()
{
    if (escolhendo_)
        return;
    condicoes_.clear();
    QList<int> marcadas;
    for (int i = 0; i < ui->condicao->count(); ++i)
        if (ui->condicao->item(i)->isSelected())
            marcadas << i;
    // With `kMaxCondicoes` at 5 and items 1, 3, 6, 7, 8 and 9 selected, every item from index 5 on
    // is deselected, leaving only 1 and 3. The flag keeps those deselections from re-entering this
    // method.
    if (marcadas.size() > kMaxCondicoes) {
        escolhendo_ = true;
        ctx_.prompter.warning(QStringLiteral("Selecione no máximo 5 condições"));
        for (int i = kMaxCondicoes; i < ui->condicao->count(); ++i)
            ui->condicao->item(i)->setSelected(false);
        escolhendo_ = false;
    }
    for (int i = 0; i < ui->condicao->count(); ++i)
        if (ui->condicao->item(i)->isSelected())
            condicoes_ << ui->condicao->item(i)->text().left(2);
}

void TT_con_funcionarios::sob1Change()
{
    // A surname replaces the ranges: they are cleared, disabled and painted in the button colour.
    // Emptying it enables them again with the default base colour.
    const bool comSobrenome = !ui->sob1->text().trimmed().isEmpty();
    for (TTextEdit* e : intervalos()) {
        if (comSobrenome)
            e->clear();
        e->setEnabled(!comSobrenome);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, comSobrenome ? p.color(QPalette::Button) : QPalette().color(QPalette::Base));
        e->setPalette(p);
    }
}

SearchFilter TT_con_funcionarios::filtro(SearchColumn ordem) const
{
    SearchFilter f;
    f.company = ctx_.session.empresa.str();
    f.consolidate = ui->consolidar->isChecked();
    f.conditions = condicoes_;
    f.surname = ui->sob1->text();
    f.codeFrom = ui->f1->text();
    f.codeTo = ui->f2->text();
    f.costCentreFrom = ui->f3->text();
    f.costCentreTo = ui->f5->text();
    f.nameFrom = ui->f7->text();
    f.nameTo = ui->f8->text();
    f.pisFrom = ui->f9->text();
    f.pisTo = ui->f10->text();
    f.order = ordem;
    return f;
}

void TT_con_funcionarios::executa(SearchColumn coluna)
{
    // The highlight is taken off during the query and put back on the ordering column afterwards;
    // a failed query leaves an empty model.
    model_->setHighlighted(-1);
    try {
        model_->setCursor(EmployeeSearchStore(ctx_.db).open(filtro(coluna)));
    } catch (const DbError& e) {
        model_->clear();
        ctx_.prompter.error(e.text());
    }
    // Ok works only with rows, and the first row is made current so Enter picks it at once.
    ui->Ok->setEnabled(model_->rowCount() > 0);
    if (model_->rowCount() > 0)
        ui->grade->setCurrentIndex(model_->index(0, 0));
    model_->setHighlighted(int(coluna));
}

void TT_con_funcionarios::SelecionarClick()
{
    executa(SearchColumn::Emp);
}

void TT_con_funcionarios::consolidarClick()
{
    executa(SearchColumn::Emp);
}

void TT_con_funcionarios::gradeTitleClick(int column)
{
    // Ignores sections outside the search columns so no invalid `SearchColumn` is built.
    if (column >= 0 && column < kSearchColumns)
        executa(SearchColumn(column));
}

void TT_con_funcionarios::OkClick()
{
    const QModelIndex current = ui->grade->currentIndex();
    // With Ok disabled or no current row nothing happens and the dialog stays open.
    if (!ui->Ok->isEnabled() || !current.isValid())
        return;
    escolhido_ = model_->row(current.row());
    accept();
}

void TT_con_funcionarios::RetornaClick()
{
    // The caller reads no choice after a cancel, even if an earlier run set one.
    escolhido_.reset();
    reject();
}

}  // namespace rh

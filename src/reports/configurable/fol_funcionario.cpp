/*
 * Drives the configurable employee listing form. Recalling a model from m1 fills the attribute
 * lines, the options and the expression. Incluir, Alterar and Excluir write the form's composition
 * back through ModelStore. Checking an attribute in campos_total adds its line to
 * campos_selecionados, whose order and texts give the ruler and the model's fields. The expression
 * lives in expr_ and is mirrored into crit100 by showExpression(). Visualizar and Imprimir turn
 * the form into a ListingRequest, run EmployeeListing under a cancellable progress and open its
 * file. Programmatic check changes must be wrapped in loading_, or campos_totalClickCheck would
 * edit the lines.
 */
#include "reports/configurable/fol_funcionario.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "core/date_field_rule.h"
#include "core/progress.h"
#include "employees/employee_store.h"
#include "report/report_windows.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/model_request.h"
#include "reports/configurable/model_store.h"
#include "reports/configurable/qr_funcionario.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui_fol_funcionario.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QSignalBlocker>
#include <QShowEvent>

namespace rh {

using namespace configurable;

namespace {

QList<TTextEdit*> filterFields(Ui::Tfol_funcionario& ui)
{
    // Position i holds filter number i+1. The constructor (through filterSpec) and ordemClick and
    // imprime (through RangeField and reversedField numbers) rely on this order.
    return {ui.f1, ui.f2, ui.f3, ui.f4, ui.f5, ui.f6, ui.f7, ui.f8, ui.f9, ui.f10, ui.f11, ui.f12};
}

// The clerk reads what failed; the driver's text goes to the program's log.
void dbFailure(Prompter& prompter, const QString& what, const DbError& e)
{
    qWarning("%s", qPrintable(e.text()));
    prompter.error(what);
}

}  // namespace

Tfol_funcionario::Tfol_funcionario(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_funcionario>())
{
    ui->setupUi(this);
    // Without a company list in the context there is no switch, and FormActivate skips its
    // refresh.
    if (ctx_.companies)
        companySwitch_ = std::make_unique<CompanySwitch>(ui->todas_as_empresas, *ctx_.companies, ctx_.session);
    // The consolidation box is looked up by name inside the options widget. It may be absent, so
    // every use checks for null.
    if (auto* consolidar = ui->opcoes->findChild<QCheckBox*>(QStringLiteral("consolidar")))
        consolidar->setEnabled(true);
    const QList<TTextEdit*> filters = filterFields(*ui);
    for (int i = 0; i < filters.size(); ++i) {
        const FilterSpec filterFormat = filterSpec(i + 1);
        // The filter's own setMaxLength takes the spec's fill, while the base QLineEdit limit is
        // set separately to maxLength.
        filters.at(i)->setMaxLength(filterFormat.fill);
        filters.at(i)->setTag(filterFormat.tag);
        filters.at(i)->QLineEdit::setMaxLength(filterFormat.maxLength);
    }
    ui->tela2->hide();
    ui->v_zeros->hide();
    // Index 0 is "SE", which clearExpression and crit100Delete restore when the expression becomes
    // empty.
    ui->crit0->addItems({QStringLiteral("SE"), QStringLiteral("E"), QStringLiteral("OU")});
    ui->crit2->addItems(operators());
    // With no operator chosen, attach() reports the condition as incomplete.
    ui->crit2->setCurrentIndex(-1);
    // The order E, C, D must match the "ECD" string used to read and write a line's alignment
    // character.
    ui->t_6->addItems({alignName(QLatin1Char('E')), alignName(QLatin1Char('C')), alignName(QLatin1Char('D'))});
    // Owned by crit100 and enabled only while more than two lines are selected, at least a
    // condition, a connector and a condition.
    agrupar_ = new QAction(QStringLiteral("Agrupar Expressões"), ui->crit100);
    agrupar_->setObjectName(QStringLiteral("agrupar"));
    agrupar_->setEnabled(false);
    ui->crit100->addAction(agrupar_);
    ui->campos_selecionados->installEventFilter(this);
    // Whole model names: the list's "001 - " and 60 characters, the heading's
    // 60, measured on upper-case text as names are typed.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    const int name60 = ui->m1->fontMetrics().horizontalAdvance(letters) * 60 / int(letters.size());
    ui->m1->setMinimumWidth(ui->m1->fontMetrics().horizontalAdvance(QStringLiteral("000 - ")) + name60 + 30);
    ui->cabec->setMinimumWidth(name60 + 12);
    // The column titles start where the lines' text starts: past the list's
    // frame and the margin the style keeps before an item's text.
    ui->titulos->setIndent(ui->campos_selecionados->frameWidth()
                           + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->campos_selecionados) + 1);
    // The filters on the m1 viewport and on crit100 and its viewport feed the click, Delete and
    // double-click handling in eventFilter.
    ui->m1->viewport()->installEventFilter(this);
    ui->crit100->installEventFilter(this);
    ui->crit100->viewport()->installEventFilter(this);

    // Returns nullopt when the clerk cancels, and IncluirClick then keeps the offered name.
    namePrompt_ = [this](const QString& offered) -> std::optional<QString> {
        QInputDialog prompt(this);
        prompt.setWindowTitle(QStringLiteral("Inclusão de Novo Relatório"));
        prompt.setLabelText(QStringLiteral("Nome:"));
        prompt.setTextValue(offered);
        // Wide enough for the 60 characters of a name and for the whole title.
        auto* field = prompt.findChild<QLineEdit*>();
        if (field) {
            field->setMaxLength(60);
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('N'))) + 12);
        }
        // The title, with room for the window's buttons.
        prompt.setMinimumWidth(prompt.fontMetrics().horizontalAdvance(prompt.windowTitle()) * 5 / 4 + 160);
        if (prompt.exec() != QDialog::Accepted)
            return std::nullopt;
        return prompt.textValue();
    };

    // itemChanged also fires on programmatic setCheckState, which is why campos_totalClickCheck
    // checks loading_.
    connect(ui->campos_total, &QListWidget::itemChanged, this, &Tfol_funcionario::campos_totalClickCheck);
    connect(ui->voltar, &QPushButton::clicked, this, &Tfol_funcionario::voltarClick);
    connect(ui->avancar, &QPushButton::clicked, this, &Tfol_funcionario::avancarClick);
    connect(ui->campos_selecionados, &QListWidget::itemDoubleClicked, this,
            &Tfol_funcionario::campos_selecionadosDblClick);
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &Tfol_funcionario::SpeedButton1Click);
    connect(ui->crit1, &QComboBox::currentIndexChanged, this, &Tfol_funcionario::crit1Change);
    connect(ui->bot_criterios, &QPushButton::clicked, this, &Tfol_funcionario::bot_criteriosClick);
    connect(ui->crit100, &QListWidget::itemSelectionChanged, this, &Tfol_funcionario::crit100Click);
    connect(agrupar_, &QAction::triggered, this, &Tfol_funcionario::agruparClick);
    connect(ui->crit100, &QWidget::customContextMenuRequested, this, &Tfol_funcionario::crit100Menu);
    // Recalls the model when the current row changes. A click on the row already current does not
    // change it, so m1Click covers that case.
    connect(ui->m1, &QListWidget::currentRowChanged, this, &Tfol_funcionario::m1Change);
    connect(ui->m1, &QListWidget::itemClicked, this, &Tfol_funcionario::m1Click);
    connect(ui->Incluir, &QPushButton::clicked, this, &Tfol_funcionario::IncluirClick);
    // Alt+N includes a model from any page; on "Critérios" the button's own
    // letter does it.
    incluirAtalho_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), this);
    // The pages are disabled while the attribute panel is open, so the shortcut does nothing then.
    connect(incluirAtalho_, &QShortcut::activated, this, [this] {
        if (ui->paginas->isEnabled() && ui->Incluir->isEnabled())
            IncluirClick();
    });
    connect(ui->paginas, &QTabWidget::currentChanged, this,
            [this] { incluirAtalho_->setEnabled(ui->paginas->currentWidget() != ui->Criterios); });
    connect(ui->Alterar, &QPushButton::clicked, this, &Tfol_funcionario::AlterarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &Tfol_funcionario::ExcluirClick);
    // Each output kind enables or disables the summary options and the line skip.
    for (QRadioButton* r : {ui->res1, ui->res2, ui->res3})
        connect(r, &QRadioButton::clicked, this, &Tfol_funcionario::resClick);
    // Changing the order clears the filters and enables only those of its range.
    for (QRadioButton* r : {ui->o1, ui->o2, ui->o3, ui->o4, ui->o5, ui->o6})
        connect(r, &QRadioButton::clicked, this, &Tfol_funcionario::ordemClick);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_funcionario::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_funcionario::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // "Al&terações" and F9: the history of the model on screen.
    ChangeHistoryAccess::install(this, ui->Cancelar, ctx_, [this] {
        // A failed or missing recall leaves shownModel_ at -1, so there is no history to show.
        return shownModel_ >= 0 ? std::optional(reportModelChanges(shownModel_)) : std::nullopt;
    });
    EnterMovesFocus::install(this);
}

Tfol_funcionario::~Tfol_funcionario() = default;

void Tfol_funcionario::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Shows raised by the window system, such as a restore, are spontaneous and do not run the
    // activation again.
    if (!e->spontaneous())
        FormActivate();
}

bool Tfol_funcionario::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the attribute lines clears their selection.
    if (watched == ui->campos_selecionados && event->type() == QEvent::FocusOut && !ui->tela2->isVisible())
        ui->campos_selecionados->clearSelection();
    const auto key = [event] {
        // Gives a key only when no modifier other than the keypad is held, so Shift+Enter or
        // Ctrl+Delete fall through as 0.
        return event->type() == QEvent::KeyPress && !(static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier)
                   ? static_cast<QKeyEvent*>(event)->key()
                   : 0;
    };
    // Enter or F2 on an attribute line opens its panel, as a double click does.
    if (watched == ui->campos_selecionados
        && (key() == Qt::Key_Return || key() == Qt::Key_Enter || key() == Qt::Key_F2)) {
        // The key is consumed so the list does not also act on it.
        campos_selecionadosDblClick();
        return true;
    }
    // Delete on a line of the expression removes that condition.
    if (watched == ui->crit100 && key() == Qt::Key_Delete) {
        crit100Delete();
        return true;
    }
    // A double click anywhere in the expression, on a line or below the
    // last one, clears it.
    if (watched == ui->crit100->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        crit100DblClick();
        return true;
    }
    // A click on the model already shown recalls it again (the other items
    // are recalled as they become current).
    if (watched == ui->m1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Computed on the press, before the list changes its current row, so the flag records
        // whether the click hit the model already shown.
        const QListWidgetItem* item = ui->m1->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const int row = item ? ui->m1->row(item) : -1;
        pressOnShown_ = row >= 0 && row == ui->m1->currentRow() && models_.at(row).number == shownModel_;
    }
    return QDialog::eventFilter(watched, event);
}

void Tfol_funcionario::FormActivate()
{
    // The company switch is refreshed on every show; the rest loads once.
    if (companySwitch_)
        companySwitch_->refresh();
    if (!primeira_)
        return;
    // The catalogue and conditions are loaded before the models because recall() checks catalogue
    // items by index and unchecks the condition items.
    primeira_ = false;
    ui->num_lin->setValue(1);
    ordemClick();
    resClick();
    loadCatalogue();
    loadConditions();
    loadModels();
    ui->paginas->setCurrentIndex(0);
    ui->condicao->setFocus();
}

void Tfol_funcionario::loadCatalogue()
{
    // Adding checkable items raises itemChanged; loading_ keeps those signals from adding
    // attribute lines.
    loading_ = true;
    ui->campos_total->clear();
    ui->crit1->clear();
    for (const Attribute& a : catalogue()) {
        auto* item = new QListWidgetItem(a.caption, ui->campos_total);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // crit1 is filled in catalogue order, so its index is the catalogue index that attach()
        // receives.
        ui->crit1->addItem(a.caption);
    }
    ui->campos_selecionados->clear();
    loading_ = false;
    clearExpression();
    rebuildRuler();
}

void Tfol_funcionario::loadConditions()
{
    ui->condicao->clear();
    try {
        for (const Condition& c : EmployeeStore(ctx_.db).conditions()) {
            // request() reads the code back as the first two characters of this text.
            auto* item = new QListWidgetItem(c.code + QStringLiteral(" - ") + c.description, ui->condicao);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const DbError& e) {
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível ler as condições."), e);
    }
}

void Tfol_funcionario::loadModels(int keep)
{
    // Signals of m1 are blocked while it is rebuilt, so the model is recalled once, explicitly, at
    // the end.
    const QSignalBlocker quiet(ui->m1);
    ui->cabec->clear();
    ui->m1->clear();
    shownModel_ = -1;
    try {
        models_ = ModelStore(ctx_.db).list();
    } catch (const DbError& e) {
        // On a read failure the list stays empty and the buttons that need a model are disabled.
        models_.clear();
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível ler os modelos."), e);
    }
    for (const ModelEntry& m : models_)
        ui->m1->addItem(m.item());
    const bool any = !models_.isEmpty();
    for (QPushButton* b : {ui->Visualizar, ui->Imprimir, ui->Excluir, ui->Alterar})
        b->setEnabled(any);
    if (!any)
        return;
    // The row of model number keep, or the first row when no model has that number.
    int row = 0;
    for (int i = 0; i < models_.size(); ++i)
        if (models_.at(i).number == keep)
            row = i;
    ui->m1->setCurrentRow(row);
    // The item text starts with the number and " - ", six characters: "007 - FOLHA" leaves
    // "FOLHA".
    ui->cabec->setText(ui->m1->item(row)->text().mid(6));
    recall(models_.at(row).number);
}

QStringList Tfol_funcionario::attributeLines() const
{
    // The lines in their displayed order, which is the order of the columns in the listing.
    QStringList out;
    for (int i = 0; i < ui->campos_selecionados->count(); ++i)
        out << ui->campos_selecionados->item(i)->text();
    return out;
}

QString Tfol_funcionario::regua1() const
{
    return ui->regua1->text();
}

void Tfol_funcionario::rebuildRuler()
{
    // Rebuilt after every change to the lines, so the ruler always matches them.
    const Ruler r = Ruler::build(attributeLines());
    ui->regua1->setText(r.regua1);
    ui->regua2->setText(r.regua2);
}

void Tfol_funcionario::campos_totalClickCheck(QListWidgetItem* item)
{
    if (loading_)
        return;
    // The row in campos_total is the catalogue index, both being filled in the same order.
    const Attribute& a = catalogue().at(ui->campos_total->row(item));
    if (item->checkState() == Qt::Checked) {
        // A newly checked attribute is appended after the existing lines.
        ui->campos_selecionados->addItem(AttributeLine::fromCatalogue(a).text());
    } else {
        // Unchecking removes the first line whose parsed column is that attribute's column.
        for (int i = 0; i < ui->campos_selecionados->count(); ++i)
            if (AttributeLine::parse(ui->campos_selecionados->item(i)->text()).column == a.column) {
                delete ui->campos_selecionados->takeItem(i);
                break;
            }
    }
    rebuildRuler();
}

void Tfol_funcionario::voltarClick()
{
    QListWidget* list = ui->campos_selecionados;
    const int row = list->currentRow();
    // Nothing to do on the first line or with no current line.
    if (row <= 0)
        return;
    list->insertItem(row - 1, list->takeItem(row));
    list->setCurrentRow(row - 1);
    rebuildRuler();
}

void Tfol_funcionario::avancarClick()
{
    QListWidget* list = ui->campos_selecionados;
    const int row = list->currentRow();
    // Nothing to do on the last line or with no current line.
    if (row < 0 || row >= list->count() - 1)
        return;
    list->insertItem(row + 1, list->takeItem(row));
    list->setCurrentRow(row + 1);
    rebuildRuler();
}

void Tfol_funcionario::setTela2(bool shown)
{
    // While the panel is open, the pages, the company choice and the buttons are disabled, so the
    // row stored in tela2Row_ cannot move.
    ui->tela2->setVisible(shown);
    ui->todas_as_empresas->setEnabled(!shown);
    ui->paginas->setEnabled(!shown);
    ui->painel_botoes->setEnabled(!shown);
}

void Tfol_funcionario::campos_selecionadosDblClick()
{
    tela2Row_ = ui->campos_selecionados->currentRow();
    if (tela2Row_ < 0)
        return;
    const QString line = ui->campos_selecionados->item(tela2Row_)->text();
    // A line holds the caption in its first 20 characters and the alignment at position 45.
    // SpeedButton1Click rewrites it on the same layout.
    const AttributeLine a = AttributeLine::parse(line);
    ui->t_1->setText(line.left(20).trimmed());
    ui->t_2->setText(a.column);
    ui->t_3->setText(typeName(a.type));
    ui->t_4->setText(QString::number(a.width));
    ui->t_5->setText(QString::number(a.decimals));
    // An alignment other than E, C or D gives -1 and leaves the combo without a choice.
    ui->t_6->setCurrentIndex(QStringLiteral("ECD").indexOf(a.align));
    setTela2(true);
    ui->t_1->setFocus();
    ui->t_1->selectAll();
}

void Tfol_funcionario::SpeedButton1Click()
{
    // An invalid row only closes the panel.
    if (tela2Row_ >= 0 && tela2Row_ < ui->campos_selecionados->count()) {
        QListWidgetItem* item = ui->campos_selecionados->item(tela2Row_);
        // Padding to 46 ensures position 45 exists for the alignment.
        const QString line = item->text().leftJustified(46, QLatin1Char(' '));
        const int at = ui->t_6->currentIndex();
        const QChar align = at >= 0 && at < 3 ? QStringLiteral("ECD").at(at) : line.at(45);
        // Only the caption (cut or padded to 20) and the alignment change; characters 20 to 44 are
        // kept as they were.
        item->setText(ui->t_1->text().left(20).leftJustified(20, QLatin1Char(' ')) + line.mid(20, 25) + align);
    }
    setTela2(false);
    tela2Row_ = -1;
    ui->campos_selecionados->clearSelection();
    ui->campos_selecionados->setFocus();
    rebuildRuler();
}

void Tfol_funcionario::crit1Change()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->v_livre, ui->v_data, ui->v_int, ui->v_val})
        w->hide();
    ui->v_livre->clear();
    ui->v_data->setDate({});
    ui->v_int->setValue(0);
    ui->v_val->setValue(0);
    ui->v_zeros->clear();
    // No attribute chosen (-1) leaves every editor hidden.
    const int i = ui->crit1->currentIndex();
    if (i < 0 || i >= catalogue().size())
        return;
    const Attribute& a = catalogue().at(i);
    switch (a.type.unicode()) {
    case 'D':
        ui->v_data->show();
        break;
    case 'I':
        ui->v_int->show();
        break;
    case 'N': {
        static const char* formats[] = {",0.;(,0.)", ",0.0;(,0.0)", ",0.00;(,0.00)", ",0.000;(,0.000)",
                                        ",0.0000;(,0.0000)"};
        // The decimals are bounded to 0..4: 2 chooses the third format, and more than 4 uses the
        // four-decimal one.
        ui->v_val->setDisplayFormat(QString::fromLatin1(formats[qBound(0, a.decimals, 4)]));
        ui->v_val->show();
        break;
    }
    default:
        // A text value is limited to the attribute's width.
        ui->v_livre->QLineEdit::setMaxLength(a.width);
        ui->v_livre->show();
    }
}

void Tfol_funcionario::bot_criteriosClick()
{
    // A field left by the click runs its leaving rules first.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && !field->exitField())
        return;
    // An index outside the catalogue leaves value null, and attach() then reports the condition as
    // incomplete.
    const int i = ui->crit1->currentIndex();
    QVariant value;
    if (i >= 0 && i < catalogue().size()) {
        switch (catalogue().at(i).type.unicode()) {
        case 'D': value = ui->v_data->date(); break;
        case 'I': value = ui->v_int->value(); break;
        case 'N': value = ui->v_val->value(); break;
        default: value = ui->v_livre->text();
        }
    }
    QString connector = ui->crit0->currentText();
    const auto result = expr_.attach(connector, i, ui->crit2->currentText(), value, ctx_.session.data_gravacao);
    // attach() may rewrite the connector ("SE" on an empty expression, "E" after "SE"), even when
    // it refuses the condition, so the combo shows the rewritten value.
    ui->crit0->setCurrentText(connector);
    switch (result) {
    case Expression::Attach::ConnectorMisplaced:
        ctx_.prompter.warning(QStringLiteral("Indique a expressão corretamente !"));
        ui->crit0->setFocus();
        return;
    case Expression::Attach::Incomplete:
        ctx_.prompter.warning(QStringLiteral("Expressão condicional incompleta"));
        return;
    case Expression::Attach::InvalidDate:
        ctx_.prompter.warning(DateFieldRule::refusedMessage());
        ui->v_data->setFocus();
        return;
    case Expression::Attach::Attached:
        break;
    }
    showExpression();
    // Enabled once there is a condition, because only "SE" is allowed before the first one.
    ui->crit0->setEnabled(true);
    // The next condition starts at its connector.
    ui->crit0->setFocus();
}

void Tfol_funcionario::showExpression()
{
    // Rebuilding the list drops its selection, so grouping is disabled until lines are selected
    // again.
    ui->crit100->clear();
    ui->crit100->addItems(expr_.shown());
    agrupar_->setEnabled(false);
}

void Tfol_funcionario::crit100Click()
{
    // More than two lines: at least a condition, a connector and a condition.
    agrupar_->setEnabled(ui->crit100->selectedItems().size() > 2);
}

void Tfol_funcionario::crit100Menu(const QPoint& pos)
{
    // The menu opens with its item highlighted, so the context-menu key and
    // Enter group the selected lines.
    QMenu menu(ui->crit100);
    // The menu reuses the same action, so its enabled state follows the selection.
    menu.addAction(agrupar_);
    if (agrupar_->isEnabled())
        menu.setActiveAction(agrupar_);
    menu.exec(ui->crit100->viewport()->mapToGlobal(pos));
}

void Tfol_funcionario::agruparClick()
{
    // Selection order does not matter; group() sorts the rows.
    QList<int> rows;
    for (QListWidgetItem* item : ui->crit100->selectedItems())
        rows << ui->crit100->row(item);
    switch (expr_.group(rows)) {
    case Expression::Group::MustStartOnCondition:
        ctx_.prompter.warning(QStringLiteral("Seleção deverá iniciar em Expressão condicional"));
        return;
    case Expression::Group::MustEndOnCondition:
        ctx_.prompter.warning(QStringLiteral("Seleção deverá finalizar em Expressão condicional"));
        return;
    case Expression::Group::Grouped:
        showExpression();
    }
}

void Tfol_funcionario::crit100DblClick()
{
    clearExpression();
}

void Tfol_funcionario::crit100Delete()
{
    // With no current row (-1), removeCondition refuses and nothing changes.
    const int row = ui->crit100->currentRow();
    if (!expr_.removeCondition(row))
        return;
    showExpression();
    if (expr_.isEmpty()) {
        ui->crit0->setCurrentIndex(0);
        // An empty expression must start again with "SE".
        ui->crit0->setEnabled(false);
        return;
    }
    // The line that took the removed one's place stays current.
    ui->crit100->setCurrentRow(qMin(row, expr_.size() - 1));
}

void Tfol_funcionario::clearExpression()
{
    // Resets the whole Critérios page: no expression, connector "SE" disabled, no attribute or
    // operator.
    expr_.clear();
    showExpression();
    ui->crit0->setCurrentIndex(0);
    ui->crit0->setEnabled(false);
    ui->crit1->setCurrentIndex(-1);
    ui->crit2->setCurrentIndex(-1);
    // Called directly because setCurrentIndex(-1) emits nothing when crit1 was already at -1.
    crit1Change();
}

void Tfol_funcionario::m1Change()
{
    const int row = ui->m1->currentRow();
    // Skips the model already shown, such as the one loadModels just recalled.
    if (row < 0 || row >= models_.size() || models_.at(row).number == shownModel_)
        return;
    ui->cabec->setText(ui->m1->item(row)->text().mid(6));
    recall(models_.at(row).number);
}

void Tfol_funcionario::m1Click()
{
    const int row = ui->m1->currentRow();
    if (!pressOnShown_ || row < 0 || row >= models_.size())
        return;
    // The flag is cleared so only a fresh press on the shown model recalls it again.
    pressOnShown_ = false;
    ui->cabec->setText(ui->m1->item(row)->text().mid(6));
    recall(models_.at(row).number);
}

void Tfol_funcionario::recall(int number)
{
    // The form is cleared first, so a failed recall leaves it blank with no model shown.
    loading_ = true;
    for (int i = 0; i < ui->condicao->count(); ++i)
        ui->condicao->item(i)->setCheckState(Qt::Unchecked);
    for (int i = 0; i < ui->campos_total->count(); ++i)
        ui->campos_total->item(i)->setCheckState(Qt::Unchecked);
    ui->campos_selecionados->clear();
    loading_ = false;
    clearExpression();
    storedFault_.clear();
    shownModel_ = -1;
    std::optional<ReportModel> m;
    try {
        m = ModelStore(ctx_.db).load(number);
    } catch (const DbError& e) {
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível ler o modelo."), e);
        return;
    }
    if (!m) {
        ctx_.prompter.warning(QStringLiteral("Relatório não encontrado"));
        return;
    }
    // A range fault from the stored model is kept and passed to the run, which stops with it.
    storedFault_ = m->rangeFault;
    shownModel_ = number;
    ui->cabec->setText(m->name);
    QRadioButton* res[] = {ui->res1, ui->res2, ui->res3};
    // Stored kinds outside 1..3 fall back to the nearest bound.
    res[qBound(1, m->outputKind, 3) - 1]->setChecked(true);
    resClick();
    ui->num_lin->setValue(m->lineSkip);
    (m->summaryKind == 2 ? ui->resumo2 : ui->resumo1)->setChecked(true);
    QRadioButton* orders[] = {ui->o1, ui->o2, ui->o3, ui->o4, ui->o5, ui->o6};
    orders[qBound(1, m->order, 6) - 1]->setChecked(true);
    // Setting the order clears and re-enables the filters for that order.
    ordemClick();
    if (auto* consolidar = ui->opcoes->findChild<QCheckBox*>(QStringLiteral("consolidar")))
        consolidar->setChecked(m->consolidate);
    // The stored fields are checked quietly, and their lines come from the model instead of from
    // campos_totalClickCheck.
    loading_ = true;
    for (const ModelField& f : m->fields)
        ui->campos_total->item(attributeIndex(f.column))->setCheckState(Qt::Checked);
    ui->campos_selecionados->addItems(attributeLinesOf(*m));
    loading_ = false;
    expr_.setLines(m->shown, m->hidden);
    showExpression();
    // A recalled non-empty expression continues with "E".
    if (!expr_.isEmpty()) {
        ui->crit0->setCurrentText(QStringLiteral("E"));
        ui->crit0->setEnabled(true);
    }
    rebuildRuler();
}

ReportModel Tfol_funcionario::composition(int number) const
{
    ReportModel m;
    m.number = number;
    // The name is cut to the 60 characters a model name can hold.
    m.name = ui->cabec->text().left(60);
    m.outputKind = ui->res3->isChecked() ? 3 : ui->res2->isChecked() ? 2 : 1;
    m.lineSkip = ui->num_lin->value();
    m.summaryKind = ui->resumo2->isChecked() ? 2 : 1;
    QRadioButton* orders[] = {ui->o1, ui->o2, ui->o3, ui->o4, ui->o5, ui->o6};
    // The last checked order wins. The radio buttons are exclusive, so only one is checked.
    for (int i = 0; i < 6; ++i)
        if (orders[i]->isChecked())
            m.order = i + 1;
    const auto* consolidar = ui->opcoes->findChild<QCheckBox*>(QStringLiteral("consolidar"));
    m.consolidate = consolidar && consolidar->isChecked();
    for (const QString& line : attributeLines()) {
        // Blank lines are not stored as fields.
        if (line.trimmed().isEmpty())
            continue;
        const AttributeLine a = AttributeLine::parse(line);
        m.fields << ModelField{a.column, a.caption, QString(a.type), a.width, a.decimals, QString(a.align)};
    }
    m.shown = expr_.shown();
    m.hidden = expr_.hidden();
    return m;
}

void Tfol_funcionario::IncluirClick()
{
    // Lines that are all blank count as no attribute selected.
    if (attributeLines().join(QString()).trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Nenhum atributo selecionado !"));
        return;
    }
    if (!confirma(ctx_.prompter, kIncluir))
        return;
    int saved = -1;
    try {
        ModelStore store(ctx_.db);
        const int n = store.nextNumber();
        const QString offered = QStringLiteral("RELATÓRIO Nº ") + QString::number(n);
        // A cancelled prompt keeps the offered name, for example "RELATÓRIO Nº 12" when the next
        // number is 12.
        ui->cabec->setText(namePrompt_(offered).value_or(offered).left(60));
        store.insert(composition(n));
        // The new model stays selected and shown.
        saved = n;
    } catch (const DbError& e) {
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível incluir o modelo."), e);
        return;
    }
    // The list is read again with the new model selected and recalled.
    loadModels(saved);
    ui->paginas->setCurrentIndex(0);
}

void Tfol_funcionario::AlterarClick()
{
    const int n = selectedModel();
    if (n < 0) {
        ctx_.prompter.warning(QStringLiteral("Nenhum relatório selecionado !"));
        return;
    }
    if (!confirma(ctx_.prompter, kAlterar))
        return;
    // Here the attribute check comes after the confirmation, unlike in IncluirClick.
    if (attributeLines().join(QString()).trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Nenhum atributo selecionado !"));
        return;
    }
    try {
        ModelStore(ctx_.db).replace(composition(n));
    } catch (const DbError& e) {
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível alterar o modelo."), e);
        return;
    }
    loadModels(n);
    ui->paginas->setCurrentIndex(0);
}

void Tfol_funcionario::ExcluirClick()
{
    const int n = selectedModel();
    if (n < 0) {
        ctx_.prompter.warning(QStringLiteral("Nenhum relatório selecionado !"));
        return;
    }
    if (!confirma(ctx_.prompter, kExcluir))
        return;
    try {
        ModelStore(ctx_.db).remove(n);
    } catch (const DbError& e) {
        dbFailure(ctx_.prompter, QStringLiteral("Não foi possível excluir o modelo."), e);
        return;
    }
    // After removal the list is read again, which also recalls the model then current.
    loadModels();
    ui->paginas->setCurrentIndex(0);
}

void Tfol_funcionario::resClick()
{
    // Listing only (res2) disables the summary options; summary only (res3) disables the line
    // skip.
    const bool listOnly = ui->res2->isChecked();
    ui->resumo1->setEnabled(!listOnly);
    ui->resumo2->setEnabled(!listOnly);
    ui->apresentar->setEnabled(!listOnly);
    ui->num_lin->setEnabled(!ui->res3->isChecked());
}

void Tfol_funcionario::ordemClick()
{
    QRadioButton* orders[] = {ui->o1, ui->o2, ui->o3, ui->o4, ui->o5, ui->o6};
    // Order 1 when no button is checked.
    int order = 1;
    for (int i = 0; i < 6; ++i)
        if (orders[i]->isChecked())
            order = i + 1;
    const QList<TTextEdit*> fields = filterFields(*ui);
    for (TTextEdit* f : fields) {
        f->clear();
        f->setEnabled(false);
    }
    // Range field numbers are 1-based positions in the filter list.
    for (const RangeField& f : rangeFieldsOf(rangeOrderOf(order)))
        fields.at(f.number - 1)->setEnabled(true);
}

ListingRequest Tfol_funcionario::request()
{
    // Alternatives are bracketed in expr_ itself before the hidden lines are taken, and the list
    // is redrawn so the clerk sees the brackets.
    expr_.groupAlternatives();
    showExpression();
    // The form's composition supplies the number and options, so unsaved changes on screen are
    // what the run uses.
    const ReportModel m = composition(selectedModel());
    ListingRequest r;
    r.model = m.number;
    r.cabec = ui->cabec->text();
    r.attributeLines = attributeLines();
    r.expression = expr_.hidden();
    r.selection.company = ctx_.session.empresa.str();
    r.selection.consolidate = m.consolidate;
    r.selection.order = m.order;
    for (TTextEdit* f : filterFields(*ui))
        r.selection.filters << f->text();
    for (int i = 0; i < ui->condicao->count(); ++i)
        if (ui->condicao->item(i)->checkState() == Qt::Checked)
            r.selection.conditionCodes << ui->condicao->item(i)->text().left(2);
    // The remaining options are read from the form and are not part of the stored model.
    r.inhibitDismissed = ui->inibir->isChecked();
    r.outputKind = m.outputKind;
    r.lineSkip = m.lineSkip;
    r.summaryKind = m.summaryKind;
    r.showSalaries = ui->apresentar->isChecked();
    r.condensed = ui->opcoes->condensada();
    r.textKind = ui->opcoes->impressaoTexto();
    r.storedFault = storedFault_;
    return r;
}

void Tfol_funcionario::VisualizarClick()
{
    imprime(true);
}

void Tfol_funcionario::ImprimirClick()
{
    imprime(false);
}

void Tfol_funcionario::imprime(bool visualizar)
{
    // A field that refuses to be left stops the print.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && !field->exitField())
        return;
    const QList<TTextEdit*> fields = filterFields(*ui);
    QStringList filters;
    for (TTextEdit* f : fields)
        filters << (f->isEnabled() ? f->text() : QString());
    // Disabled filters count as empty here. Only the order of the composition is used, to find a
    // range whose ends are reversed.
    if (const auto reversed = reversedField(rangeOrderOf(composition(0).order), filters)) {
        ctx_.prompter.warning(reversedRangeMessage(reversed->kind));
        // Field numbers are 1-based.
        fields.at(reversed->field - 1)->setFocus();
        return;
    }
    const ListingRequest r = request();
    EmployeeListing run(ctx_.db, ctx_.session, ctx_.clock.today());
    // One progress window with "Cancelar" from the first employee read to
    // the last page.
    const auto progress = ctx_.prompter.progress(windowTitle());
    run.setProgress(progress.get());
    run.setPageCallback(ui->opcoes->pageCallback());
    ListingResult result;
    try {
        result = run.run(r);
    } catch (const Cancelled&) {
        // "Cancelar" ends the run silently.
        return;
    }
    progress->close();
    // A refused run reports its message, such as the stored fault or a database error.
    if (!result.ok) {
        ctx_.prompter.error(result.error);
        return;
    }
    if (r.textKind) {
        // In the text print kind the listing file is shown or printed as it stands.
        report::ReportWindows::of(ctx_).listing(result.listingPath, visualizar, this);
        return;
    }
    QString error;
    // Summary only: the report reads the figures file.
    if (r.outputKind == 3) {
        Tqr_resumo_func qr(ctx_.session, ctx_.clock.today(), r.summaryKind);
        if (!qr.open(result.figuresPath, &error)) {
            ctx_.prompter.error(error);
            return;
        }
        report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress(), progress.get());
        return;
    }
    // Otherwise the report reads the listing file with the heading and the form's ruler line.
    Tqr_funcionario qr(ctx_.session, ctx_.clock.today(), r.cabec, regua1());
    if (!qr.open(result.listingPath, &error)) {
        ctx_.prompter.error(error);
        return;
    }
    report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress(), progress.get());
}

}  // namespace rh

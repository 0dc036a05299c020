/*
 * Maintains the course catalogue: a four-column grid read from CourseStore in the order of the
 * clicked title, and a form keyed by the code field. Leaving the code, or double-clicking a row
 * (which copies its code), reads the course. A found course fills the form, is kept in lido_ and
 * enables Alterar and Excluir, while an unknown code enables only Incluir. Alterar and Excluir
 * hand lido_ to saveOverRead or deleteOverRead, so the store writes only over the row as it was
 * read. A successful write clears the form and re-reads the grid by code, and store errors are
 * shown through the prompter.
 */
#include "employees/courses/cad_cursos.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/int_edit.h"
#include "ui/text_edit.h"
#include "ui_cad_cursos.h"

#include <QHeaderView>
#include <QShowEvent>

namespace rh {

namespace {

// Background of the titles not chosen; carregaGrade paints the title of the current order with
// kTituloEscolhido and the other three with this.
const QColor kTitulo(231, 227, 232);
const QColor kTituloEscolhido(193, 198, 238);

}  // namespace

TT_cad_cursos::TT_cad_cursos(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::TT_cad_cursos>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // No type is chosen at first, which confere treats as missing before any write.
    ui->tip->setCurrentIndex(-1);
    const QStringList titulos{QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("TIPO"),
                              QStringLiteral("CARGA")};
    ui->grade->setColumnCount(4);
    for (int c = 0; c < 4; ++c) {
        auto* h = new QTableWidgetItem(titulos.at(c));
        h->setBackground(kTitulo);
        ui->grade->setHorizontalHeaderItem(c, h);
    }
    ui->grade->setColumnWidth(0, 70);
    ui->grade->setColumnWidth(1, 300);
    ui->grade->setColumnWidth(2, 90);
    ui->grade->horizontalHeader()->setStretchLastSection(true);
    ui->grade->verticalHeader()->setVisible(false);
    ui->grade->verticalHeader()->setDefaultSectionSize(22);
    // Clicking a title re-reads the grid in that column's order.
    connect(ui->grade->horizontalHeader(), &QHeaderView::sectionClicked, this, &TT_cad_cursos::gradeTitleClick);
    // The row reported by grid_setup::setupKeys goes to gradeDblClick, which reads that course
    // into the form.
    grid_setup::setupKeys(ui->grade, [this](int row) { gradeDblClick(row); });
    connect(ui->cod, &TTextEdit::exited, this, &TT_cad_cursos::codExit);
    connect(ui->Incluir, &QPushButton::clicked, this, &TT_cad_cursos::IncluirClick);
    connect(ui->Alterar, &QPushButton::clicked, this, &TT_cad_cursos::AlterarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TT_cad_cursos::ExcluirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TT_cad_cursos::LimparClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::reject);
    // "Al&terações" and F9: the history of the course on the form.
    ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this] {
        // The history button has nothing to show while no course has been read.
        return lido_ ? std::optional(courseChanges(lido_->code)) : std::nullopt;
    });
    // Every write button starts disabled; codExit enables them once a code has been looked up.
    for (QPushButton* b : {ui->Incluir, ui->Excluir, ui->Alterar})
        b->setEnabled(false);
    EnterMovesFocus::install(this);
}

TT_cad_cursos::~TT_cad_cursos() = default;

void TT_cad_cursos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows made by the program reload the grid; a spontaneous show from the window system,
    // such as restoring from minimised, keeps the grid and its order.
    if (event->spontaneous())
        return;
    carregaGrade(0);
    ui->cod->setFocus();
}

void TT_cad_cursos::carregaGrade(int column)
{
    static const CourseStore::Order ordens[] = {CourseStore::Order::Code, CourseStore::Order::Description,
                                               CourseStore::Order::Type, CourseStore::Order::Hours};
    // Out-of-range columns are clamped before ordem_ indexes ordens: column 5 gives 3 (workload),
    // and -1 gives 0 (code).
    ordem_ = qBound(0, column, 3);
    try {
        cursos_ = CourseStore(ctx_.db).catalogue(ordens[ordem_]);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        // On a failed read the grid is emptied rather than left with the earlier list.
        cursos_.clear();
    }
    ui->grade->setRowCount(int(cursos_.size()));
    for (int r = 0; r < cursos_.size(); ++r) {
        const Course& c = cursos_.at(r);
        ui->grade->setItem(r, 0, grid_setup::cell(c.code));
        ui->grade->setItem(r, 1, grid_setup::cell(c.description));
        // Types other than 0 and 1, including the -1 that a null C_TIP reads as, show an empty
        // cell.
        const QString tipo = c.type == 0 ? QStringLiteral("Interno") : c.type == 1 ? QStringLiteral("Externo") : QString();
        ui->grade->setItem(r, 2, grid_setup::cell(tipo, Qt::AlignCenter));
        ui->grade->setItem(r, 3, grid_setup::cell(QString::number(c.hours), Qt::AlignRight | Qt::AlignVCenter));
    }
    for (int c = 0; c < 4; ++c)
        ui->grade->horizontalHeaderItem(c)->setBackground(c == ordem_ ? kTituloEscolhido : kTitulo);
}

void TT_cad_cursos::gradeTitleClick(int column)
{
    carregaGrade(column);
}

void TT_cad_cursos::gradeDblClick(int row)
{
    if (row < 0 || row >= cursos_.size())
        return;
    ui->cod->setText(cursos_.at(row).code);
    // Reads the course just as if the clerk had typed its code and left the field.
    codExit();
}

void TT_cad_cursos::codExit()
{
    // Buttons and lido_ are reset first, so an empty code or a failed read leaves nothing that
    // Alterar or Excluir could write over.
    for (QPushButton* b : {ui->Incluir, ui->Excluir, ui->Alterar})
        b->setEnabled(false);
    lido_.reset();
    const QString code = ui->cod->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        if (const auto c = CourseStore(ctx_.db).course(code)) {
            ui->des->setText(c->description);
            // A stored type outside 0..1 shows as none chosen, so confere asks for it before the
            // next write.
            ui->tip->setCurrentIndex(c->type >= 0 && c->type <= 1 ? c->type : -1);
            ui->cho->setValue(c->hours);
            ui->Excluir->setEnabled(true);
            ui->Alterar->setEnabled(true);
            lido_ = c;
        } else {
            // An unknown code keeps the description, type and workload already typed, for Incluir
            // to store.
            ui->Incluir->setEnabled(true);
        }
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

Course TT_cad_cursos::doFormulario() const
{
    // The type is the combo index (0 internal, 1 external); the code is trimmed as in codExit.
    return Course{ui->cod->text().trimmed(), ui->des->text(), ui->tip->currentIndex(), ui->cho->value()};
}

// No type or no workload: the focus goes to that field, without a message.
bool TT_cad_cursos::confere()
{
    if (ui->tip->currentIndex() < 0) {
        ui->tip->setFocus();
        return false;
    }
    // A workload of 0 counts as not given.
    if (ui->cho->value() == 0) {
        ui->cho->setFocus();
        return false;
    }
    return true;
}

void TT_cad_cursos::IncluirClick()
{
    if (!confere())
        return;
    try {
        CourseStore(ctx_.db).insertCourse(doFormulario());
    } catch (const DuplicateKey& d) {
        ctx_.prompter.warning(d.message);
        // The focus returns to the code so that another one can be typed.
        ui->cod->setFocus();
        return;
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("O curso não foi gravado; nada foi alterado.\n") + e.text());
        return;
    }
    LimparClick();
    // After a write the grid is re-read by code, whatever order was shown before.
    carregaGrade(0);
}

void TT_cad_cursos::AlterarClick()
{
    // Alterar needs a course read by codExit.
    if (!lido_ || !confere())
        return;
    // The form is taken before saveOverRead runs, so the update writes what was on screen when the
    // button was pressed.
    const Course change = doFormulario();
    SaveOutcome outcome;
    try {
        outcome = saveOverRead(
            ctx_.prompter, *lido_,
            [&](const Course& lido, Course& agora) { return CourseStore(ctx_.db).updateCourse(change, lido, &agora); },
            [this](const Course& agora) {
                // When the stored course differs from lido_, the form shows it and it becomes
                // lido_, so a second Alterar writes over that version.
                ui->des->setText(agora.description);
                ui->tip->setCurrentIndex(agora.type >= 0 && agora.type <= 1 ? agora.type : -1);
                ui->cho->setValue(agora.hours);
                lido_ = agora;
            });
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("O curso não foi alterado; nada foi gravado.\n") + e.text());
        return;
    }
    if (outcome == SaveOutcome::Gone) {
        ui->Alterar->setEnabled(false);
        ui->Excluir->setEnabled(false);
        ui->Incluir->setEnabled(true);   // what was typed may be included anew
        lido_.reset();
    }
    if (outcome == SaveOutcome::Written) {
        LimparClick();
        carregaGrade(0);
    }
}

void TT_cad_cursos::ExcluirClick()
{
    if (!lido_)
        return;
    try {
        // Deleted only as the clerk saw it (see saveOverRead).
        const SaveOutcome outcome = deleteOverRead(
            ctx_.prompter, *lido_,
            [this](const Course& lido, Course& agora) { return CourseStore(ctx_.db).removeCourse(lido, &agora); },
            [this](const Course& agora) {
                ui->des->setText(agora.description);
                ui->tip->setCurrentIndex(agora.type >= 0 && agora.type <= 1 ? agora.type : -1);
                ui->cho->setValue(agora.hours);
                lido_ = agora;
            });
        // On Changed the form now shows the stored course and stays; every other outcome clears
        // the form and re-reads the grid.
        if (outcome == SaveOutcome::Changed)
            return;
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("A exclusão não foi feita; nada foi alterado.\n") + e.text());
        return;
    }
    LimparClick();
    carregaGrade(0);
}

void TT_cad_cursos::LimparClick()
{
    ui->cod->clear();
    ui->des->clear();
    ui->tip->setCurrentIndex(-1);
    ui->cho->setValue(0);
    for (QPushButton* b : {ui->Incluir, ui->Excluir, ui->Alterar})
        b->setEnabled(false);
    ui->cod->setFocus();
}

}  // namespace rh

/*
 * Records the courses one employee took: the employee code loads his course history for the
 * session's company into a grid, and the sequence picks one row into a two-page form. Leaving the
 * code only reads the history. Leaving the sequence, or double-clicking a grid row, also reads
 * that course, filling the form and lido_ and enabling Alterar and Excluir; a sequence of 0
 * instead gets the next free one and enables Incluir. Writes go through CourseStore under the
 * session's company, Alterar and Excluir only over the row as read, and a successful write clears
 * the whole form.
 */
#include "employees/courses/dig_cursos1.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "core/short_date.h"
#include "employees/courses/cad_cursos.h"
#include "employees/courses/course_combo.h"
#include "employees/employee_routines.h"
#include "employees/employee_store.h"
#include "ui/company_switch.h"
#include "ui/data_edit.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/int_edit.h"
#include "ui/tab_order.h"
#include "ui/text_edit.h"
#include "ui_dig_cursos1.h"

#include <QHeaderView>
#include <QShowEvent>

namespace rh {

TT_dig_cursos1::TT_dig_cursos1(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::TT_dig_cursos1>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // Without a company list there is no CompanySwitch; ativa then shows the session's company as
    // the only item.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    ui->grade->setColumnCount(5);
    ui->grade->setHorizontalHeaderLabels({QStringLiteral("SEQ"), QStringLiteral("CURSO"), QStringLiteral("INÍCIO"),
                                          QStringLiteral("FIM"), QStringLiteral("CARGA")});
    ui->grade->setColumnWidth(0, 50);
    ui->grade->setColumnWidth(1, 320);
    ui->grade->setColumnWidth(2, 95);
    ui->grade->setColumnWidth(3, 95);
    ui->grade->horizontalHeader()->setStretchLastSection(true);
    ui->grade->verticalHeader()->setVisible(false);
    ui->grade->verticalHeader()->setDefaultSectionSize(22);
    // Course and grade start with nothing chosen, and IncluirClick asks for both.
    ui->cur->setCurrentIndex(-1);
    ui->con->setCurrentIndex(-1);
    connect(ui->fun, &TTextEdit::exited, this, &TT_dig_cursos1::funExit);
    connect(ui->seq, &TIntEdit::exited, this, &TT_dig_cursos1::seqExit);
    grid_setup::setupKeys(ui->grade, [this](int row) { gradeDblClick(row); });
    connect(ui->novo_curso, &QToolButton::clicked, this, &TT_dig_cursos1::novo_cursoClick);
    connect(ui->Incluir, &QPushButton::clicked, this, &TT_dig_cursos1::IncluirClick);
    connect(ui->Alterar, &QPushButton::clicked, this, &TT_dig_cursos1::AlterarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TT_dig_cursos1::ExcluirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TT_dig_cursos1::LimparClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::reject);
    // "Al&terações" and F9: the history of the courses of the employee shown.
    auto* historico = ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this] {
        return lido_ ? std::optional(coursesTakenChanges(lido_->company, lido_->employee)) : std::nullopt;
    });
    // No write is possible until an employee and a sequence have been read.
    habilita(false, false);
    // One Tab ring in layout order: the key, the tab strip, the fields of the
    // page shown, the buttons.
    tab_order::set({ui->fun, ui->todas_as_empresas, ui->cur, ui->novo_curso, ui->seq, ui->paginas, ui->ent, ui->ins,
                    ui->da1, ui->da2, ui->ch2, ui->con, ui->des1, ui->des2, ui->grade, ui->Incluir, ui->Excluir,
                    ui->Alterar, ui->Limpar, historico->button(), ui->Sair});
    EnterMovesFocus::install(this);
    ui->fun->setFocus();
}

TT_dig_cursos1::~TT_dig_cursos1() = default;

void TT_dig_cursos1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ativa();
}

void TT_dig_cursos1::ativa()
{
    if (empresas_) {
        empresas_->refresh();
    } else if (ui->todas_as_empresas->count() == 0) {
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    }
    // The company drop-down shows whole names: the fixed window widens
    // for the longest one.
    fitCompanyNames(ui->todas_as_empresas);
    // Only widens: a window already wide enough keeps its width.
    const int wanted = layout()->totalMinimumSize().width();
    if (wanted > width())
        setFixedSize(wanted, height());
    // The course list is filled once; novo_cursoClick empties it to force a refill here.
    if (ui->cur->count() == 0) {
        try {
            course_combo::fill(ui->cur, ctx_.db);
        } catch (const DbError& e) {
            ctx_.prompter.error(e.text());
        }
    }
}

void TT_dig_cursos1::done(int result)
{
    // Every way of closing through done(), accept or reject, drops the history grid.
    fechaGrade();
    QDialog::done(result);
}

void TT_dig_cursos1::habilita(bool incluir, bool excluirAlterar)
{
    ui->Incluir->setEnabled(incluir);
    ui->Excluir->setEnabled(excluirAlterar);
    ui->Alterar->setEnabled(excluirAlterar);
    // Dropping lido_ whenever Alterar and Excluir are disabled keeps them from ever writing over a
    // row no longer shown.
    if (!excluirAlterar)
        lido_.reset();
}

void TT_dig_cursos1::fechaGrade()
{
    historico_.clear();
    ui->grade->setRowCount(0);
}

void TT_dig_cursos1::funExit()
{
    confereFuncionario(false);
}

void TT_dig_cursos1::seqExit()
{
    confereFuncionario(true);
}

void TT_dig_cursos1::confereFuncionario(bool deSeq)
{
    // Each lookup starts from an empty grid, no enabled writes and no name, so a step that fails
    // leaves nothing from the last employee.
    fechaGrade();
    habilita(false, false);
    ui->nom->clear();
    QString code = ui->fun->text().trimmed();
    try {
        if (!code.isEmpty()) {
            const std::optional<Employee> e = EmployeeStore(ctx_.db).byCode(code, EmployeeStore::Join::None);
            if (!e) {
                ctx_.prompter.warning(QStringLiteral("Funcionário não encontrado"));
                ui->fun->clear();
                ui->fun->setFocus();
                return;
            }
            // On refusal by confere_empresa the code is cleared just as for an unknown employee.
            if (!confere_empresa(ctx_, ui->todas_as_empresas, e->company)) {
                ui->fun->clear();
                ui->fun->setFocus();
                return;
            }
            ui->nom->setText(e->name);
        }
        // Re-read from the field after the steps above; an empty code ends here with the grid
        // empty.
        code = ui->fun->text().trimmed();
        if (code.isEmpty())
            return;
        // The history and the sequence are read under the session's company, the same one
        // doFormulario writes under.
        const QString empresa = ctx_.session.empresa.str();
        CourseStore store(ctx_.db);
        historico_ = store.coursesOf(empresa, code);
        ui->grade->setRowCount(int(historico_.size()));
        for (int r = 0; r < historico_.size(); ++r) {
            const CourseTaken& t = historico_.at(r);
            ui->grade->setItem(r, 0, grid_setup::cell(QString::number(t.sequence), Qt::AlignRight | Qt::AlignVCenter));
            ui->grade->setItem(r, 1, grid_setup::cell(t.courseName));
            ui->grade->setItem(r, 2, grid_setup::cell(short_date::fixedText(t.first)));
            ui->grade->setItem(r, 3, grid_setup::cell(short_date::fixedText(t.last)));
            ui->grade->setItem(r, 4, grid_setup::cell(QString::number(t.hours), Qt::AlignRight | Qt::AlignVCenter));
        }
        // Leaving the employee code stops here; only the sequence field and the grid go on to read
        // a course.
        if (!deSeq)
            return;
        // A sequence below 1 asks for a new course: with sequences 1 to 3 stored, 4 is proposed
        // and only Incluir is enabled.
        if (ui->seq->value() < 1) {
            ui->seq->setValue(store.nextSequence(empresa, code));
            habilita(true, false);
            return;
        }
        const std::optional<CourseTaken> t = store.taken(empresa, code, ui->seq->value());
        if (!t) {
            ctx_.prompter.warning(QStringLiteral("Curso não encontrado !"));
            // Reset to 0 so the next exit from the field proposes a new sequence.
            ui->seq->setValue(0);
            ui->seq->setFocus();
            return;
        }
        mostra(*t);
        habilita(false, true);
        // The row as read, which Alterar and Excluir hand on for comparison with the stored one.
        lido_ = t;
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

void TT_dig_cursos1::mostra(const CourseTaken& t)
{
    // A course code not in the list leaves the combo with nothing chosen.
    course_combo::select(ui->cur, t.course);
    ui->ent->setText(t.school);
    ui->ins->setText(t.instructor);
    ui->da1->setDate(t.first);
    ui->da2->setDate(t.last);
    ui->ch2->setValue(t.hours);
    // The grade is the combo index (0 none, 1 "A" … 4 "D"); a value beyond the list shows nothing
    // chosen.
    ui->con->setCurrentIndex(t.grade >= 0 && t.grade < ui->con->count() ? t.grade : -1);
    ui->des1->setText(t.remark1);
    ui->des2->setText(t.remark2);
}

void TT_dig_cursos1::gradeDblClick(int row)
{
    if (row < 0 || row >= historico_.size())
        return;
    ui->seq->setValue(historico_.at(row).sequence);
    // Switches to the course page, where the row read next is shown.
    ui->paginas->setCurrentIndex(PaginaCurso);
    confereFuncionario(true);
}

void TT_dig_cursos1::novo_cursoClick()
{
    // Set to "A" before the catalogue opens; the course list is refreshed only when it is still
    // "A" afterwards.
    ctx_.session.operacao = QStringLiteral("A");
    {
        // Scoped so the catalogue dialog is destroyed before the list is rebuilt.
        TT_cad_cursos catalogo(ctx_, this);
        catalogo.exec();
    }
    if (ctx_.session.operacao.str() == u"A") {
        const QString escolhido = course_combo::code(ui->cur);
        // Emptying the combo makes ativa fill it again from the catalogue as it now is; the
        // earlier choice is then restored if its code is still listed.
        ui->cur->clear();
        ativa();
        course_combo::select(ui->cur, escolhido);
    }
}

bool TT_dig_cursos1::confereDatasECarga()
{
    // A date left empty or not a valid date is refused, start date first.
    if (ui->da1->isEmptyDate() || !ui->da1->date().isValid()) {
        ctx_.prompter.warning(QStringLiteral("Indique a data de início do curso"));
        ui->da1->setFocus();
        return false;
    }
    if (ui->da2->isEmptyDate() || !ui->da2->date().isValid()) {
        ctx_.prompter.warning(QStringLiteral("Indique a data de término do curso"));
        ui->da2->setFocus();
        return false;
    }
    if (ui->ch2->value() == 0) {
        ctx_.prompter.warning(QStringLiteral("Indique a carga horária do curso"));
        ui->ch2->setFocus();
        return false;
    }
    return true;
}

CourseTaken TT_dig_cursos1::doFormulario() const
{
    CourseTaken t;
    // The row goes under the session's company.
    t.company = ctx_.session.empresa.str();
    t.employee = ui->fun->text().trimmed();
    // The sequence typed or proposed by seqExit; insertTaken refuses one already stored.
    t.sequence = ui->seq->value();
    t.course = course_combo::code(ui->cur);
    t.school = ui->ent->text();
    t.instructor = ui->ins->text();
    t.first = ui->da1->date();
    t.last = ui->da2->date();
    t.hours = ui->ch2->value();
    // The grade is stored as the combo index, matching M_CON's 0 none, 1 "A" … 4 "D".
    t.grade = ui->con->currentIndex();
    t.remark1 = ui->des1->text();
    t.remark2 = ui->des2->text();
    return t;
}

void TT_dig_cursos1::IncluirClick()
{
    // Shows the course page first, so that any field a check focuses is visible.
    ui->paginas->setCurrentIndex(PaginaCurso);
    if (ui->cur->currentIndex() < 0) {
        ctx_.prompter.warning(QStringLiteral("Indique o curso realizado"));
        ui->cur->setFocus();
        return;
    }
    if (!confereDatasECarga())
        return;
    // Index 0 is a real choice; only no choice at all is refused.
    if (ui->con->currentIndex() < 0) {
        ctx_.prompter.warning(QStringLiteral("Indique o conceito do funcionário"));
        ui->con->setFocus();
        return;
    }
    // Nothing is written unless the clerk confirms.
    if (!confirma(ctx_.prompter, kIncluir))
        return;
    try {
        CourseStore(ctx_.db).insertTaken(doFormulario());
    } catch (const DuplicateKey& d) {
        ctx_.prompter.warning(d.message);
        // The focus goes to the sequence so that another one can be typed.
        ui->seq->setFocus();
        return;
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("O curso não foi gravado; nada foi alterado.\n") + e.text());
        return;
    }
    // A successful inclusion clears the form, the grid and the employee.
    LimparClick();
}

void TT_dig_cursos1::AlterarClick()
{
    ui->paginas->setCurrentIndex(PaginaCurso);
    // Alterar needs a course read through the sequence field or the grid.
    if (!lido_ || !confereDatasECarga())
        return;
    // The form is taken before saveOverRead runs, so the update writes what was on screen when the
    // button was pressed.
    const CourseTaken change = doFormulario();
    SaveOutcome outcome;
    try {
        outcome = saveOverRead(
            ctx_.prompter, *lido_,
            [&](const CourseTaken& lido, CourseTaken& agora) {
                return CourseStore(ctx_.db).updateTaken(change, lido, &agora);
            },
            [this](const CourseTaken& agora) {
                // When the stored row differs from lido_, the form shows it and it becomes lido_,
                // so a second Alterar writes over that version.
                mostra(agora);
                lido_ = agora;
            });
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("O curso não foi alterado; nada foi gravado.\n") + e.text());
        return;
    }
    if (outcome == SaveOutcome::Gone)
        habilita(true, false);   // what was typed may be included anew
    if (outcome == SaveOutcome::Written)
        LimparClick();
}

void TT_dig_cursos1::ExcluirClick()
{
    if (!lido_ || !confirma(ctx_.prompter, kExcluir))
        return;
    try {
        // Deleted only as the clerk saw it (see saveOverRead).
        const SaveOutcome outcome = deleteOverRead(
            ctx_.prompter, *lido_,
            [this](const CourseTaken& lido, CourseTaken& agora) { return CourseStore(ctx_.db).removeTaken(lido, &agora); },
            [this](const CourseTaken& agora) {
                mostra(agora);
                lido_ = agora;
            });
        // On Changed the form now shows the stored row and stays; every other outcome clears
        // everything.
        if (outcome == SaveOutcome::Changed)
            return;
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("A exclusão não foi feita; nada foi alterado.\n") + e.text());
        return;
    }
    LimparClick();
}

void TT_dig_cursos1::LimparClick()
{
    fechaGrade();
    ui->fun->clear();
    ui->nom->clear();
    ui->seq->setValue(0);
    ui->ch2->setValue(0);
    ui->cur->setCurrentIndex(-1);
    ui->con->setCurrentIndex(-1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->ent), static_cast<QLineEdit*>(ui->ins),
                         static_cast<QLineEdit*>(ui->des1), static_cast<QLineEdit*>(ui->des2)})
        e->clear();
    // Null dates leave both date fields empty.
    ui->da1->setDate(QDate());
    ui->da2->setDate(QDate());
    habilita(false, false);
    ui->fun->setFocus();
}

}  // namespace rh

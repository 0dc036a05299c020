/*
 * Lets the user enter one course session (a course from the combo and its two dates) with its
 * shared data and a grid of participants, then record it for all of them or delete it. Choosing
 * the course or leaving either date field runs consultaTurma, which reads that session for the
 * current company. A session found fills the form and grid and enables only Excluir; none found
 * enables only Incluir. Participants are added by code in `fun` and removed by double-click.
 * Incluir and Excluir both end in LimparClick, which disables both buttons again.
 */
#include "employees/courses/dig_cursos2.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "employees/courses/cad_cursos.h"
#include "employees/courses/course_combo.h"
#include "employees/employee_store.h"
#include "ui/data_edit.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/int_edit.h"
#include "ui/tab_order.h"
#include "ui/text_edit.h"
#include "ui_dig_cursos2.h"

#include <QHeaderView>
#include <QShowEvent>

namespace rh {

TT_dig_cursos2::TT_dig_cursos2(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::TT_dig_cursos2>())
{
    ui->setupUi(this);
    // Locks the dialog at the size setupUi gave it, together with the fixed-size window hint.
    setFixedSize(size());
    ui->alunos->setColumnCount(3);
    ui->alunos->setHorizontalHeaderLabels({QStringLiteral("EMP"), QStringLiteral("REGISTRO"), QStringLiteral("NOME")});
    // The grid starts with kLinhasIniciais (60) empty rows; poeNaGrade adds a row only when every
    // row of its column is used.
    ui->alunos->setRowCount(kLinhasIniciais);
    ui->alunos->setColumnWidth(ColEmp, 45);
    ui->alunos->setColumnWidth(ColRegistro, 75);
    ui->alunos->horizontalHeader()->setStretchLastSection(true);
    ui->alunos->verticalHeader()->setDefaultSectionSize(22);
    // No course is selected at first, so consultaTurma returns early until the user picks one.
    ui->cur->setCurrentIndex(-1);
    ui->con->setCurrentIndex(0);
    // Each of these three signals reruns the lookup, so changing the course or either date looks
    // the session up again.
    connect(ui->cur, &QComboBox::activated, this, &TT_dig_cursos2::consultaTurma);
    connect(ui->da1, &TDataEdit::exited, this, &TT_dig_cursos2::consultaTurma);
    connect(ui->da2, &TDataEdit::exited, this, &TT_dig_cursos2::consultaTurma);
    connect(ui->fun, &TTextEdit::exited, this, &TT_dig_cursos2::funExit);
    // Activating a grid row goes to alunosDblClick, which removes that participant after
    // confirmation.
    grid_setup::setupKeys(ui->alunos, [this](int row) { alunosDblClick(row); });
    connect(ui->novo_curso, &QToolButton::clicked, this, &TT_dig_cursos2::novo_cursoClick);
    connect(ui->Incluir, &QPushButton::clicked, this, &TT_dig_cursos2::IncluirClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TT_dig_cursos2::ExcluirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TT_dig_cursos2::LimparClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::reject);
    // "Al&terações" and F9: the history of the courses of the participant
    // on the grid's current row.
    auto* historico = ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this]() -> std::optional<ChangeRecord> {
        // Without a current row, or on an empty row, there is no participant, so no history is
        // offered.
        const int row = ui->alunos->currentRow();
        if (row < 0 || celula(row, ColEmp).isEmpty())
            return std::nullopt;
        return coursesTakenChanges(celula(row, ColEmp), celula(row, ColRegistro));
    });
    // Only consultaTurma enables one of these, and only once a course and both dates are set.
    ui->Incluir->setEnabled(false);
    ui->Excluir->setEnabled(false);
    tab_order::set({ui->cur, ui->novo_curso, ui->da1, ui->da2, ui->paginas, ui->ent, ui->ins, ui->ch2, ui->con, ui->des1,
                    ui->des2, ui->fun, ui->alunos, ui->Incluir, ui->Excluir, ui->Limpar, historico->button(),
                    ui->Sair});
    EnterMovesFocus::install(this);
    ui->cur->setFocus();
}

TT_dig_cursos2::~TT_dig_cursos2() = default;

void TT_dig_cursos2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only non-spontaneous shows, the ones the application itself triggers, load the combo;
    // re-exposures from the window system do not.
    if (!event->spontaneous())
        ativa();
}

void TT_dig_cursos2::ativa()
{
    // A filled combo is not read again; novo_cursoClick clears it to force a reload.
    if (ui->cur->count() > 0)
        return;
    try {
        course_combo::fill(ui->cur, ctx_.db);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

QString TT_dig_cursos2::celula(int row, int column) const
{
    // A cell never set has no item and reads as an empty string, which is how empty rows are
    // detected.
    const QTableWidgetItem* item = ui->alunos->item(row, column);
    return item ? item->text() : QString();
}

bool TT_dig_cursos2::datasPreenchidas() const
{
    return !ui->da1->isEmptyDate() && ui->da1->date().isValid() && !ui->da2->isEmptyDate() && ui->da2->date().isValid();
}

void TT_dig_cursos2::esvaziaGrade()
{
    // Items are deleted but the row count is kept, so rows added past 60 stay as empty rows.
    for (int r = 0; r < ui->alunos->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            delete ui->alunos->takeItem(r, c);
}

QList<std::pair<QString, QString>> TT_dig_cursos2::participantes() const
{
    QList<std::pair<QString, QString>> out;
    // Every row with an empty EMP is skipped, not only trailing ones.
    for (int r = 0; r < ui->alunos->rowCount(); ++r)
        if (!celula(r, ColEmp).isEmpty())
            out.append({celula(r, ColEmp), celula(r, ColRegistro)});
    return out;
}

// Into the first row whose EMP (session lookup) or REGISTRO (a participant
// typed in) is empty; a row is added when all rows are used.
void TT_dig_cursos2::poeNaGrade(const QString& emp, const QString& registro, const QString& nome, bool porRegistro)
{
    // A session lookup fills the first row with empty EMP; a typed participant fills the first
    // with empty REGISTRO. With all 60 rows filled, row reaches 60 and the grid grows to 61 rows.
    const int coluna = porRegistro ? ColRegistro : ColEmp;
    int row = 0;
    while (row < ui->alunos->rowCount() && !celula(row, coluna).isEmpty())
        ++row;
    if (row == ui->alunos->rowCount())
        ui->alunos->setRowCount(row + 1);
    ui->alunos->setItem(row, ColEmp, new QTableWidgetItem(emp));
    ui->alunos->setItem(row, ColRegistro, new QTableWidgetItem(registro));
    ui->alunos->setItem(row, ColNome, new QTableWidgetItem(nome));
}

void TT_dig_cursos2::consultaTurma()
{
    ui->Incluir->setEnabled(false);
    ui->Excluir->setEnabled(false);
    if (ui->cur->currentIndex() < 0 || !datasPreenchidas())
        return;
    try {
        const QList<CourseTaken> turma = CourseStore(ctx_.db).session(
            ctx_.session.empresa.str(), course_combo::code(ui->cur), ui->da1->date(), ui->da2->date());
        // No session for this company, course and dates: only Incluir is offered, and the form and
        // grid keep what was typed.
        if (turma.isEmpty()) {
            ui->Incluir->setEnabled(true);
            return;
        }
        ui->Excluir->setEnabled(true);
        ui->fun->clear();
        // The grid is emptied so the stored participants replace any typed ones.
        esvaziaGrade();
        // The shared fields come from the first record only; each record adds one participant
        // below.
        const CourseTaken& t = turma.first();
        ui->ent->setText(t.school);
        ui->ins->setText(t.instructor);
        ui->da1->setDate(t.first);
        ui->da2->setDate(t.last);
        ui->ch2->setValue(t.hours);
        // A stored grade outside the combo leaves no conceito selected, which IncluirClick then
        // refuses.
        ui->con->setCurrentIndex(t.grade >= 0 && t.grade < ui->con->count() ? t.grade : -1);
        ui->des1->setText(t.remark1);
        ui->des2->setText(t.remark2);
        for (const CourseTaken& p : turma)
            poeNaGrade(p.employeeCompany, p.employee, p.employeeName, false);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
}

void TT_dig_cursos2::funExit()
{
    const QString code = ui->fun->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        const std::optional<Employee> e = EmployeeStore(ctx_.db).byCode(code, EmployeeStore::Join::None);
        if (!e) {
            ctx_.prompter.warning(QStringLiteral("Funcionário não encontrado"));
            ui->fun->clear();
            ui->fun->setFocus();
            return;
        }
        // The scan stops at the first row with an empty REGISTRO and compares only the
        // registration, not the company.
        for (int r = 0; r < ui->alunos->rowCount() && !celula(r, ColRegistro).isEmpty(); ++r) {
            if (celula(r, ColRegistro) == code) {
                ctx_.prompter.warning(QStringLiteral("Funcionário já incluido nesse curso."));
                ui->fun->clear();
                ui->fun->setFocus();
                return;
            }
        }
        poeNaGrade(e->company, e->code, e->name, true);
    } catch (const DbError& err) {
        ctx_.prompter.error(err.text());
        // Returning here skips the clearing below, so the typed code stays in the field after a
        // database error.
        return;
    }
    ui->fun->clear();
    ui->fun->setFocus();
}

void TT_dig_cursos2::alunosDblClick(int row)
{
    if (row < 0 || row >= ui->alunos->rowCount() || celula(row, ColEmp).isEmpty())
        return;
    if (!confirma(ctx_.prompter, kExcluir))
        return;
    // The rows below move up one place; the last row is emptied.
    const int last = ui->alunos->rowCount() - 1;
    for (int r = row; r < last; ++r)
        for (int c = 0; c < 3; ++c) {
            delete ui->alunos->takeItem(r, c);
            if (QTableWidgetItem* below = ui->alunos->takeItem(r + 1, c))
                ui->alunos->setItem(r, c, below);
        }
    for (int c = 0; c < 3; ++c)
        delete ui->alunos->takeItem(last, c);
    ui->fun->clear();
    ui->fun->setFocus();
}

void TT_dig_cursos2::novo_cursoClick()
{
    // After the catalogue is closed and destroyed, the combo is reloaded only if operacao still
    // reads "B".
    ctx_.session.operacao = QStringLiteral("B");
    {
        TT_cad_cursos catalogo(ctx_, this);
        catalogo.exec();
    }
    if (ctx_.session.operacao.str() == u"B") {
        // The chosen code is saved before clearing so that select can restore it after ativa
        // refills the now empty combo.
        const QString escolhido = course_combo::code(ui->cur);
        ui->cur->clear();
        ativa();
        course_combo::select(ui->cur, escolhido);
    }
}

void TT_dig_cursos2::IncluirClick()
{
    // Shows the first page of `paginas` before any check moves focus to a field.
    ui->paginas->setCurrentIndex(0);
    // A course of zero hours is refused.
    if (ui->ch2->value() == 0) {
        ctx_.prompter.warning(QStringLiteral("Indique a carga horária do curso"));
        ui->ch2->setFocus();
        return;
    }
    if (ui->con->currentIndex() < 0) {
        ctx_.prompter.warning(QStringLiteral("Indique o conceito do funcionário"));
        ui->con->setFocus();
        return;
    }
    // Only row 0 is checked: rows fill from the top and removal shifts the rest up.
    if (celula(0, ColEmp).isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Pelo menos um funcionário deverá existir nesse curso."));
        ui->fun->setFocus();
        return;
    }
    if (!confirma(ctx_.prompter, kIncluir))
        return;
    // The record carries only the shared fields; participantes() supplies each participant's
    // company and registration.
    CourseTaken t;
    t.course = course_combo::code(ui->cur);
    t.school = ui->ent->text();
    t.instructor = ui->ins->text();
    t.first = ui->da1->date();
    t.last = ui->da2->date();
    t.hours = ui->ch2->value();
    // The conceito is stored as the combo index.
    t.grade = ui->con->currentIndex();
    t.remark1 = ui->des1->text();
    t.remark2 = ui->des2->text();
    try {
        CourseStore(ctx_.db).insertSession(t, participantes());
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("O curso não foi gravado; nada foi alterado.\n") + e.text());
        // Returning keeps the form as typed, so the user can retry.
        return;
    }
    LimparClick();
}

void TT_dig_cursos2::ExcluirClick()
{
    if (!confirma(ctx_.prompter, kExcluir))
        return;
    try {
        // The session is removed by the current company, the selected course and the dates in the
        // fields.
        CourseStore(ctx_.db).removeSession(ctx_.session.empresa.str(), course_combo::code(ui->cur), ui->da1->date(),
                                           ui->da2->date());
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("A exclusão não foi feita; nada foi alterado.\n") + e.text());
        return;
    }
    LimparClick();
}

void TT_dig_cursos2::LimparClick()
{
    esvaziaGrade();
    ui->Incluir->setEnabled(false);
    ui->Excluir->setEnabled(false);
    // The casts give the initializer list one element type for these fields.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui->ent), static_cast<QLineEdit*>(ui->ins),
                         static_cast<QLineEdit*>(ui->des1), static_cast<QLineEdit*>(ui->des2),
                         static_cast<QLineEdit*>(ui->fun)})
        e->clear();
    // Null dates make datasPreenchidas false, so no lookup runs until both are entered again.
    ui->da1->setDate(QDate());
    ui->da2->setDate(QDate());
    ui->cur->setCurrentIndex(-1);
    // Unlike the constructor's 0, the conceito is left unselected after clearing.
    ui->con->setCurrentIndex(-1);
    ui->ch2->setValue(0);
    ui->fun->setFocus();
}

}  // namespace rh

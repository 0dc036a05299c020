/*
 * Drives the appointment dialog: the date and time select the day list shown in the grid, the
 * number field looks up a candidate, and one action button books or cancels that candidate at that
 * date and time. Leaving any of the three fields runs its exit handler, which reloads the list or
 * repeats the lookup so the button reflects the values shown. Double-clicking a row or picking a
 * candidate in the query fills the number field and runs the same lookup. IncluirClick first runs
 * the focused field's exit rules and acts only if the button still offers what was clicked.
 * Afterwards it resets the candidate fields and reloads the list.
 */
#include "recruitment/scheduling/agendamento.h"

#include "core/database.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/con_candidato.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui/focused_field.h"
#include "ui/grid_setup.h"
#include "ui_agendamento.h"

#include <QApplication>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

namespace rh {

namespace {

const QString kGravarCaption = QStringLiteral("&Gravar");
const QString kIncluirCaption = QStringLiteral("&Incluir");
const QString kExcluirCaption = QStringLiteral("&Excluir");

using field_setup::focusLater;

}  // namespace

TT_agendamento::TT_agendamento(AppContext& ctx, QWidget* parent, TT_con_candidato* query)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_agendamento>()), query_(query)
{
    ui->setupUi(this);
    // Candidate numbers are limited to six characters.
    ui->num->setMaxLength(6);
    grid_setup::setupGrid(ui->grade, {QStringLiteral("HORA"), QStringLiteral("NUMERO"), QStringLiteral("CANDIDATO"),
                                       QStringLiteral("FUNÇÃO"), QStringLiteral("STATUS")},
                          [this](int) { gradeDblClick(); });
    // Widths for the first four columns only; the status column keeps the grid's default.
    const int widths[] = {55, 65, 300, 180};
    for (int c = 0; c < 4; ++c)
        ui->grade->setColumnWidth(c, widths[c]);
    connect(ui->dat, &TDataEdit::exited, this, &TT_agendamento::datExit);
    connect(ui->hor, &THoraEdit::exited, this, &TT_agendamento::horExit);
    connect(ui->num, &TIntEdit::exited, this, &TT_agendamento::numExit);
    connect(ui->consulta_candidato, &QPushButton::clicked, this, &TT_agendamento::consulta_candidatoClick);
    connect(ui->Incluir, &QPushButton::clicked, this, &TT_agendamento::IncluirClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::close);
    // F2 on the number opens the candidate query, as the button does.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TT_agendamento::consulta_candidatoClick);
    EnterMovesFocus::install(this);
}

TT_agendamento::~TT_agendamento() = default;

void TT_agendamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, so the date is reselected only when the program shows the dialog.
    if (!e->spontaneous())
        FormShow();
}

void TT_agendamento::FormShow()
{
    // The whole date selected, so the first digit typed starts it even when
    // the focus arrives with the window's activation.
    QTimer::singleShot(0, ui->dat, [this] {
        ui->dat->setFocus();
        ui->dat->selectAll();
    });
}

void TT_agendamento::setAction(const QString& caption, bool enabled)
{
    ui->Incluir->setText(caption);
    ui->Incluir->setEnabled(enabled);
}

// --- day list -----------------------------------------------------------

void TT_agendamento::refreshDayList()
{
    // Cleared first, so an empty or invalid date, or a failed query, leaves the list closed and
    // without rows, as dayList() and dayListOpen() report.
    rows_.clear();
    listOpen_ = false;
    ui->grade->setRowCount(0);
    if (ui->dat->isEmptyDate() || !ui->dat->date().isValid())
        return;
    // An empty time lists the whole day; a typed time narrows the list to that time.
    const QString hora = ui->hor->isEmptyTime() ? QString() : ui->hor->text();
    try {
        rows_ = AppointmentStore(ctx_.db).dayList(ui->dat->date(), hora);
    } catch (const DbError& e) {
        rows_.clear();
        ctx_.prompter.error(e.text());
        return;
    }
    listOpen_ = true;
    QList<QStringList> cells;
    for (const Appointment& a : rows_)
        cells << QStringList{a.hora, QString::number(a.numero), a.nome, a.funcao, a.status};
    grid_setup::fillGrid(ui->grade, cells);
    // Number right-aligned and status centred; item() is used on every row, so fillGrid must have
    // filled columns 1 and 4.
    for (int r = 0; r < ui->grade->rowCount(); ++r) {
        ui->grade->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->grade->item(r, 4)->setTextAlignment(Qt::AlignCenter);
    }
}

void TT_agendamento::datExit()
{
    refreshDayList();
    // A candidate already shown is weighed again against the new date, so
    // the button never offers an action for a key other than the one typed.
    if (!ui->nom->text().isEmpty())
        lookUpCandidate(false);
}

void TT_agendamento::horExit()
{
    // The time both filters the day list and is part of the appointment key, so leaving it does
    // exactly what leaving the date does.
    datExit();
}

void TT_agendamento::gradeDblClick()
{
    const int row = ui->grade->currentRow();
    // Ignores a double-click with no current row or on a list that failed to load.
    if (!listOpen_ || row < 0 || row >= rows_.size())
        return;
    // Loads the row's candidate number and runs the same lookup as leaving the number field,
    // including the move to the button.
    ui->num->setValue(rows_.at(row).numero);
    numExit();
}

// --- candidate ----------------------------------------------------------

void TT_agendamento::numExit()
{
    lookUpCandidate(true);
}

void TT_agendamento::lookUpCandidate(bool focusButton)
{
    // The button goes back to a disabled "&Gravar" before anything else, so every early return
    // below leaves no action on offer.
    ui->nom->clear();
    setAction(kGravarCaption, false);
    const int numero = ui->num->value();
    // Zero or a negative value means no number; the name stays blank.
    if (numero <= 0)
        return;
    std::optional<Candidate> found;
    try {
        found = CandidateStore(ctx_.db).findByNumber(numero);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    if (!found) {
        ctx_.prompter.info(QStringLiteral("Candidato não encontrado !"));
        focusLater(ui->num);
        return;
    }
    ui->nom->setText(found->nom);
    ui->nom->setCursorPosition(0);
    // With the date or time missing, the name shows but the button stays disabled.
    if (ui->dat->isEmptyDate() || !ui->dat->date().isValid() || ui->hor->isEmptyTime())
        return;
    bool booked = false;
    try {
        booked = AppointmentStore(ctx_.db).exists(ui->dat->date(), ui->hor->text(), numero);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    // "&Excluir" when this exact day, time and number is already booked, "&Incluir" otherwise.
    setAction(booked ? kExcluirCaption : kIncluirCaption, true);
    if (focusButton) {
        // Unless the clerk left the number for the date or the time, to
        // change them first.
        QTimer::singleShot(0, ui->Incluir, [this] {
            QWidget* f = QApplication::focusWidget();
            if (f != ui->dat && f != ui->hor)
                ui->Incluir->setFocus();
        });
    }
}

void TT_agendamento::takeCandidate(int numero, const QString& nome)
{
    // numExit clears the name set here and shows the one the register holds for the number.
    ui->num->setValue(numero);
    ui->nom->setText(nome);
    numExit();
}

void TT_agendamento::consulta_candidatoClick()
{
    // Uses the long-lived query passed to the constructor when there is one; otherwise one is
    // created on first use and held by ownQuery_, which destroys it with the dialog.
    if (!query_) {
        ownQuery_ = std::make_unique<TT_con_candidato>(ctx_, this);
        query_ = ownQuery_.get();
    }
    ctx_.session.operacao = QStringLiteral("B");
    query_->openFor(*this);
}

// --- action -------------------------------------------------------------

bool TT_agendamento::commitFocusedField()
{
    // A shortcut (Alt+I, Alt+E) acts without leaving the field being typed:
    // its leaving rules run first, so the action is weighed on what shows.
    return runFocusedFieldExit(this, {ui->dat, ui->hor, ui->num});
}

void TT_agendamento::IncluirClick()
{
    // The caption is taken before the field's exit rules run, so a change in what the button
    // offers can be noticed.
    const QString caption = ui->Incluir->text();
    if (!ui->Incluir->isEnabled() || !commitFocusedField())
        return;
    if (!ui->Incluir->isEnabled() || ui->Incluir->text() != caption)
        return;   // the field just left changed what the button offers
    const QDate dia = ui->dat->date();
    const QString hora = ui->hor->text();
    const int numero = ui->num->value();
    try {
        if (caption == kIncluirCaption) {
            if (confirma(ctx_.prompter, kIncluir))
                AppointmentStore(ctx_.db).insert(dia, hora, numero);
        } else if (caption == kExcluirCaption) {
            if (confirma(ctx_.prompter, kExcluir))
                AppointmentStore(ctx_.db).remove(dia, hora, numero);
        }
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
    // Whether the action was confirmed, declined or failed, the candidate is cleared and the list
    // reloaded to show what is stored.
    ui->num->setValue(0);
    ui->nom->clear();
    setAction(kGravarCaption, false);
    refreshDayList();
    focusLater(ui->num);
}

}  // namespace rh

#include "recruitment/candidates/con_candidato.h"

#include "core/database.h"
#include "core/text_field_rule.h"
#include "employees/job_title_store.h"
#include "recruitment/candidates/cad_candidato.h"
#include "recruitment/candidates/candidate.h"
#include "recruitment/candidates/candidate_codes.h"
#include "recruitment/candidates/candidate_query_model.h"
#include "recruitment/candidates/con_funcao.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/scheduling/agendamento.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui/focused_field.h"
#include "ui/grid_setup.h"
#include "ui_con_candidato.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QShowEvent>

namespace rh {

namespace {

using field_setup::focusLater;

using field_setup::chosenPosition;

}  // namespace

TT_con_candidato::TT_con_candidato(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::TT_con_candidato>())
{
    ui->setupUi(this);
    field_setup::limit(ui->nom, 40, true);
    field_setup::limit(ui->indic, 40, true);
    field_setup::fillCombo(ui->sexo, candidate_codes::sexos() + QStringList{QStringLiteral("<todos>")});
    field_setup::fillCombo(ui->inst, candidate_codes::instrucoes() + QStringList{QStringLiteral("<todas>")});
    field_setup::fillCombo(ui->esci, candidate_codes::estadosCivisFiltro() + QStringList{QStringLiteral("<todos>")});

    model_ = new CandidateQueryModel(this);
    QTableView* g = ui->grade;
    g->setModel(model_);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_setup::setupKeys(g, [this](int) { gradeDblClick(); });
    g->setWordWrap(false);
    g->verticalHeader()->setVisible(false);
    // Fixed row heights: a new result is laid out without measuring rows.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {58, 100, 290, 170, 140};
    for (int c = 0; c < 5; ++c)
        g->setColumnWidth(c, widths[c]);

    connect(model_, &CandidateQueryModel::fetchFailed, this, [this](const QString& text) { ctx_.prompter.error(text); });
    connect(ui->fun1, &TTextEdit::exited, this, &TT_con_candidato::fun1Exit);
    connect(ui->consulta_funcao, &QPushButton::clicked, this, &TT_con_candidato::consulta_funcaoClick);
    connect(ui->consulta_indicador, &QPushButton::clicked, this, &TT_con_candidato::consulta_indicadorClick);
    connect(ui->Selecionar, &QPushButton::clicked, this, &TT_con_candidato::SelecionarClick);
    connect(ui->Ok, &QPushButton::clicked, this, &TT_con_candidato::OkClick);
    connect(ui->Retorna, &QPushButton::clicked, this, &TT_con_candidato::RetornaClick);
    // The look-up and toggle buttons take no focus; the keyboard reaches
    // them through F2 (look-up of the field being typed), F3 and F4.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &TT_con_candidato::F2Press);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, ui->busca1, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, ui->busca2, &QPushButton::click);
    EnterMovesFocus::install(this);
}

TT_con_candidato::~TT_con_candidato() = default;

// --- opening and closing --------------------------------------------------

int TT_con_candidato::open(Caller caller)
{
    caller_ = caller;
    const int result = exec();
    registration_ = nullptr;
    scheduling_ = nullptr;
    menuRegistration_ = nullptr;
    return result;
}

int TT_con_candidato::openFor(TCad_candidato& registration)
{
    registration_ = &registration;
    return open(Caller::Registration);
}

int TT_con_candidato::openFor(TT_agendamento& scheduling)
{
    scheduling_ = &scheduling;
    return open(Caller::Scheduling);
}

int TT_con_candidato::openFromMenu(std::function<TCad_candidato&()> registration)
{
    menuRegistration_ = std::move(registration);
    return open(Caller::Menu);
}

void TT_con_candidato::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TT_con_candidato::FormShow()
{
    // The situation and the name-search toggle keep their last state.
    ui->nom->clear();
    ui->fun1->clear();
    ui->des_fun->clear();
    ui->indic->clear();
    ui->sexo->setCurrentIndex(ui->sexo->count() - 1);
    ui->esci->setCurrentIndex(ui->esci->count() - 1);
    ui->inst->setCurrentIndex(ui->inst->count() - 1);
    model_->clear();
    ui->Ok->setEnabled(false);
    focusLater(ui->nom);
}

void TT_con_candidato::done(int result)
{
    // However the query closes, its grid is emptied and its rows released.
    model_->clear();
    ui->Ok->setEnabled(false);
    QDialog::done(result);
}

void TT_con_candidato::RetornaClick()
{
    reject();
}

// --- filters ------------------------------------------------------------

CandidateFilter TT_con_candidato::filter() const
{
    CandidateFilter f;
    const QRadioButton* situations[] = {ui->sit0, ui->sit1, ui->sit2, ui->sit3, ui->sit4};
    for (int s = 0; s < 5; ++s)
        if (situations[s]->isChecked())
            f.situacao = QString::number(s);
    f.funcao = ui->fun1->text().trimmed();
    f.indicador = ui->indic->text().trimmed();
    f.sexo = candidate_codes::sexLetter(chosenPosition(ui->sexo));
    f.estadoCivil = chosenPosition(ui->esci);
    f.instrucao = chosenPosition(ui->inst);
    f.nome = ui->nom->text().trimmed();
    f.porPrimeiroNome = ui->busca1->isChecked();
    return f;
}

void TT_con_candidato::fun1Exit()
{
    checkJobTitle();
}

bool TT_con_candidato::checkJobTitle()
{
    ui->fun1->setText(TextFieldRule::normalized(ui->fun1->text(), 3, 0));
    ui->des_fun->clear();
    if (ui->fun1->text().isEmpty())
        return true;
    std::optional<JobTitle> title;
    try {
        title = JobTitleStore(ctx_.db).find(QString::fromLatin1(kCandidateCompany), ui->fun1->text());
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return false;
    }
    if (title) {
        ui->des_fun->setText(title->descricao);
        ui->des_fun->setCursorPosition(0);
        return true;
    }
    ctx_.prompter.warning(QStringLiteral("Função não encontrada"));
    ui->fun1->clear();
    focusLater(ui->fun1);
    return false;
}

void TT_con_candidato::consulta_funcaoClick()
{
    ctx_.session.operacao = QStringLiteral("B");
    TT_con_funcao lookup(ctx_, this);
    lookup.exec();
    if (!lookup.chosen())
        return;
    ui->fun1->setText(lookup.chosen()->codigo);
    if (checkJobTitle())
        focusLater(ui->indic);
}

void TT_con_candidato::consulta_indicadorClick()
{
    ctx_.session.operacao = QStringLiteral("C");
    TT_con_indicador lookup(ctx_, this);
    lookup.exec();
    if (!lookup.chosen())
        return;
    ui->indic->setText(lookup.chosen()->nom);
    focusLater(ui->sexo);
}

void TT_con_candidato::F2Press()
{
    QWidget* f = QApplication::focusWidget();
    if (f == ui->fun1)
        consulta_funcaoClick();
    else if (f == ui->indic)
        consulta_indicadorClick();
}

// --- query and hand-over ---------------------------------------------------

void TT_con_candidato::SelecionarClick()
{
    // Alt+S acts without leaving the field being typed: its leaving rules
    // run first, and a job title refused there stops the query.
    const bool hadCode = QApplication::focusWidget() == ui->fun1 && !ui->fun1->text().trimmed().isEmpty();
    if (!runFocusedFieldExit(this, {ui->fun1, ui->nom, ui->indic}))
        return;
    if (hadCode && ui->fun1->text().isEmpty())
        return;
    try {
        model_->setCursor(CandidateQueryStore(ctx_.db).open(filter()));
    } catch (const DbError& e) {
        model_->clear();
        ctx_.prompter.error(e.text());
    }
    const bool found = model_->rowCount() > 0;
    ui->Ok->setEnabled(found);
    if (found) {
        ui->grade->setCurrentIndex(model_->index(0, 0));
        ui->grade->scrollToTop();
        focusLater(ui->grade);
    }
}

void TT_con_candidato::gradeDblClick()
{
    OkClick();
}

void TT_con_candidato::OkClick()
{
    const QModelIndex current = ui->grade->currentIndex();
    if (!ui->Ok->isEnabled() || !current.isValid() || current.row() >= model_->rowCount())
        return;
    const CandidateQueryRow chosen = model_->row(current.row());
    switch (caller_) {
    case Caller::Registration:
        // The grid is emptied first: the caller's recall then runs on a
        // connection no longer reading the query's rows.
        model_->clear();
        if (registration_)
            registration_->showCandidate(chosen.numero, chosen.documento);
        accept();
        break;
    case Caller::Scheduling:
        model_->clear();
        if (scheduling_)
            scheduling_->takeCandidate(chosen.numero, chosen.nome);
        accept();
        break;
    case Caller::Menu:
        // The registration form shows him in view mode; the query waits and
        // keeps its results.
        if (menuRegistration_)
            menuRegistration_().viewCandidate(chosen.numero, chosen.documento);
        break;
    }
}

}  // namespace rh

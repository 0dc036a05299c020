/*
 * Shows an employee's health profile on four pages: identification (workplace, shift, posture,
 * uniform sizes and colour category), clinical data, anamnesis and follow-ups, the last three each
 * listing its dates in a grid. A lookup (carrega_funcionario) empties the form, reads the employee
 * and profile, fills the grids and the pages for the highlighted dates, and keeps in lido_ what
 * was read. Novo and Alterar make the current page editable; Gravar and Excluir confirm and write
 * through gravaSeNaoMudou, which compares lido_ with what is stored now, and then read the
 * employee again. regraDaPagina sets the buttons from the page, the employee and the highlighted
 * row.
 */
#include "employees/cad_funcionario.h"

#include "changes/change_history_access.h"
#include "core/short_date.h"
#include "core/database.h"
#include "core/stale_record.h"
#include "employees/anamnesis_fields.h"
#include "employees/con_funcionarios.h"
#include "employees/employee_codes.h"
#include "employees/employee_routines.h"
#include "employees/employee_store.h"
#include "employees/profile_store.h"
#include "ui/company_switch.h"
#include "ui/data_edit.h"
#include "ui/enter_moves_focus.h"
#include "ui/grid_setup.h"
#include "ui/int_edit.h"
#include "ui/page_focus.h"
#include "ui/tab_order.h"
#include "ui/text_edit.h"
#include "ui_cad_funcionario.h"

#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>
#include <QTabBar>

namespace rh {

namespace {

// Both the grids and posicionaNaData, which finds a row by its text, go through this, so a date is
// written the same way in both places.
QString mostraData(const QDate& d)
{
    return short_date::text(d);
}

// Indexed by category 0 to 4, like corCategoria and the buttons cor0 to cor4; callers keep the
// category in that range.
const char* const kCategorias[] = {"Não indicada (como padrão)", "Branco", "Amarelo", "Verde", "Cinza"};

}  // namespace

// Category 0, and any number outside 1 to 4, gives the palette's button colour, that is, no colour
// of its own.
QColor TT_cad_funcionario::corCategoria(int categoria)
{
    switch (categoria) {
    case 1: return Qt::white;
    case 2: return Qt::yellow;
    case 3: return QColor(0, 128, 0);
    case 4: return QColor(128, 128, 128);
    default: return QApplication::palette().color(QPalette::Button);
    }
}

// CustomizeWindowHint shows only the hints listed (title, system menu, minimise and close, no
// maximise), and the dialog stays above other windows.
TT_cad_funcionario::TT_cad_funcionario(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::TT_cad_funcionario>())
{
    ui->setupUi(this);
    // The size set in the form file becomes fixed.
    setFixedSize(size());
    // Built after setupUi, since it finds its inputs by name on the anamnesis page.
    anamnese_ = std::make_unique<AnamnesisFields>(ui->pg_anamnese);

    // Without a company list there is no switch; ativa then puts the session's own company in the
    // box.
    if (ctx_.companies) {
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    }
    for (QTableWidget* g : {ui->dc_grade, ui->an_grade, ui->ac_grade}) {
        g->horizontalHeader()->setStretchLastSection(true);
        // "DATA" in bold on every page, whether a row is highlighted or not.
        QFont titulo = g->horizontalHeader()->font();
        titulo.setBold(true);
        g->horizontalHeader()->setFont(titulo);
        g->horizontalHeader()->setHighlightSections(false);
        g->verticalHeader()->setVisible(false);
        g->verticalHeader()->setDefaultSectionSize(22);
    }
    // Four characters, so that a listed size such as "N 10" fits; typed text is cut to three
    // below.
    ui->medida1->lineEdit()->setMaxLength(4);
    connect(ui->medida1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typed sizes are upper case and at most three characters; the
        // listed sizes ("N 10") may be longer.
        QString u = t.toUpper();
        // For example "xxlg" becomes "XXL", while "n 10" matches a listed item (MatchFixedString
        // ignores case) and is kept.
        if (u.size() > 3 && ui->medida1->findText(u, Qt::MatchFixedString) < 0)
            u.truncate(3);
        // The text is rewritten only when it changed, with the cursor kept where it was but no
        // further than the new end.
        if (u != t) {
            const int pos = ui->medida1->lineEdit()->cursorPosition();
            ui->medida1->lineEdit()->setText(u);
            ui->medida1->lineEdit()->setCursorPosition(qMin(pos, int(u.size())));
        }
    });
    // No size, shift or posture is chosen until an employee is read.
    ui->medida1->setCurrentIndex(-1);
    ui->id_turno->setCurrentIndex(-1);
    ui->id_posicao->setCurrentIndex(-1);
    // The colour popup is a child laid over the dialog; it fills its background so nothing beneath
    // shows through.
    ui->cores->setAutoFillBackground(true);
    for (int k = 0; k < 5; ++k) {
        auto* b = ui->cores->findChild<QPushButton*>(QStringLiteral("cor%1").arg(k));
        // Button cor0 keeps its default look; green and grey (3 and 4) take white text, the others
        // black.
        if (k > 0)
            b->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(corCategoria(k).name(), k >= 3 ? QStringLiteral("white") : QStringLiteral("black")));
        connect(b, &QPushButton::clicked, this, [this, k] { coresClick(k); });
    }
    for (int k = 1; k <= kFollowUpTables; ++k) {
        auto* aba = ui->ac_abas->findChild<QPushButton*>(QStringLiteral("ac_aba%1").arg(k));
        // Only the button turning on switches the stack: ac_aba1 shows page 0, and so on.
        connect(aba, &QPushButton::toggled, this, [this, k](bool on) {
            if (on)
                ui->ac_pilha->setCurrentIndex(k - 1);
        });
    }

    connect(ui->fun, &TTextEdit::exited, this, &TT_cad_funcionario::funExit);
    connect(ui->busca_fun, &QToolButton::clicked, this, &TT_cad_funcionario::busca_funClick);
    connect(ui->paginas, &QTabWidget::currentChanged, this, &TT_cad_funcionario::paginasChange);
    const std::pair<QTableWidget*, Pagina> grades[] = {
        {ui->dc_grade, DadosClinicos}, {ui->an_grade, Anamnese}, {ui->ac_grade, Acompanhamento}};
    for (const auto& [grade, pagina] : grades) {
        const Pagina p = pagina;
        connect(grade, &QTableWidget::cellClicked, this, [this, p](int row, int) { gradeClick(p, row); });
        // The highlighted date is the one shown (and the one "&Excluir"
        // deletes), also when the arrow keys move it.
        connect(grade, &QTableWidget::currentCellChanged, this, [this, p](int row, int, int previous, int) {
            // gradesAbertas_ is false while the grids are filled, so setCurrentCell there loads
            // nothing; with a mouse button down the click is left to cellClicked, so a row is not
            // loaded twice.
            if (gradesAbertas_ && row != previous && QApplication::mouseButtons() == Qt::NoButton)
                gradeClick(p, row);
        });
        grid_setup::setupKeys(grade, [this, p](int row) { gradeClick(p, row); });
    }
    connect(ui->Novo, &QPushButton::clicked, this, &TT_cad_funcionario::NovoClick);
    connect(ui->Alterar, &QPushButton::clicked, this, &TT_cad_funcionario::AlterarClick);
    connect(ui->Gravar, &QPushButton::clicked, this, &TT_cad_funcionario::GravarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TT_cad_funcionario::ExcluirClick);
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->medida_cor, &QPushButton::clicked, this, &TT_cad_funcionario::medida_corClick);
    // "Al&terações" and F9: the history of the employee's profile, the
    // pages the user may open.
    ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this]() -> std::optional<ChangeRecord> {
        // With no employee shown there is no history to open.
        if (!mostrado_)
            return std::nullopt;
        return profileChanges(mostrado_->company, mostrado_->code, ctx_.session);
    });

    // The dates stay locked until Novo; the pages start in the showing colour, with every button
    // off.
    ui->dc_dat->setEnabled(false);
    ui->ac_dat->setEnabled(false);
    for (Pagina p : {Identificacao, DadosClinicos, Anamnese, Acompanhamento})
        preparaPagina(p, cor_consulta(), false);
    for (QPushButton* b : {ui->Gravar, ui->Novo, ui->Excluir, ui->Alterar})
        b->setEnabled(false);
    // The tab strip where it stands on screen: after the company box,
    // before the fields of the page.
    tab_order::set({ui->todas_as_empresas, ui->paginas});
    page_focus::altLetterEntersPage(ui->paginas);
    EnterMovesFocus::install(this);
    ui->fun->setFocus();
}

TT_cad_funcionario::~TT_cad_funcionario() = default;

TT_cad_funcionario::Pagina TT_cad_funcionario::pagina() const
{
    // Clamped, so no tab (-1) reads as Identificacao and the result always names one of the four
    // pages.
    return Pagina(qBound(0, ui->paginas->currentIndex(), 3));
}

QColor TT_cad_funcionario::corJanela() const
{
    return QApplication::palette().color(QPalette::Base);
}

QTableWidget* TT_cad_funcionario::gradeDa(Pagina pagina) const
{
    switch (pagina) {
    case DadosClinicos: return ui->dc_grade;
    case Anamnese: return ui->an_grade;
    case Acompanhamento: return ui->ac_grade;
    default: return nullptr;
    }
}

TDataEdit* TT_cad_funcionario::dataDa(Pagina pagina) const
{
    switch (pagina) {
    case DadosClinicos: return ui->dc_dat;
    case Anamnese: return ui->an_dat;
    case Acompanhamento: return ui->ac_dat;
    default: return nullptr;
    }
}

int TT_cad_funcionario::linhaAtual(Pagina pagina) const
{
    QTableWidget* g = gradeDa(pagina);
    // -1 while the grids are closed, on the identification page (which has no grid) or with no row
    // highlighted; callers index clinicos_, anamneses_ and acompanhamentos_ with it, which holds
    // because abreGrades gives each grid one row per element in the same order.
    if (!gradesAbertas_ || !g)
        return -1;
    const int row = g->currentRow();
    return row >= 0 && row < g->rowCount() ? row : -1;
}

// ---------------------------------------------------------------- opening

void TT_cad_funcionario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for, not one the window system sends (as when a minimised
    // window comes back), refreshes the companies and the pages the user may see.
    if (!event->spontaneous())
        ativa();
}

void TT_cad_funcionario::ativa()
{
    if (empresas_) {
        empresas_->refresh();
    } else if (ui->todas_as_empresas->count() == 0) {
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    }
    // Rights 3, 4 and 5 decide whether the clinical, anamnesis and follow-up pages show; a hidden
    // current page falls back to identification.
    ui->paginas->setTabVisible(DadosClinicos, ctx_.session.temDireito(3));
    ui->paginas->setTabVisible(Anamnese, ctx_.session.temDireito(4));
    ui->paginas->setTabVisible(Acompanhamento, ctx_.session.temDireito(5));
    if (!ui->paginas->isTabVisible(ui->paginas->currentIndex()))
        ui->paginas->setCurrentIndex(Identificacao);
    ui->fun->setFocus();
}

// ---------------------------------------------------------------- lookup

void TT_cad_funcionario::funExit()
{
    carrega_funcionario();
}

void TT_cad_funcionario::busca_funClick()
{
    ctx_.session.operacao = QStringLiteral("B");
    TT_con_funcionarios consulta(ctx_, this);
    // A cancelled lookup, or one with nobody chosen, leaves the form as it was.
    if (consulta.exec() != QDialog::Accepted || !consulta.escolhido())
        return;
    ui->fun->setText(consulta.escolhido()->code);
    carrega_funcionario();
}

// Empties the employee's lines and identification, closes the grids and forgets the employee, so
// Gravar and Excluir do nothing until the next lookup; the other pages' texts are emptied by
// carrega_paginas or done.
void TT_cad_funcionario::limpa()
{
    ui->foto->clear();
    ui->dc_dat->setEnabled(false);
    for (QPushButton* b : {ui->Novo, ui->Alterar, ui->Excluir, ui->Gravar})
        b->setEnabled(false);
    for (QLabel* l : {ui->des_fun, ui->fun_fun, ui->adm_fun, ui->nas_fun, ui->ida_fun, ui->escala_fun, ui->sexo_fun})
        l->clear();
    ui->medida1->setCurrentIndex(-1);
    ui->medida1->setEditText(QString());
    ui->medida2->setValue(0);
    ui->medida3->setValue(0);
    mostraCategoria(0);
    ui->id_local->clear();
    ui->id_turno->setCurrentIndex(-1);
    ui->id_posicao->setCurrentIndex(-1);
    fechaGrades();
    mostrado_.reset();
}

void TT_cad_funcionario::carrega_funcionario()
{
    // The form is emptied first, so an unknown code or a failure leaves no earlier employee on the
    // screen; each way out ends in regraDaPagina so the buttons match.
    limpa();
    const QString code = ui->fun->text().trimmed();
    if (code.isEmpty()) {
        regraDaPagina();
        return;
    }
    try {
        EmployeeStore store(ctx_.db);
        const std::optional<Employee> e = store.byCode(code, EmployeeStore::Join::JobTitle);
        if (!e) {
            ctx_.prompter.warning(QStringLiteral("Funcionário não encontrado"));
            ui->fun->clear();
            ui->fun->setFocus();
            regraDaPagina();
            return;
        }
        // An employee whose company confere_empresa refuses is cleared away like an unknown code.
        if (!confere_empresa(ctx_, ui->todas_as_empresas, e->company)) {
            ui->fun->clear();
            ui->fun->setFocus();
            regraDaPagina();
            return;
        }
        mostrado_ = e;
        ui->des_fun->setText(e->name);
        ui->fun_fun->setText(e->jobDescription);
        ui->adm_fun->setText(mostraData(e->admission));
        ui->nas_fun->setText(mostraData(e->birth));
        ui->ida_fun->setText(idade(e->birth, ctx_.clock.today()));
        ui->sexo_fun->setText(sexoPerfil(e->sex));
        ui->medida1->setEditText(e->shirtSize);
        ui->medida2->setValue(uniformSize(e->trousersSize));
        ui->medida3->setValue(uniformSize(e->shoeSize));
        // A colour outside 0 to 4 leaves category 0 from limpa, which keeps the kCategorias index
        // in range.
        if (e->uniformColour >= 0 && e->uniformColour <= 4)
            mostraCategoria(e->uniformColour);
        if (pagina() != Identificacao)
            ui->Novo->setEnabled(true);
        ui->escala_fun->setText(store.rosterName(e->company, e->code).value_or(QString()));
        // lido_ starts afresh with what the save compares: the uniform and identification here,
        // the grid rows in abreGrades and the follow-up texts in carrega_paginas.
        lido_ = ProfileAsRead();
        lido_.shirt = e->shirtSize;
        lido_.trousers = e->trousersSize;
        lido_.shoes = e->shoeSize;
        lido_.colour = e->uniformColour;
        lido_.identification = ProfileStore(ctx_.db).identification(e->company, e->code);
        if (const auto& id = lido_.identification) {
            ui->id_local->setText(id->workplace);
            // Stored indices are clamped to the list: with three items 7 becomes 2, and -1 leaves
            // nothing chosen.
            ui->id_turno->setCurrentIndex(qBound(-1, id->shift, ui->id_turno->count() - 1));
            ui->id_posicao->setCurrentIndex(qBound(-1, id->posture, ui->id_posicao->count() - 1));
        }
        // abreGrades comes before carrega_paginas, which shows the highlighted row of each grid.
        abreGrades(e->company, e->code);
        carrega_paginas();
        prepara_pagina(cor_consulta(), false);
        regraDaPagina();
        // The photo last, so a photo that cannot be shown is reported with
        // the rest of the employee already on the screen.
        carrega_foto(ctx_, e->code, ui->foto);
    } catch (const DbError& err) {
        ctx_.prompter.error(err.text());
        regraDaPagina();
    }
}

void TT_cad_funcionario::fechaGrades()
{
    // Cleared before the rows go, so the highlight moving as the rows are removed loads nothing.
    gradesAbertas_ = false;
    clinicos_.clear();
    anamneses_.clear();
    acompanhamentos_.clear();
    for (QTableWidget* g : {ui->dc_grade, ui->an_grade, ui->ac_grade})
        g->setRowCount(0);
}

void TT_cad_funcionario::abreGrades(const QString& company, const QString& code)
{
    gradesAbertas_ = false;   // filling moves the highlight: nothing to show yet
    ProfileStore store(ctx_.db);
    clinicos_ = store.clinicalRows(company, code);
    anamneses_ = store.anamnesisRows(company, code);
    acompanhamentos_ = store.followUpDates(company, code);
    // What the grids show is also what the save compares with the stored rows.
    lido_.clinical = clinicos_;
    lido_.anamnesis = anamneses_;
    lido_.followUpDates = acompanhamentos_;
    // Follow-up texts are read for one date only, in carrega_paginas.
    lido_.followUpShown.reset();
    auto fill = [](QTableWidget* g, const QList<QDate>& dates) {
        // One row per date, in the order the store gives them; the last row is highlighted and
        // scrolled into view, so each page opens on it.
        g->setRowCount(int(dates.size()));
        for (int i = 0; i < dates.size(); ++i)
            g->setItem(i, 0, new QTableWidgetItem(mostraData(dates.at(i))));
        if (!dates.isEmpty()) {
            g->setCurrentCell(int(dates.size()) - 1, 0);
            g->scrollToBottom();
        }
    };
    QList<QDate> d1, d2;
    for (const ClinicalRow& r : clinicos_)
        d1 << r.date;
    for (const AnamnesisRow& r : anamneses_)
        d2 << r.date;
    fill(ui->dc_grade, d1);
    fill(ui->an_grade, d2);
    fill(ui->ac_grade, acompanhamentos_);
    // Only from here on do grid movements load pages.
    gradesAbertas_ = true;
}

void TT_cad_funcionario::carrega_paginas()
{
    // Each page shows its grid's highlighted row, or empty inputs when none is highlighted; the
    // notes are read only for a row, so their box is emptied first.
    const int c = linhaAtual(DadosClinicos);
    const ClinicalRow clinico = c >= 0 ? clinicos_.at(c) : ClinicalRow{};
    ui->dc_dat->setDate(clinico.date);
    ui->dc_alt->setText(clinico.height);
    ui->dc_pes->setText(clinico.weight);
    ui->dc_imc->setText(clinico.bodyMassIndex);
    ui->dc_pa->setText(clinico.bloodPressure);
    ui->dc_gli->setText(clinico.glucose);
    ui->dc_tri->setText(clinico.triglycerides);
    ui->dc_out->setText(clinico.other);
    ui->dc_txt->clear();
    if (c >= 0)
        le_texto_longo(clinico.notes, ui->dc_txt);

    const int a = linhaAtual(Anamnese);
    ui->an_dat->setDate(a >= 0 ? anamneses_.at(a).date : QDate());
    anamnese_->show(a >= 0 ? &anamneses_.at(a) : nullptr);

    // The grid holds only dates: the texts of the highlighted date are read here, and lido_ keeps
    // that date and its texts for the save to compare.
    const QList<QPlainTextEdit*> caixas = ui->ac_pilha->findChildren<QPlainTextEdit*>();
    for (QPlainTextEdit* t : caixas)
        t->clear();
    const int f = linhaAtual(Acompanhamento);
    ui->ac_dat->setDate(f >= 0 ? acompanhamentos_.at(f) : QDate());
    lido_.followUpShown.reset();
    if (f >= 0 && mostrado_) {
        const FollowUpTexts textos = ProfileStore(ctx_.db).followUp(mostrado_->company, mostrado_->code,
                                                                   acompanhamentos_.at(f));
        lido_.followUpShown = acompanhamentos_.at(f);
        lido_.followUpTexts = textos;
        // Box ac_txt1 holds text 0, and so on, the same order in which grava writes them.
        for (int k = 1; k <= kFollowUpTables; ++k)
            le_texto_longo(textos[k - 1], ui->ac_pilha->findChild<QPlainTextEdit*>(QStringLiteral("ac_txt%1").arg(k)));
    }
}

void TT_cad_funcionario::prepara_pagina(const QColor& cor, bool limpa)
{
    preparaPagina(pagina(), cor, limpa);
}

// Paints one page's inputs with `cor`, the showing colour or the window colour while editing, and
// with `limpa` empties them; the identification inputs and the anamnesis answers and shift are
// never emptied here.
void TT_cad_funcionario::preparaPagina(Pagina pagina, const QColor& cor, bool limpa)
{
    switch (pagina) {
    case Identificacao:
        for (QWidget* w : std::initializer_list<QWidget*>{ui->id_local, ui->id_turno, ui->id_posicao, ui->medida1,
                                                         ui->medida2, ui->medida3})
            paintInput(w, cor);
        break;
    case DadosClinicos: {
        const QList<QLineEdit*> campos{ui->dc_alt, ui->dc_pes, ui->dc_imc, ui->dc_pa, ui->dc_gli, ui->dc_tri, ui->dc_out};
        if (limpa) {
            for (QLineEdit* e : campos)
                e->clear();
            ui->dc_txt->clear();
        }
        paintInput(ui->dc_dat, cor);
        for (QLineEdit* e : campos)
            paintInput(e, cor);
        paintInput(ui->dc_txt, cor);
        break;
    }
    case Anamnese:
        if (limpa)
            anamnese_->clear();
        paintInput(ui->an_dat, cor);
        anamnese_->paint(cor);
        break;
    case Acompanhamento:
        for (QPlainTextEdit* t : ui->ac_pilha->findChildren<QPlainTextEdit*>()) {
            if (limpa)
                t->clear();
            paintInput(t, cor);
        }
        paintInput(ui->ac_dat, cor);
        break;
    }
}

// ---------------------------------------------------------------- pages and grids

void TT_cad_funcionario::regraDaPagina()
{
    // Every button goes off first; Gravar is turned on only by Novo and Alterar.
    for (QPushButton* b : {ui->Alterar, ui->Excluir, ui->Gravar, ui->Novo})
        b->setEnabled(false);
    const Pagina p = pagina();
    if (p == Identificacao) {
        // Changing the identification needs an employee on the screen.
        ui->Alterar->setEnabled(mostrado_.has_value());
        return;
    }
    // With the grids closed there is no row to add to, change or delete.
    if (!gradesAbertas_)
        return;
    const bool temLinha = linhaAtual(p) >= 0;
    ui->Alterar->setEnabled(temLinha);
    ui->Excluir->setEnabled(temLinha);
    // Novo needs only an employee; Alterar and Excluir need a highlighted row.
    ui->Novo->setEnabled(true);
}

void TT_cad_funcionario::paginasChange()
{
    // The page shown is not being edited ("&Gravar" goes off): its inputs
    // take the showing colour; what was typed stays until the next lookup.
    regraDaPagina();
    prepara_pagina(cor_consulta(), false);
}

void TT_cad_funcionario::gradeClick(Pagina pagina, int row)
{
    // A grid of another page than the one shown is ignored.
    if (pagina != this->pagina())
        return;
    // Moving to a row ends any editing: Gravar goes off, the date locks and the page is emptied in
    // the showing colour, then every page is refilled from its highlighted row.
    ui->Gravar->setEnabled(false);
    dataDa(pagina)->setEnabled(false);
    prepara_pagina(cor_consulta(), true);
    if (row >= 0 && row < gradeDa(pagina)->rowCount()) {
        try {
            carrega_paginas();
        } catch (const DbError& e) {
            // A failure reading the follow-up texts is reported, and the page stays empty.
            ctx_.prompter.error(e.text());
        }
    }
}

// ---------------------------------------------------------------- buttons

void TT_cad_funcionario::NovoClick()
{
    // A new entry starts from an empty, editable page; identification has no date and keeps its
    // inputs.
    prepara_pagina(corJanela(), true);
    ui->Gravar->setEnabled(true);
    const Pagina p = pagina();
    if (p == Identificacao)
        return;
    if (p == Anamnese)
        ui->an_paginas->setCurrentWidget(ui->an_pagina1);
    // On a grid page the date is cleared and unlocked for the new entry's date.
    TDataEdit* data = dataDa(p);
    data->clear();
    data->setEnabled(true);
    data->setFocus();
}

void TT_cad_funcionario::AlterarClick()
{
    // What was typed since is dropped: the page is read again from the highlighted row before it
    // turns editable.
    try {
        carrega_paginas();
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    // The date stays locked, so the change is written at the date shown.
    prepara_pagina(corJanela(), false);
    ui->Gravar->setEnabled(true);
    switch (pagina()) {
    case Identificacao: ui->id_local->setFocus(); break;
    case DadosClinicos: ui->dc_alt->setFocus(); break;
    case Anamnese:
        ui->an_paginas->setCurrentWidget(ui->an_pagina1);
        ui->an_loc->setFocus();
        break;
    case Acompanhamento:
        if (QWidget* folha = ui->ac_pilha->currentWidget())
            if (auto* caixa = folha->findChild<QPlainTextEdit*>())
                caixa->setFocus();
        break;
    }
}

std::optional<QDate> TT_cad_funcionario::dataDoCampo(TDataEdit* campo)
{
    const QDate d = campo->date();
    // An invalid date is reported with the text as typed, and the save or deletion stops.
    if (!d.isValid()) {
        ctx_.prompter.error(QStringLiteral("'%1' não é uma data válida").arg(campo->text()));
        return std::nullopt;
    }
    return d;
}

void TT_cad_funcionario::GravarClick()
{
    if (!mostrado_)
        return;
    // After a write the employee is read again, so the grids and lido_ show what is stored now.
    if (grava(pagina()))
        carrega_funcionario();
}

void TT_cad_funcionario::ExcluirClick()
{
    if (!mostrado_)
        return;
    if (exclui(pagina()))
        carrega_funcionario();
}

bool TT_cad_funcionario::grava(Pagina p)
{
    const QString empresa = mostrado_->company;
    const QString codigo = mostrado_->code;
    try {
        if (p == Identificacao) {
            // Sizes are checked before the question is asked: trousers and shoes from 0 to 99.
            if (ui->medida2->value() < 0 || ui->medida2->value() > 99 || ui->medida3->value() < 0 ||
                ui->medida3->value() > 99) {
                ctx_.prompter.warning(QStringLiteral("Calça e Nº Sapato aceitam números de 0 a 99."));
                return false;
            }
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma os NOVOS Dados de Identificação")))
                return false;
            // Shift and posture are stored as list indices (-1 with nothing chosen), and the
            // colour as the category last picked in the popup.
            Identification id{ui->id_local->text(), ui->id_turno->currentIndex(), ui->id_posicao->currentIndex()};
            Uniform u{ui->medida1->currentText(), ui->medida2->value(), ui->medida3->value(), categoria_};
            // Identification has no date, so an invalid QDate is passed.
            return gravaSeNaoMudou(p, QDate(), [&](ProfileStore& s) { s.saveIdentification(empresa, codigo, id, u); });
        }
        TDataEdit* campo = dataDa(p);
        const std::optional<QDate> data = dataDoCampo(campo);
        if (!data)
            return false;
        // The date as typed goes at the end of each question, on its own line.
        const QString em = QStringLiteral(" ,\r\nEm: ") + campo->text() + QStringLiteral(" ?");
        if (p == DadosClinicos) {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma os NOVOS Dados Clínicos") + em))
                return false;
            ClinicalRow r{*data,           ui->dc_alt->text(), ui->dc_pes->text(), ui->dc_imc->text(),
                          ui->dc_pa->text(), ui->dc_gli->text(), ui->dc_tri->text(), ui->dc_out->text(),
                          grava_texto_longo(ui->dc_txt)};
            return gravaSeNaoMudou(p, *data, [&](ProfileStore& s) { s.saveClinical(empresa, codigo, r); });
        } else if (p == Anamnese) {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma os NOVOS Dados - Anamnese") + em))
                return false;
            AnamnesisRow r = anamnese_->read();
            r.date = *data;
            return gravaSeNaoMudou(p, *data, [&](ProfileStore& s) { s.saveAnamnesis(empresa, codigo, r); });
        } else {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma os NOVOS Acompanhamentos") + em))
                return false;
            // All the follow-up boxes are written together for the one date.
            FollowUpTexts textos;
            for (int k = 1; k <= kFollowUpTables; ++k)
                textos[k - 1] = grava_texto_longo(ui->ac_pilha->findChild<QPlainTextEdit*>(QStringLiteral("ac_txt%1").arg(k)));
            return gravaSeNaoMudou(p, *data, [&](ProfileStore& s) { s.saveFollowUp(empresa, codigo, *data, textos); });
        }
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("Os dados não foram gravados; nada foi alterado.\n") + e.text());
        return false;
    }
}

// Writes one page through ProfileRevision, which compares that part of lido_ with what is stored
// now; partes is indexed by the Pagina value, so its order follows the pages'. When another clerk
// changed the record, the question of saveOverRead or deleteOverRead decides: Yes writes again
// over what is stored now, and No reads the employee again on this date. Only Written gives true;
// Gone is reported and gives false.
bool TT_cad_funcionario::gravaSeNaoMudou(Pagina p, const QDate& data, const std::function<void(ProfileStore&)>& write,
                                         bool exclusao)
{
    static const ProfileRevision::Part partes[] = {ProfileRevision::Part::Identification,
                                                   ProfileRevision::Part::Clinical,
                                                   ProfileRevision::Part::Anamnesis,
                                                   ProfileRevision::Part::FollowUp};
    ProfileRevision revision(ctx_.db, mostrado_->company, mostrado_->code);
    const auto save = [&](const ProfileAsRead& lido, ProfileAsRead& agora) {
        return revision.save(partes[p], data, lido, agora, write);
    };
    // The stored record passed in is not used: the whole employee is read again, and the grid
    // moves back to the date.
    const auto reload = [&](const ProfileAsRead&) {
        carrega_funcionario();
        posicionaNaData(p, data);
    };
    if (exclusao)
        return deleteOverRead(ctx_.prompter, lido_, save, reload) == SaveOutcome::Written;
    return saveOverRead(ctx_.prompter, lido_, save, reload) == SaveOutcome::Written;
}

// A row is found by its shown text, so the date must be written by mostraData the same way;
// nothing happens for an invalid date or when another page is now shown.
void TT_cad_funcionario::posicionaNaData(Pagina p, const QDate& data)
{
    QTableWidget* grade = gradeDa(p);
    if (!grade || !data.isValid() || pagina() != p)
        return;
    for (int i = 0; i < grade->rowCount(); ++i) {
        if (grade->item(i, 0) && grade->item(i, 0)->text() == mostraData(data)) {
            grade->setCurrentCell(i, 0);
            // Loads the row into the page and turns on Alterar and Excluir for it.
            gradeClick(p, i);
            regraDaPagina();
            return;
        }
    }
}

bool TT_cad_funcionario::exclui(Pagina p)
{
    if (p == Identificacao)
        return false;
    // The page's date field names the entry deleted: the highlighted row's date, unless another
    // was typed after Novo.
    TDataEdit* campo = dataDa(p);
    const std::optional<QDate> data = dataDoCampo(campo);
    if (!data)
        return false;
    const QString em = QStringLiteral(",\r\nEm: ") + campo->text() + QStringLiteral(" ?");
    try {
        if (p == DadosClinicos) {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma a EXCLUSÃO dos Dados Clínicos ") + em))
                return false;
        } else if (p == Anamnese) {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma a EXCLUSÃO dos Dados - Anamnese ") + em))
                return false;
        } else {
            if (!ctx_.prompter.confirm(QStringLiteral("Você confirma a EXCLUSÃO dos Acompanhamentos") + em))
                return false;
        }
        // Deleted only as the clerk saw it (see saveOverRead).
        const QString empresa = mostrado_->company;
        const QString codigo = mostrado_->code;
        // `true` makes the write a deletion: the deletion questions are asked, and an entry
        // already gone counts as not deleted.
        return gravaSeNaoMudou(
            p, *data,
            [&](ProfileStore& s) {
                if (p == DadosClinicos)
                    s.deleteClinical(empresa, codigo, *data);
                else if (p == Anamnese)
                    s.deleteAnamnesis(empresa, codigo, *data);
                else
                    s.deleteFollowUp(empresa, codigo, *data);
            },
            true);
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("A exclusão não foi feita; nada foi alterado.\n") + e.text());
        return false;
    }
}

// ---------------------------------------------------------------- category colour

void TT_cad_funcionario::mostraCategoria(int categoria)
{
    // categoria_ is what grava stores; the button shows the category's name and, from 1 up, its
    // colour.
    categoria_ = categoria;
    ui->medida_cor->setText(QString::fromUtf8(kCategorias[categoria]));
    if (categoria == 0)
        ui->medida_cor->setStyleSheet(QString());
    else
        ui->medida_cor->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                          .arg(corCategoria(categoria).name(),
                                               categoria >= 3 ? QStringLiteral("white") : QStringLiteral("black")));
}

// While the popup is open everything else is disabled, so only a colour can be chosen; coresClick
// and done unlock again.
void TT_cad_funcionario::bloqueia(bool bloqueado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->gb_funcionario, ui->gb_empresa, ui->paginas, ui->barra})
        w->setEnabled(!bloqueado);
}

void TT_cad_funcionario::medida_corClick()
{
    bloqueia(true);
    // The popup goes just below the button, in the dialog's coordinates, kept inside the dialog:
    // with the dialog 600 wide and the popup 150, an x of 500 becomes 450.
    const QPoint abaixo = ui->medida_cor->mapTo(this, QPoint(0, ui->medida_cor->height() + 2));
    ui->cores->adjustSize();
    ui->cores->move(qBound(0, abaixo.x(), width() - ui->cores->width()),
                    qBound(0, abaixo.y(), height() - ui->cores->height()));
    ui->cores->raise();
    ui->cores->show();
    if (auto* atual = ui->cores->findChild<QPushButton*>(QStringLiteral("cor%1").arg(categoria_)))
        atual->setFocus();
}

void TT_cad_funcionario::coresClick(int categoria)
{
    // The choice is only shown and kept in categoria_; Gravar on identification stores it.
    mostraCategoria(categoria);
    ui->cores->hide();
    bloqueia(false);
    ui->medida_cor->setFocus();
}

// ---------------------------------------------------------------- closing

void TT_cad_funcionario::done(int result)
{
    // Closing empties everything, so the next show starts blank: carrega_funcionario with no code
    // runs limpa and turns the buttons off, and the pages' inputs, which limpa leaves alone, are
    // emptied one by one.
    ui->cores->hide();
    bloqueia(false);
    fechaGrades();
    ui->dc_dat->setEnabled(false);
    ui->fun->clear();
    carrega_funcionario();
    for (TDataEdit* d : {ui->dc_dat, ui->an_dat, ui->ac_dat})
        d->clear();
    for (QLineEdit* e : {ui->dc_alt, ui->dc_pes, ui->dc_imc, ui->dc_pa, ui->dc_gli, ui->dc_tri, ui->dc_out})
        e->clear();
    ui->dc_txt->clear();
    anamnese_->clear();
    for (QPlainTextEdit* t : ui->ac_pilha->findChildren<QPlainTextEdit*>())
        t->clear();
    for (QPushButton* b : {ui->Novo, ui->Alterar, ui->Excluir, ui->Gravar})
        b->setEnabled(false);
    QDialog::done(result);
}

}  // namespace rh

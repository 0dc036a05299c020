/*
 * Candidate registration dialog: it recalls a candidate by number or by identity document, as the
 * session's acesso_candidato setting chooses, shows his fields, photo and history, and includes,
 * alters or deletes him. A recall keeps a CandidateAsRead snapshot of the row, history lines and
 * photo bytes; alteration and deletion are checked against it through saveOverRead and
 * deleteOverRead. setFlags ties the Incluir, Excluir and Alterar buttons to the detail pages and
 * the detail lists, and drops the snapshot whenever alteration is off. viewCandidate shows one
 * candidate read-only in a modal run and then restores the clerk's form.
 */
#include "recruitment/candidates/cad_candidato.h"

#include "changes/change_history_access.h"
#include "core/database.h"
#include "core/stale_record.h"
#include "core/text_field_rule.h"
#include "employees/job_title_store.h"
#include "recruitment/candidates/candidate_detail_lists.h"
#include "recruitment/candidates/candidate_detail_store.h"
#include "recruitment/candidates/candidate_fields.h"
#include "recruitment/candidates/candidate_store.h"
#include "recruitment/candidates/con_funcao.h"
#include "recruitment/candidates/history_rule.h"
#include "recruitment/indicators/con_indicador.h"
#include "recruitment/photo/candidate_photo_store.h"
#include "recruitment/photo/image_source.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui/file_chooser.h"
#include "ui/focused_field.h"
#include "ui/grid_setup.h"
#include "ui/page_focus.h"
#include "ui_cad_candidato.h"

#include <QApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QShortcut>
#include <QShowEvent>

namespace rh {

namespace {

// Pages of `paginas` that need a stored candidate.
constexpr int kPaginaReferencias = 3;
constexpr int kPaginaExperiencia = 4;
constexpr int kPaginaAcompanhamento = 6;

// busca_fotoClick treats an empty string from the chooser as no file chosen.
QString defaultPhotoChooser(QWidget* parent)
{
    // A new dialog each time, so it starts without a file name; it starts
    // in the user's pictures and never opens the files it lists.
    FileChooser chooser(parent, QStringLiteral("Selecione a Foto do Funcionário"), FileChooser::Mode::Open,
                        QStandardPaths::PicturesLocation);
    chooser.setDefaultSuffix(QStringLiteral("JPG"));
    chooser.setNameFilters({QStringLiteral("Formato JPG (*.jpg)"), QStringLiteral("BitMap (*.bmp)")});
    return chooser.exec();
}

using field_setup::focusLater;

}  // namespace

TCad_candidato::TCad_candidato(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      ctx_(ctx), ui(std::make_unique<Ui::TCad_candidato>()), imageSource_(ImageSource::platformDefault()),
      photoChooser_(defaultPhotoChooser)
{
    // setupUi must run before the field setup and the detail lists, which work on the widgets it
    // creates.
    ui->setupUi(this);
    candidate_fields::setup(*ui);
    lists_ = new CandidateDetailLists(ctx_, *ui, this);
    // The tab widget and its bar take focus only by a click, so Tab moves between fields and never
    // stops on the tabs.
    ui->paginas->setFocusPolicy(Qt::ClickFocus);
    ui->paginas->tabBar()->setFocusPolicy(Qt::ClickFocus);
    page_focus::altLetterEntersPage(ui->paginas);
    // num_inc shows the number of a newly included candidate on painel_i, six points larger and
    // bold.
    QFont big = ui->num_inc->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    ui->num_inc->setFont(big);
    QFont bold = ui->msg_inc->font();
    bold.setBold(true);
    ui->msg_inc->setFont(bold);

    // Each callback ignores the row index it is given and calls the delete handler of its list.
    grid_setup::setupGrid(ui->grade_refemp, {QStringLiteral("NOME"), QStringLiteral("FUNÇÃO")},
                          [this](int) { re_eClick(); });
    grid_setup::setupGrid(ui->grade_refpes, {QStringLiteral("NOME"), QStringLiteral("ATIVIDADE"),
                                              QStringLiteral("ENDEREÇO"), QStringLiteral("TELEFONE")},
                          [this](int) { rp_eClick(); });
    grid_setup::setupGrid(ui->grade_exppro, {QStringLiteral("EMPRESA"), QStringLiteral("ADMISSÃO"), QStringLiteral("FUNÇÃO"),
                            QStringLiteral("DEMISSÃO"), QStringLiteral("ENDEREÇO"), QStringLiteral("TELEFONE"),
                            QStringLiteral("ULT.FUNÇÃO"), QStringLiteral("MOTIVO"), QStringLiteral("SINDICÂNCIA")},
                          [this](int) { ex_eClick(); });
    grid_setup::setupGrid(ui->grade_acompa, {QStringLiteral("DATA"), QStringLiteral("DESCRIÇÃO")},
                          [this](int) { ac_eClick(); });
    ui->grade_refemp->setColumnWidth(0, 320);
    // The columns of references and experience share the grid's width: no
    // scrolling sideways.
    for (QTableWidget* g : {ui->grade_refpes, ui->grade_exppro}) {
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ui->grade_acompa->setColumnWidth(0, 90);

    // The key fields recall on leaving them; cedula and doc7 copy into each other so both hold the
    // same identity.
    connect(ui->numero, &TIntEdit::exited, this, &TCad_candidato::numeroExit);
    connect(ui->cedula, &TTextEdit::exited, this, &TCad_candidato::cedulaExit);
    connect(ui->doc7, &TTextEdit::exited, this, &TCad_candidato::doc7Exit);
    connect(ui->fun, &TTextEdit::exited, this, &TCad_candidato::funExit);
    connect(ui->consulta_funcao, &QPushButton::clicked, this, &TCad_candidato::consulta_funcaoClick);
    connect(ui->consulta_indicador, &QPushButton::clicked, this, &TCad_candidato::consulta_indicadorClick);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TCad_candidato::BitBtn2Click);
    connect(ui->Incluir, &QPushButton::clicked, this, &TCad_candidato::IncluirClick);
    connect(ui->Alterar, &QPushButton::clicked, this, &TCad_candidato::AlterarClick);
    connect(ui->Excluir, &QPushButton::clicked, this, &TCad_candidato::ExcluirClick);
    connect(ui->Limpar, &QPushButton::clicked, this, &TCad_candidato::LimparClick);
    // Closing hides the dialog; that hide is not spontaneous, so hideEvent clears the form.
    connect(ui->Sair, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->Ok, &QPushButton::clicked, this, &TCad_candidato::OkClick);
    connect(ui->foto, &PhotoBox::doubleClicked, this, &TCad_candidato::fotoDblClick);
    connect(ui->busca_foto, &QPushButton::clicked, this, &TCad_candidato::busca_fotoClick);
    connect(ui->scanner, &QPushButton::clicked, this, &TCad_candidato::scannerClick);
    connect(ui->rest1, &QRadioButton::clicked, this, &TCad_candidato::rest1Click);
    connect(ui->rest2, &QRadioButton::clicked, this, &TCad_candidato::rest2Click);
    connect(ui->re_i, &QPushButton::clicked, this, &TCad_candidato::re_iClick);
    connect(ui->re_e, &QPushButton::clicked, this, &TCad_candidato::re_eClick);
    connect(ui->rp_i, &QPushButton::clicked, this, &TCad_candidato::rp_iClick);
    connect(ui->rp_e, &QPushButton::clicked, this, &TCad_candidato::rp_eClick);
    connect(ui->ex_i, &QPushButton::clicked, this, &TCad_candidato::ex_iClick);
    connect(ui->ex_e, &QPushButton::clicked, this, &TCad_candidato::ex_eClick);
    connect(ui->ac_i, &QPushButton::clicked, this, &TCad_candidato::ac_iClick);
    connect(ui->ac_e, &QPushButton::clicked, this, &TCad_candidato::ac_eClick);
    // A double-click (or Enter) on a list row opens it for deletion.
    // F2 opens the look-up of the field being typed.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &TCad_candidato::F2Press);
    // "Al&terações" and F9: the history of the candidate on the form.
    ChangeHistoryAccess::install(this, ui->Sair, ctx_, [this] {
        // Before a candidate has been read there is no snapshot, and the history action gets
        // nullopt.
        return asRead_ ? std::optional(candidateChanges(asRead_->row.numero)) : std::nullopt;
    });

    // Without a list of companies the all-companies switch stays disabled; a switch of company
    // clears the form.
    if (ctx_.companies) {
        companySwitch_ = std::make_unique<CompanySwitch>(ui->todas_as_empresas, *ctx_.companies, ctx_.session);
        connect(companySwitch_.get(), &CompanySwitch::switched, this, &TCad_candidato::LimparClick);
    } else {
        ui->todas_as_empresas->setEnabled(false);
    }
    // The search button stays disabled until setCandidateQuery gives it a query.
    ui->BitBtn2->setEnabled(false);
    EnterMovesFocus::install(this);
    // Run before the dialog is visible, so the form starts empty with all flags off and without
    // setting focus.
    LimparClick();
}

TCad_candidato::~TCad_candidato() = default;

// --- opening and the key -------------------------------------------------

bool TCad_candidato::identityMode() const
{
    // Only the value "2" selects the identity document as key; any other value keys by number.
    return ctx_.session.acesso_candidato.str() == u"2";
}

QWidget* TCad_candidato::keyField() const
{
    return identityMode() ? static_cast<QWidget*>(ui->cedula) : static_cast<QWidget*>(ui->numero);
}

void TCad_candidato::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows and hides come from the window system, such as minimising and restoring,
    // so those neither reset the key mode nor clear the form.
    if (!e->spontaneous())
        FormShow();
}

void TCad_candidato::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        LimparClick();
}

void TCad_candidato::FormShow()
{
    // The question names the current user, trimmed.
    ui->pergunta->setText(QStringLiteral("O histórico acima, deverá estar disponível somente para ")
                          + ctx_.session.usuario.str().trimmed() + QStringLiteral(" ?"));
    if (companySwitch_)
        companySwitch_->refresh();
    applyKeyMode();
    ui->paginas->setCurrentIndex(0);
    // In view mode the number and identity given to viewCandidate go into both key fields, so
    // recall finds him whichever key is active; the form is then locked and focus rests on Sair.
    if (viewMode_) {
        ui->numero->setValue(viewNumero_);
        ui->cedula->setText(viewCedula_);
        recall();
        setReadOnlyView(true);
        focusLater(ui->Sair);
        return;
    }
    focusLater(keyField());
}

void TCad_candidato::applyKeyMode()
{
    // The five key-row widgets are taken out and put back in order: identity mode gives cedula
    // label, cedula, search button, number label, number; number mode gives the reverse pair.
    const bool identity = identityMode();
    // The key field stands first, next to the search button.
    QHBoxLayout* row = ui->chave;
    for (QWidget* w : {static_cast<QWidget*>(ui->lbl_numero), static_cast<QWidget*>(ui->numero),
                       static_cast<QWidget*>(ui->BitBtn2), static_cast<QWidget*>(ui->lbl_cedula),
                       static_cast<QWidget*>(ui->cedula)})
        row->removeWidget(w);
    const QList<QWidget*> order = identity
        ? QList<QWidget*>{ui->lbl_cedula, ui->cedula, ui->BitBtn2, ui->lbl_numero, ui->numero}
        : QList<QWidget*>{ui->lbl_numero, ui->numero, ui->BitBtn2, ui->lbl_cedula, ui->cedula};
    for (int i = 0; i < order.size(); ++i)
        row->insertWidget(i, order.at(i));
    // A gap between the key with its button and the other field.
    order.at(0)->setContentsMargins(0, 0, 0, 0);
    // Index 3 is the label of the other field, so its 16-pixel left margin parts it from the
    // search button.
    order.at(3)->setContentsMargins(16, 0, 0, 0);

    QLineEdit* key = identity ? static_cast<QLineEdit*>(ui->cedula) : static_cast<QLineEdit*>(ui->numero);
    QLineEdit* other = identity ? static_cast<QLineEdit*>(ui->numero) : static_cast<QLineEdit*>(ui->cedula);
    // The key is editable with the default palette; the other field is read-only, takes no focus
    // and has its base painted in the window colour, so it reads as greyed.
    key->setReadOnly(false);
    key->setFocusPolicy(Qt::StrongFocus);
    key->setPalette(QPalette());
    other->setReadOnly(true);
    other->setFocusPolicy(Qt::NoFocus);
    QPalette grey = other->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Window));
    other->setPalette(grey);
    setTabOrder(key, ui->nom);
    // Each show starts the number at 0, which recall takes in number mode as a new candidate.
    ui->numero->setValue(0);
    // In identity mode the identity is typed only as the key.
    ui->doc7->setReadOnly(identity);
    ui->doc7->setFocusPolicy(identity ? Qt::NoFocus : Qt::StrongFocus);
    ui->doc7->setPalette(identity ? grey : QPalette());
}

void TCad_candidato::setFlags(bool incluir, bool excluir, bool alterar)
{
    ui->Incluir->setEnabled(incluir);
    ui->Excluir->setEnabled(excluir);
    ui->Alterar->setEnabled(alterar);
    // With alterar off the snapshot is dropped, so no save or delete can run against an earlier
    // read.
    if (!alterar)
        asRead_.reset();
    for (int page : {kPaginaReferencias, kPaginaExperiencia, kPaginaAcompanhamento})
        ui->paginas->setTabEnabled(page, alterar);
    // The lists close on every call; showFound reopens them after its own setFlags.
    closeLists();
}

void TCad_candidato::numeroExit()
{
    if (!identityMode())
        recall();
}

void TCad_candidato::cedulaExit()
{
    // The copy runs in both modes; doc7Exit copies back only in number mode, where doc7 is
    // editable.
    ui->doc7->setText(ui->cedula->text());
    if (identityMode())
        recall();
}

void TCad_candidato::doc7Exit()
{
    if (!identityMode())
        ui->cedula->setText(ui->doc7->text());
}

// Returns false only when the database fails, after showing the error; true with found empty means
// no such candidate.
bool TCad_candidato::findCandidate(std::optional<Candidate>& found)
{
    try {
        CandidateStore store(ctx_.db);
        found = identityMode() ? store.findByIdentity(ui->cedula->text().trimmed())
                               : store.findByNumber(ui->numero->value());
        return true;
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return false;
    }
}

void TCad_candidato::recall()
{
    // Every recall starts with all flags off, which also drops the snapshot and closes the lists.
    setFlags(false, false, false);
    if (!identityMode()) {
        // In number mode 0 allows an inclusion, a negative number does nothing and a positive one
        // is looked up; in identity mode an empty identity does nothing.
        if (ui->numero->value() == 0) {
            setFlags(true, false, false);   // a new candidate
            return;
        }
        if (ui->numero->value() < 0)
            return;
    } else if (ui->cedula->text().trimmed().isEmpty()) {
        return;
    }
    std::optional<Candidate> found;
    if (!findCandidate(found))
        return;
    if (!found) {
        // An unknown identity may be included as typed; an unknown number, such as 15, shows a
        // message, resets the field to 0 and puts focus back, so leaving it again enables Incluir.
        if (identityMode()) {
            setFlags(true, false, false);
        } else {
            ctx_.prompter.info(QStringLiteral("Candidato não encontrado !"));
            ui->numero->setValue(0);
            focusLater(ui->numero);
        }
        return;
    }
    showFound(*found);
}

void TCad_candidato::showFound(const Candidate& found)
{
    // Flags come first because setFlags closes the lists; fields, photo and history are then shown
    // and kept in the snapshot, and openLists runs last with the number in the numero field.
    setFlags(false, true, true);
    candidate_fields::show(*ui, found);
    QByteArray photo = loadPhoto(found.numero);
    QList<HistoryLine> history = loadHistory(found.numero);
    asRead_ = CandidateAsRead{found, std::move(history), std::move(photo)};
    // Fills the job title description from the code just shown.
    lookUpJobTitle();
    openLists();
}

// --- job title and indicator --------------------------------------------

void TCad_candidato::funExit()
{
    lookUpJobTitle();
}

bool TCad_candidato::lookUpJobTitle()
{
    // The code is normalized before the look-up. An empty code is accepted with no description;
    // the look-up always uses kCandidateCompany, not the session's company.
    ui->fun->setText(TextFieldRule::normalized(ui->fun->text(), 3, 0));
    ui->des_fun->clear();
    if (ui->fun->text().isEmpty())
        return true;
    std::optional<JobTitle> title;
    try {
        title = JobTitleStore(ctx_.db).find(QString::fromLatin1(kCandidateCompany), ui->fun->text());
    } catch (const DbError& e) {
        // On a database error the code stays in the field and false is returned.
        ctx_.prompter.error(e.text());
        return false;
    }
    if (title) {
        ui->des_fun->setText(title->descricao);
        return true;
    }
    // An unknown code is cleared after a warning and focus returns to it.
    ctx_.prompter.warning(QStringLiteral("Função não encontrada"));
    ui->fun->clear();
    focusLater(ui->fun);
    return false;
}

void TCad_candidato::consulta_funcaoClick()
{
    if (viewMode_)
        return;
    // The look-up dialog reads session.operacao, so it is set before the dialog is built.
    ctx_.session.operacao = QStringLiteral("A");
    TT_con_funcao lookup(ctx_, this);
    lookup.exec();
    if (!lookup.chosen())
        return;
    ui->fun->setText(lookup.chosen()->codigo);
    // Focus moves on to the salary only when the chosen code is found.
    if (lookUpJobTitle())
        focusLater(ui->sal);
}

void TCad_candidato::consulta_indicadorClick()
{
    if (viewMode_)
        return;
    ctx_.session.operacao = QStringLiteral("B");
    TT_con_indicador lookup(ctx_, this);
    lookup.exec();
    if (lookup.chosen())
        ui->indic->setText(lookup.chosen()->nom);
}

void TCad_candidato::BitBtn2Click()
{
    // Nothing happens in view mode or while no query has been set.
    if (viewMode_ || !candidateQuery_)
        return;
    ctx_.session.operacao = QStringLiteral("A");
    candidateQuery_(*this);
}

void TCad_candidato::F2Press()
{
    // F2 acts on the focused field: a key field opens the candidate query, the job title or salary
    // opens the job title look-up, and otherwise only the indicator page opens the indicator
    // look-up.
    QWidget* f = QApplication::focusWidget();
    if (f == ui->numero || f == ui->cedula)
        BitBtn2Click();
    else if (f == ui->fun || f == ui->sal)
        consulta_funcaoClick();
    else if (ui->paginas->currentWidget() == ui->pg_indic)
        consulta_indicadorClick();
}

void TCad_candidato::setCandidateQuery(std::function<void(TCad_candidato&)> query)
{
    candidateQuery_ = std::move(query);
    ui->BitBtn2->setEnabled(bool(candidateQuery_) && !viewMode_);
}

void TCad_candidato::showCandidate(int numero, const QString& cedula)
{
    // Both keys are set so recall finds the candidate under whichever key mode is active.
    ui->numero->setValue(numero);
    ui->cedula->setText(cedula);
    recall();
    focusLater(ui->nom);
}

// --- include, alter, delete, clear ----------------------------------------

bool TCad_candidato::commitFocusedField()
{
    // A shortcut (Alt+I, Alt+A) acts without leaving the field being typed:
    // its rules run first, except for the key fields, whose leaving recalls.
    return runFocusedFieldExit(this, {}, {ui->numero, ui->cedula});
}

bool TCad_candidato::checkRequired()
{
    // The name is checked before the job title; the first one empty stops with a message.
    if (ui->nom->text().trimmed().isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Informe o nome do Candidato !"));
        focusLater(ui->nom);
        return false;
    }
    if (ui->fun->text().trimmed().isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Informe a Função pretendida !"));
        focusLater(ui->nom);
        return false;
    }
    return true;
}

void TCad_candidato::IncluirClick()
{
    // The enabled check keeps shortcuts from including when the button is off.
    if (!ui->Incluir->isEnabled() || !commitFocusedField() || !checkRequired())
        return;
    // Refusing the confirmation clears the form.
    if (!confirma(ctx_.prompter, kIncluir)) {
        LimparClick();
        return;
    }
    Candidate c = candidate_fields::read(*ui);
    c.dat = ctx_.clock.today();
    QByteArray photo;
    const int typed = ui->numero->value();
    try {
        CandidateStore store(ctx_.db);
        // The next number is shown before the transaction; insert returns the number actually
        // stored, which is the one used for history and photo.
        c.numero = store.nextNumber();
        ui->numero->setValue(c.numero);
        photo = ui->foto->photo().storedBytes();
        // The candidate, his history and his photo are written in one transaction, so a failure
        // stores none of them.
        Transaction t(ctx_.db);
        c.numero = store.insert(c);   // another clerk may have taken the number
        // History is written only when historyToSave allows it for this user.
        if (const auto history = historyToSave())
            CandidateDetailStore(ctx_.db).writeHistory(c.numero, history->lines, history->usuario, history->flag);
        CandidatePhotoStore(ctx_.db).write(c.numero, photo);
        t.commit();
    } catch (const DbError& e) {
        // Nothing was saved: the form does not show a number as if it were.
        ui->numero->setValue(typed);
        ctx_.prompter.error(QStringLiteral("Não foi possível incluir o candidato: %1").arg(e.text()));
        return;
    }
    // The photo shown is rebuilt from the bytes that were stored.
    ui->foto->setPhoto(CandidatePhoto::fromJpeg(photo));
    showIncluded(c.numero);
}

// painel_i covers the form with every button but Ok disabled until OkClick.
void TCad_candidato::showIncluded(int numero)
{
    ui->numero->setValue(numero);
    ui->num_inc->setText(QString::number(numero));
    ui->paginas->setEnabled(false);
    ui->identificacao->setEnabled(false);
    for (QPushButton* b : {ui->Incluir, ui->Excluir, ui->Alterar, ui->Limpar, ui->Sair})
        b->setEnabled(false);
    ui->painel_i->show();
    ui->painel_i->raise();
    ui->Ok->setFocus();
}

void TCad_candidato::OkClick()
{
    // Incluir, Excluir and Alterar are left to the recall below, through setFlags.
    ui->painel_i->hide();
    ui->paginas->setEnabled(true);
    ui->identificacao->setEnabled(true);
    ui->Limpar->setEnabled(true);
    ui->Sair->setEnabled(true);
    // The new candidate is recalled by the key, so his detail pages open.
    recall();
    focusLater(ui->nom);
}

void TCad_candidato::AlterarClick()
{
    if (!ui->Alterar->isEnabled() || !commitFocusedField() || !checkRequired())
        return;
    // Without a snapshot there is nothing to compare with, so nothing is saved.
    if (!asRead_)
        return;
    // The change holds the fields, the history only when writable, and the photo bytes.
    CandidateChange change{candidate_fields::read(*ui), historyToSave(), ui->foto->photo().storedBytes()};
    change.row.dat = ctx_.clock.today();
    CandidateAlteration alteration(ctx_.db);
    SaveOutcome outcome;
    try {
        // The first callback saves against the snapshot and fills in what is stored; the second
        // shows the stored candidate on the first page.
        outcome = saveOverRead(
            ctx_.prompter, *asRead_,
            [&](const CandidateAsRead& read, CandidateAsRead& stored) { return alteration.save(change, read, &stored); },
            [this](const CandidateAsRead& stored) {
                ui->paginas->setCurrentIndex(0);
                showFound(stored.row);
                focusLater(ui->nom);
            });
    } catch (const DbError& e) {
        ctx_.prompter.error(QStringLiteral("Não foi possível alterar o candidato: %1").arg(e.text()));
        return;
    }
    // Gone leaves the typed data to be included anew; Written clears the form; any other outcome
    // leaves the form as it is.
    if (outcome == SaveOutcome::Gone)
        setFlags(true, false, false);   // what was typed may be included anew
    if (outcome == SaveOutcome::Written)
        LimparClick();
}

void TCad_candidato::ExcluirClick()
{
    if (!ui->Excluir->isEnabled())
        return;
    // A refused confirmation or a missing snapshot falls through to clearing the form.
    if (confirma(ctx_.prompter, kExcluir) && asRead_) {
        // Deleted only as the clerk saw him (see saveOverRead).
        CandidateAlteration alteration(ctx_.db);
        try {
            const SaveOutcome outcome = deleteOverRead(
                ctx_.prompter, *asRead_,
                [&](const CandidateAsRead& read, CandidateAsRead& stored) { return alteration.remove(read, &stored); },
                [this](const CandidateAsRead& stored) {
                    ui->paginas->setCurrentIndex(0);
                    showFound(stored.row);
                });
            // Changed keeps the stored candidate that the callback showed; every other outcome
            // clears the form.
            if (outcome == SaveOutcome::Changed)
                return;
        } catch (const DbError& e) {
            ctx_.prompter.error(QStringLiteral("Não foi possível excluir o candidato: %1").arg(e.text()));
            return;
        }
    }
    LimparClick();
}

void TCad_candidato::LimparClick()
{
    ui->painel_i->hide();
    ui->paginas->setEnabled(true);
    ui->identificacao->setEnabled(true);
    ui->Sair->setEnabled(true);
    // Clear is unavailable in view mode, where the form holds the candidate being viewed.
    ui->Limpar->setEnabled(!viewMode_);
    ui->pertence->clear();
    ui->hist->clear();
    // History starts as not restricted with both choices open.
    ui->rest2->setChecked(true);
    ui->rest1->setEnabled(true);
    ui->rest2->setEnabled(true);
    ui->hist->showRestricted(false);
    candidate_fields::clear(*ui);
    ui->foto->clearPhoto();
    ui->paginas->setCurrentIndex(0);
    // All flags off, which also drops the snapshot and closes the lists.
    setFlags(false, false, false);
    // Focus goes to the key only when the dialog is visible and not in view mode.
    if (!viewMode_ && isVisible())
        keyField()->setFocus();
}

// --- history ---------------------------------------------------------------

QList<HistoryLine> TCad_candidato::loadHistory(int numero)
{
    // The history controls are reset first, so a failed read leaves them empty.
    ui->pertence->clear();
    ui->hist->clear();
    ui->rest2->setChecked(true);
    ui->rest1->setEnabled(true);
    ui->rest2->setEnabled(true);
    QList<HistoryLine> rows;
    try {
        rows = CandidateDetailStore(ctx_.db).history(numero);
    } catch (const DbError& e) {
        // A database error is shown and the history rule then runs on no rows.
        ctx_.prompter.error(e.text());
    }
    // history_rule::load decides the owner text, the restricted choice, whether the user may
    // change it, and the lines shown to this user.
    const history_rule::Shown shown = history_rule::load(rows, ctx_.session.usuario);
    ui->pertence->setText(shown.pertence);
    (shown.restrito ? ui->rest1 : ui->rest2)->setChecked(true);
    ui->rest1->setEnabled(shown.escolhaLivre);
    ui->rest2->setEnabled(shown.escolhaLivre);
    ui->hist->setPlainText(shown.linhas.join(u'\n'));
    ui->hist->showRestricted(shown.restrito);
    // Returns the rows as read, not the lines shown; they go into the snapshot.
    return rows;
}

std::optional<HistoryText> TCad_candidato::historyToSave() const
{
    const bool restrito = ui->rest1->isChecked();
    // When history_rule::writable refuses, nullopt is returned and no history is written on
    // inclusion or alteration.
    if (!history_rule::writable(restrito, ui->pertence->text(), ctx_.session.usuario))
        return std::nullopt;
    // The flag is "S" for restricted and "N" otherwise, saved under the trimmed user name.
    return HistoryText{history_rule::linesToStore(ui->hist->toPlainText()), ctx_.session.usuario.str().trimmed(),
                       restrito ? QStringLiteral("S") : QStringLiteral("N")};
}

void TCad_candidato::rest1Click()
{
    // The radio buttons change only how the history is shown; the choice is read when saving.
    ui->hist->showRestricted(true);
}

void TCad_candidato::rest2Click()
{
    ui->hist->showRestricted(false);
}

// --- photo -----------------------------------------------------------------

QByteArray TCad_candidato::loadPhoto(int numero)
{
    try {
        QByteArray bytes = CandidatePhotoStore(ctx_.db).read(numero);
        ui->foto->setPhoto(CandidatePhoto::fromJpeg(bytes));
        return bytes;
    } catch (const DbError& e) {
        // A failed read clears the photo and returns empty bytes, which go into the snapshot.
        ui->foto->clearPhoto();
        ctx_.prompter.error(e.text());
        return {};
    }
}

void TCad_candidato::fotoDblClick()
{
    // The double-click shrinks the photo, except in view mode.
    if (!viewMode_)
        ui->foto->setPhoto(ui->foto->photo().shrunk());
}

void TCad_candidato::busca_fotoClick()
{
    if (viewMode_)
        return;
    // With no chooser set the result is an empty name, handled as a cancel.
    const QString file = photoChooser_ ? photoChooser_(this) : QString();
    // The photo is cleared before the name is checked, so a cancel or an unreadable file leaves no
    // photo.
    ui->foto->clearPhoto();   // cancelling removes the photo shown
    if (file.isEmpty())
        return;
    QString error;
    const auto photo = CandidatePhoto::fromFile(file, &error);
    if (!photo) {
        ctx_.prompter.error(QStringLiteral("Não foi possível carregar a imagem %1: %2").arg(file, error));
        return;
    }
    ui->foto->setPhoto(*photo);
}

void TCad_candidato::scannerClick()
{
    if (viewMode_ || !imageSource_)
        return;
    const std::optional<QString> source = imageSource_->selectSource(this);
    // With no source selected a warning is shown and the photo is kept.
    if (!source) {
        ctx_.prompter.warning(ImageSource::noDeviceMessage());
        return;
    }
    QString error;
    // The wait cursor covers only the acquisition and is restored before any message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QImage> image = imageSource_->acquireFirst(*source, this, &error);
    QApplication::restoreOverrideCursor();
    if (!image) {
        // A failed acquisition without error text shows nothing.
        if (!error.isEmpty())
            ctx_.prompter.error(error);
        return;
    }
    ui->foto->clearPhoto();
    ui->foto->setPhoto(CandidatePhoto::fromBitmap(*image));
}

void TCad_candidato::setImageSource(std::unique_ptr<ImageSource> source)
{
    // Replaces the platform default image source; a null source makes scannerClick do nothing.
    imageSource_ = std::move(source);
}

void TCad_candidato::setPhotoFileChooser(std::function<QString(QWidget*)> chooser)
{
    photoChooser_ = std::move(chooser);
}

// --- detail lists -----------------------------------------------------------

void TCad_candidato::closeLists()
{
    lists_->close();
}

void TCad_candidato::openLists()
{
    lists_->open(ui->numero->value());
}

void TCad_candidato::re_iClick()
{
    lists_->include(CandidateDetailLists::Kind::RefEmpresa, ui->nom->text());
}

void TCad_candidato::re_eClick()
{
    // Removal is ignored in view mode, where the grids stay readable.
    if (!viewMode_)
        lists_->remove(CandidateDetailLists::Kind::RefEmpresa, ui->nom->text());
}

void TCad_candidato::rp_iClick()
{
    lists_->include(CandidateDetailLists::Kind::RefPessoal, ui->nom->text());
}

void TCad_candidato::rp_eClick()
{
    if (!viewMode_)
        lists_->remove(CandidateDetailLists::Kind::RefPessoal, ui->nom->text());
}

void TCad_candidato::ex_iClick()
{
    lists_->include(CandidateDetailLists::Kind::Experiencia, ui->nom->text());
}

void TCad_candidato::ex_eClick()
{
    if (!viewMode_)
        lists_->remove(CandidateDetailLists::Kind::Experiencia, ui->nom->text());
}

void TCad_candidato::ac_iClick()
{
    lists_->include(CandidateDetailLists::Kind::Acompanhamento, ui->nom->text());
}

void TCad_candidato::ac_eClick()
{
    if (!viewMode_)
        lists_->remove(CandidateDetailLists::Kind::Acompanhamento, ui->nom->text());
}

// --- view mode and keyboard -------------------------------------------------

int TCad_candidato::viewCandidate(int numero, const QString& cedula)
{
    // A visible dialog is hidden first; that hide is not spontaneous, so the clerk's form is
    // cleared.
    if (isVisible())
        hide();   // the clerk's form is cleared first
    // FormShow reads the view mode and these keys when exec shows the dialog.
    viewMode_ = true;
    viewNumero_ = numero;
    viewCedula_ = cedula;
    const int result = exec();
    // After the modal run the form is unlocked, leaves view mode and is cleared; exec's result is
    // returned.
    setReadOnlyView(false);
    viewMode_ = false;
    LimparClick();
    return result;
}

void TCad_candidato::setReadOnlyView(bool on)
{
    if (!on) {
        // Unlocking restores the search button only when a query is set, and re-enables Clear.
        viewLock_.unlock();
        ui->BitBtn2->setEnabled(bool(candidateQuery_));
        ui->Limpar->setEnabled(true);
        return;
    }
    // Every page read-only: texts can still be read and scrolled.
    viewLock_.lock(ui->identificacao->findChildren<QWidget*>() + ui->paginas->findChildren<QWidget*>());
    for (QPushButton* b : {ui->Incluir, ui->Excluir, ui->Alterar, ui->Limpar})
        b->setEnabled(false);
}

// Returns the index of the page holding w, or -1 when w lies outside the pages, such as on the key
// row or the buttons.
int TCad_candidato::pageOf(const QWidget* w) const
{
    for (int i = 0; i < ui->paginas->count(); ++i)
        if (ui->paginas->widget(i)->isAncestorOf(w))
            return i;
    return -1;
}

bool TCad_candidato::focusNextPrevChild(bool next)
{
    // The next field may stand on another page: that page is shown. Hiding
    // the page being left asks for the next field again; the focus then
    // stays put until the field found here takes it.
    if (switchingPage_)
        return true;
    QWidget* current = QApplication::focusWidget();
    if (!current || current->window() != this)
        return QDialog::focusNextPrevChild(next);
    // The page holding the focus is being hidden by the tab widget's own
    // switching (a click on a tab, Ctrl+Tab, a page shown from code): the
    // tab widget places the focus on the page it shows. Moving pages from
    // here would leave the tab bar and the page shown out of step.
    const int focusPage = pageOf(current);
    if (focusPage >= 0 && focusPage != ui->paginas->currentIndex())
        return true;
    QWidget* w = current;
    // Walks the focus chain for at most 1000 widgets, skipping those of other windows, those
    // without Tab focus and disabled ones.
    for (int guard = 0; guard < 1000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // A null widget or a return to the starting one ends the walk and falls back to the
        // dialog's own handling.
        if (!w || w == current)
            break;
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled())
            continue;
        const int owner = pageOf(w);
        // A field on another page is taken only when its page is enabled and the field is visible
        // within it, so the detail pages disabled before a recall are skipped; switchingPage_
        // makes the call raised by the switch return at once.
        if (owner >= 0 && owner != ui->paginas->currentIndex()) {
            if (!ui->paginas->isTabEnabled(owner) || !w->isVisibleTo(ui->paginas->widget(owner)))
                continue;
            switchingPage_ = true;
            ui->paginas->setCurrentIndex(owner);
            switchingPage_ = false;
        } else if (!w->isVisible()) {
            continue;
        }
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

}  // namespace rh

/*
 * Runs the referral dialog: the clerk picks a kind, fills that kind's page, picks a physician and
 * prints or previews the referral letters. The six radio buttons in kinds_ map by index to
 * ReferralKind, and that index also picks the page of paginas. Number fields look up a name on
 * leaving and show it in a panel found by name. imprime runs the focused field's exit rules first,
 * then check, then builds a ReferralRequest. It re-reads the physician, saves the remarks and
 * hands the report to the report windows.
 */
#include "recruitment/referral/fol_encaminha.h"

#include "core/database.h"
#include "core/range_check.h"
#include "recruitment/referral/con_medico.h"
#include "recruitment/referral/qr_encaminha.h"
#include "report/report_windows.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/field_setup.h"
#include "ui_fol_encaminha.h"

#include <QApplication>
#include <QShortcut>
#include <QShowEvent>

namespace rh {

namespace {

using field_setup::focusLater;

}  // namespace

Tfol_encaminha::Tfol_encaminha(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tfol_encaminha>())
{
    ui->setupUi(this);
    ui->opcoes->setOpcoesTextoHabilitadas(false);
    // The order o1 to o6 must follow ReferralKind, because kind() returns the index of the checked
    // button and that index is also the page number.
    kinds_ = {ui->o1, ui->o2, ui->o3, ui->o4, ui->o5, ui->o6};
    if (ctx_.companies)
        companies_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    else
        ui->todas_as_empresas->setEnabled(false);
    // Mouse, arrow keys or a shortcut: the kind that becomes checked.
    for (QRadioButton* r : kinds_)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires for both the button that loses the check and the one that gains it, so
            // only the second runs kindClick, once per change.
            if (on)
                kindClick();
        });
    for (ReferralKind k : {ReferralKind::Demissional, ReferralKind::Retorno, ReferralKind::Mudanca, ReferralKind::Avulsos})
        for (TTextEdit* f : numberFields(k))
            connect(f, &TTextEdit::exited, this, [this, f] { numberExit(f); });
    // Another kind of number clears what was found with the other kind.
    connect(ui->candidato, &QPushButton::toggled, this, [this] {
        // Whether a number names a candidate or an employee changes who it refers to, so the
        // single (avulso) numbers and their names are cleared.
        for (TTextEdit* f : numberFields(ReferralKind::Avulsos)) {
            f->clear();
            namePanel(f)->clear();
        }
    });
    connect(ui->med, &TTextEdit::exited, this, &Tfol_encaminha::medExit);
    connect(ui->consulta_medico, &QPushButton::clicked, this, &Tfol_encaminha::consulta_medicoClick);
    connect(ui->Visualizar, &QPushButton::clicked, this, &Tfol_encaminha::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Tfol_encaminha::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, [this] {
        // F2 opens the physician lookup only while the physician code field has focus.
        if (QApplication::focusWidget() == ui->med)
            consulta_medicoClick();
    });
    EnterMovesFocus::install(this);
}

Tfol_encaminha::~Tfol_encaminha() = default;

void Tfol_encaminha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfol_encaminha::FormShow()
{
    if (companies_)
        companies_->refresh();
    try {
        const QStringList obs = ReferralStore(ctx_.db).remarks();
        // value() gives an empty string for a line that was never saved. After a read error, both
        // remark fields keep their previous text.
        ui->obs1->setText(obs.value(0));
        ui->obs2->setText(obs.value(1));
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
    }
    // Dates and numbers from the previous use are cleared each time the dialog is shown, while the
    // chosen kind and physician stay.
    clearPages();
    ui->paginas->setCurrentIndex(int(kind()));
    focusLater(ui->consulta);
}

ReferralKind Tfol_encaminha::kind() const
{
    for (int i = 0; i < kinds_.size(); ++i)
        if (kinds_.at(i)->isChecked())
            return ReferralKind(i);
    // With no button checked, the kind falls back to Admissional.
    return ReferralKind::Admissional;
}

void Tfol_encaminha::kindClick()
{
    clearPages();
    ui->paginas->setCurrentIndex(int(kind()));
}

void Tfol_encaminha::clearPages()
{
    for (TDataEdit* d : {ui->adm1, ui->adm2, ui->per1, ui->per2})
        d->setDate(QDate());
    for (ReferralKind k : {ReferralKind::Demissional, ReferralKind::Retorno, ReferralKind::Mudanca, ReferralKind::Avulsos})
        for (TTextEdit* f : numberFields(k)) {
            f->clear();
            namePanel(f)->clear();
        }
}

QList<TTextEdit*> Tfol_encaminha::numberFields(ReferralKind k) const
{
    switch (k) {
    case ReferralKind::Demissional:
        return {ui->dem1, ui->dem2, ui->dem3, ui->dem4};
    case ReferralKind::Retorno:
        return {ui->ret1, ui->ret2, ui->ret3, ui->ret4};
    case ReferralKind::Mudanca:
        return {ui->mud1, ui->mud2, ui->mud3, ui->mud4};
    case ReferralKind::Avulsos:
        return {ui->avu1, ui->avu2, ui->avu3, ui->avu4};
    default:
        return {};
    }
}

QLineEdit* Tfol_encaminha::namePanel(TTextEdit* field) const
{
    // Each number field's name panel is the child named "nom_" plus the field's name, for example
    // nom_dem1 for dem1. Callers use the result without a null check, so every number field needs
    // one.
    return findChild<QLineEdit*>(QStringLiteral("nom_") + field->objectName());
}

void Tfol_encaminha::medExit()
{
    ui->des_med->clear();
    const QString code = ui->med->text().trimmed();
    if (!code.isEmpty()) {
        // After a read error, m stays empty, so the code below also warns and clears the code.
        std::optional<Physician> m;
        try {
            m = PhysicianStore(ctx_.db).find(code);
        } catch (const DbError& e) {
            ctx_.prompter.error(e.text());
        }
        if (m) {
            ui->des_med->setText(m->nome);
            ui->des_med->setCursorPosition(0);
        } else {
            ctx_.prompter.warning(QStringLiteral("Médico do Trabalho não encontrado."));
            ui->med->clear();
            focusLater(ui->med);
        }
    }
    // Preview and print are enabled only while a physician code is left after the lookup. A code
    // not found clears the field, which disables both.
    const bool filled = !ui->med->text().trimmed().isEmpty();
    ui->Visualizar->setEnabled(filled);
    ui->Imprimir->setEnabled(filled);
}

void Tfol_encaminha::numberExit(TTextEdit* field)
{
    QLineEdit* panel = namePanel(field);
    panel->clear();
    const QString numero = field->text().trimmed();
    if (numero.isEmpty())
        return;
    // Numbers are candidate numbers only for the single (avulso) kind with candidato checked.
    // Otherwise they are employees of the session's company. toInt turns text that is not a number
    // into 0.
    const bool candidato = kind() == ReferralKind::Avulsos && ui->candidato->isChecked();
    std::optional<QString> nome;
    try {
        ReferralStore store(ctx_.db);
        nome = candidato ? store.candidateName(numero.toInt()) : store.employeeName(ctx_.session.empresa.str(), numero);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        // After a read error the typed number stays, and its panel stays empty.
        return;
    }
    if (nome) {
        panel->setText(*nome);
        panel->setCursorPosition(0);
        return;
    }
    ctx_.prompter.warning(candidato ? QStringLiteral("Candidato não encontrado !")
                                    : QStringLiteral("Funcionário não encontrado !"));
    field->clear();
    focusLater(field);
}

void Tfol_encaminha::consulta_medicoClick()
{
    // Setting operacao to "A" makes the lookup record the confirmed physician. Closing with
    // Retorna leaves chosen empty and changes nothing here.
    ctx_.session.operacao = QStringLiteral("A");
    TT_con_medico lookup(ctx_, this);
    lookup.exec();
    if (!lookup.chosen())
        return;
    ui->med->setText(lookup.chosen()->codigo);
    // medExit checks the chosen code again and fills its name. If it cleared the code, focus stays
    // on the code field instead of moving to the remarks.
    medExit();
    if (!ui->med->text().isEmpty())
        focusLater(ui->obs1);
}

void Tfol_encaminha::VisualizarClick()
{
    imprime(true);
}

void Tfol_encaminha::ImprimirClick()
{
    imprime(false);
}

bool Tfol_encaminha::check()
{
    switch (kind()) {
    case ReferralKind::Admissional:
        // Both ends of the period must be valid dates and must not be reversed.
        if (!ui->adm1->date().isValid() || !ui->adm2->date().isValid()) {
            ctx_.prompter.warning(QStringLiteral("Informe o período de admissão"));
            focusLater(ui->adm1);
            return false;
        }
        if (isReversed(ui->adm1->date(), ui->adm2->date())) {
            ctx_.prompter.warning(reversedRangeMessage(RangeKind::Date));
            focusLater(ui->adm2);
            return false;
        }
        return true;
    case ReferralKind::Periodico:
        if (!ui->per1->date().isValid() || !ui->per2->date().isValid()) {
            ctx_.prompter.warning(QStringLiteral("Informe o período de Vencimento do Exame Médico"));
            focusLater(ui->per1);
            return false;
        }
        if (isReversed(ui->per1->date(), ui->per2->date())) {
            ctx_.prompter.warning(reversedRangeMessage(RangeKind::Date));
            focusLater(ui->per2);
            return false;
        }
        return true;
    default: {
        // All other kinds need at least one non-blank number among their four fields. Otherwise
        // focus goes to the first field.
        const QList<TTextEdit*> fields = numberFields(kind());
        for (TTextEdit* f : fields)
            if (!f->text().trimmed().isEmpty())
                return true;
        ctx_.prompter.warning(QStringLiteral("Informe pelo menos um funcionário"));
        focusLater(fields.first());
        return false;
    }
    }
}

void Tfol_encaminha::imprime(bool visualizar)
{
    // A shortcut acts without leaving the field being typed: its leaving
    // rules (zeros, look-ups) run first.
    if (auto* field = qobject_cast<EntryField*>(QApplication::focusWidget()); field && isAncestorOf(field)) {
        // A failing exit rule has already warned, so printing stops quietly.
        if (!field->exitField())
            return;
        // An empty code here means medExit just rejected the physician and warned.
        if (field == ui->med && ui->med->text().isEmpty())
            return;
    }
    if (!check())
        return;
    ReferralRequest r;
    r.kind = kind();
    // An appointment date left empty goes into the request as an empty string.
    r.consulta = ui->consulta->isEmptyDate() ? QString() : ui->consulta->text();
    if (r.kind == ReferralKind::Admissional) {
        r.de = ui->adm1->date();
        r.ate = ui->adm2->date();
    } else if (r.kind == ReferralKind::Periodico) {
        r.de = ui->per1->date();
        r.ate = ui->per2->date();
    }
    // Blank fields are skipped and the order of the fields is kept. For example, dem1 empty and
    // dem2 " 15 " give numeros = ["15"].
    for (TTextEdit* f : numberFields(r.kind))
        if (!f->text().trimmed().isEmpty())
            r.numeros << f->text().trimmed();
    r.candidatos = r.kind == ReferralKind::Avulsos && ui->candidato->isChecked();
    r.obs1 = ui->obs1->text();
    r.obs2 = ui->obs2->text();
    try {
        // The physician is read again at print time, so the letter carries the register's current
        // data, and a code no longer in the register stops printing.
        std::optional<Physician> m = PhysicianStore(ctx_.db).find(ui->med->text().trimmed());
        if (!m) {
            ctx_.prompter.warning(QStringLiteral("Médico do Trabalho não encontrado."));
            return;
        }
        r.medico = *m;
        // The remarks typed become the defaults of the next referral.
        ReferralStore(ctx_.db).saveRemarks(r.obs1, r.obs2);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    // The report gets today's date from the context's clock, together with the session.
    Tqr_encaminha qr(ctx_.session, ctx_.clock.today(), r);
    try {
        qr.select(ctx_.db);
    } catch (const DbError& e) {
        ctx_.prompter.error(e.text());
        return;
    }
    report::ReportWindows::of(ctx_).run(qr, visualizar, this, ui->opcoes->pageProgress());
}

}  // namespace rh

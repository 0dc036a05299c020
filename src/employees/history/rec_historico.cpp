/*
 * Runs the dialog that gathers an employee code, the chosen history sections with their periods
 * and the company, and turns them into a history document that is previewed or printed. Leaving
 * the code field looks the employee up and keeps his job group in grupo_, which pedido() copies
 * into the request; a cleared or failed lookup leaves it at -1. Each section's box and dates are
 * found by object name from the section's key, so the form must hold ev_, de_ and ate_ children
 * for every section. executa() checks every checked period, builds the HistoryDocument under one
 * progress window and hands its composite to the report windows.
 */
#include "employees/history/rec_historico.h"

#include "core/database.h"
#include "core/progress.h"
#include "core/range_check.h"
#include "employees/employee_routines.h"
#include "employees/employee_store.h"
#include "employees/history/history_document.h"
#include "report/report_windows.h"
#include "ui/company_switch.h"
#include "ui/data_edit.h"
#include "ui/enter_moves_focus.h"
#include "ui/text_edit.h"
#include "ui_rec_historico.h"

#include <QApplication>
#include <QCheckBox>
#include <QShowEvent>

namespace rh {

// The flags give the dialog its own title bar with minimize and close buttons and no maximize
// button.
Trec_historico::Trec_historico(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      ctx_(ctx), ui(std::make_unique<Ui::Trec_historico>())
{
    ui->setupUi(this);
    // With no company registry in the context no CompanySwitch is made, and showEvent fills the
    // combo with the session's own company only.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    connect(ui->fun, &TTextEdit::exited, this, &Trec_historico::funExit);
    // The buttons follow the code text on every keystroke, not only when the field is left.
    connect(ui->fun, &QLineEdit::textChanged, this, &Trec_historico::habilitaBotoes);
    for (int i = 0; i < kHistorySections; ++i) {
        const auto s = HistorySection(i);
        // Each box passes its section, but eventoClick recomputes every section from the current
        // state of all boxes.
        connect(caixa(s), &QCheckBox::clicked, this, [this, s] { eventoClick(s); });
        // A period field entered and left empty takes today's date.
        inicio(s)->setTag(0);
        fim(s)->setTag(0);
    }
    connect(ui->Visualizar, &QPushButton::clicked, this, &Trec_historico::VisualizarClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &Trec_historico::ImprimirClick);
    connect(ui->Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The code field starts empty, so both buttons start disabled.
    habilitaBotoes();
    EnterMovesFocus::install(this);
}

Trec_historico::~Trec_historico() = default;

QCheckBox* Trec_historico::caixa(HistorySection s) const
{
    // The lookup is by name on every call, "ev_" plus the section key; findChild gives null when
    // no such child exists.
    return findChild<QCheckBox*>(QStringLiteral("ev_") + history_sections::key(s));
}

TDataEdit* Trec_historico::inicio(HistorySection s) const
{
    return findChild<TDataEdit*>(QStringLiteral("de_") + history_sections::key(s));
}

TDataEdit* Trec_historico::fim(HistorySection s) const
{
    return findChild<TDataEdit*>(QStringLiteral("ate_") + history_sections::key(s));
}

void Trec_historico::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimized; only
    // the application's own show refreshes the company list and moves focus to the code.
    if (event->spontaneous())
        return;
    if (empresas_) {
        empresas_->refresh();
    } else if (ui->todas_as_empresas->count() == 0) {
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    }
    ui->fun->setFocus();
}

void Trec_historico::habilitaBotoes()
{
    const bool code = !ui->fun->text().trimmed().isEmpty();
    ui->Imprimir->setEnabled(code);
    ui->Visualizar->setEnabled(code);
}

void Trec_historico::eventoClick(HistorySection)
{
    // Every section's period follows its box.
    const QColor janela = QApplication::palette().color(QPalette::Base);
    // Enabled dates take the palette's entry background and disabled ones the button colour, so an
    // unchecked section's period looks greyed out.
    const QColor botao = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < kHistorySections; ++i) {
        const auto s = HistorySection(i);
        const bool on = caixa(s)->isChecked();
        for (TDataEdit* d : {inicio(s), fim(s)}) {
            d->setEnabled(on);
            QPalette p = d->palette();
            p.setColor(QPalette::Base, on ? janela : botao);
            d->setPalette(p);
        }
    }
}

void Trec_historico::funExit()
{
    ui->des_fun1->clear();
    ui->des_fun2->clear();
    // The name, description and group are cleared before the lookup, so a failed, cleared or
    // rejected code leaves -1 for the next request.
    grupo_ = -1;
    const QString code = ui->fun->text().trimmed();
    if (!code.isEmpty()) {
        try {
            const std::optional<AttendanceEmployee> e = EmployeeStore(ctx_.db).attendanceByCode(code);
            if (!e) {
                ctx_.prompter.warning(QStringLiteral("Funcionário não encontrado"));
                ui->fun->clear();
                ui->fun->setFocus();
            } else if (confere_empresa(ctx_, ui->todas_as_empresas, e->company)) {
                ui->des_fun1->setText(e->name);
                ui->des_fun2->setText(e->jobDescription);
                grupo_ = e->jobGroup;
            } else {
                ui->fun->clear();
                ui->fun->setFocus();
            }
        } catch (const DbError& err) {
            // A database error keeps the typed code but shows no name and leaves the group at -1.
            ctx_.prompter.error(err.text());
        }
    }
    // Runs on every path, so a cleared code disables both buttons again.
    habilitaBotoes();
}

HistoryRequest Trec_historico::pedido() const
{
    HistoryRequest r;
    r.code = ui->fun->text().trimmed();
    // The company comes from the session, not from the combo; the periods of every section are
    // copied, checked or not, and the checked flags tell which ones apply.
    r.company = ctx_.session.empresa.str();
    r.consolidate = ui->consolidar->isChecked();
    r.jobGroup = grupo_;
    r.today = ctx_.clock.today();
    for (int i = 0; i < kHistorySections; ++i) {
        const auto s = HistorySection(i);
        r.checked[size_t(i)] = caixa(s)->isChecked();
        r.periods[size_t(i)] = Period{inicio(s)->date(), fim(s)->date()};
    }
    return r;
}

void Trec_historico::VisualizarClick()
{
    executa(true);
}

void Trec_historico::ImprimirClick()
{
    executa(false);
}

bool Trec_historico::executa(bool visualizar)
{
    // executa is public, so it repeats the enabled-button rule rather than relying on the buttons.
    if (ui->fun->text().trimmed().isEmpty())
        return false;
    for (int i = 0; i < kHistorySections; ++i) {
        const auto s = HistorySection(i);
        // Only checked sections are validated; a period that isReversed judges reversed stops the
        // run before anything is read and moves focus to its end date.
        if (caixa(s)->isChecked() && isReversed(inicio(s)->date(), fim(s)->date())) {
            ctx_.prompter.warning(reversedRangeMessage(RangeKind::Date));
            fim(s)->setFocus();
            return false;
        }
    }
    // One progress window from the first section read to the last page.
    const auto progress = ctx_.prompter.progress(HistoryDocument::title());
    std::unique_ptr<HistoryDocument> documento;
    try {
        // The progress pointer is handed to the document while it reads and later to the page run,
        // so both stages share one window.
        documento = std::make_unique<HistoryDocument>(ctx_.db, ctx_.session, pedido(), progress.get());
    } catch (const DbError& e) {
        progress->close();
        ctx_.prompter.error(e.text());
        return false;
    } catch (const Cancelled&) {
        return false;
    }
    // The run's answer becomes executa's result; visualizar true previews, false prints.
    return report::ReportWindows::of(ctx_).run(documento->composite(), visualizar, this, {}, progress.get());
}

}  // namespace rh

/*
 * Dialog that runs the employee spreadsheet export for the session's company. The constructor
 * hands its widgets to ExportControls and, when the context has a company list, to CompanySwitch.
 * FormShow fills the company box and opens the folder tree on the remembered folder.
 * visualizarClick checks the ranges, remembers the folder, lists the conditions into the hidden
 * list and calls SpreadsheetExport::run, feeding its progress into the status bar; read and file
 * errors end the run with a message instead of the success notice.
 */
#include "exports/spreadsheet/fol_exporta_func.h"

#include "core/database.h"
#include "employees/employee_store.h"
#include "exports/selection/export_controls.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_messages.h"
#include "exports/spreadsheet/spreadsheet_export.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/remembered_folder.h"
#include "ui_fol_exporta_func.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

namespace {
// The name the chosen folder is kept under.
const QString kSpreadsheetForm = QStringLiteral("fol_exporta_func");
}  // namespace

Tfol_exporta_func::Tfol_exporta_func(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::Tfol_exporta_func>())
{
    ui->setupUi(this);
    ui->condicoes->hide();
    controls_ = new ExportControls({ui->o1, ui->o2, ui->o3, ui->o4,
                                    {ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8},
                                    ui->c1, ui->c2, ui->c3, ui->c4, ui->diretor, ui->caminho},
                                   true, ctx_.prompter, this);
    // Without a company list there is no switch, and FormShow puts the session's company in the
    // box itself.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    connect(ui->visualizar, &QPushButton::clicked, this, &Tfol_exporta_func::visualizarClick);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

Tfol_exporta_func::~Tfol_exporta_func() = default;

void Tfol_exporta_func::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows, such as the window system restoring the dialog, do not refill the box or
    // reset the folder.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_exporta_func::FormShow()
{
    // Added only while the box is empty, so showing the dialog again adds no duplicate.
    if (empresas_)
        empresas_->refresh();
    else if (ui->todas_as_empresas->count() == 0)
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    // The tree opens at the folder this clerk chose last, else Documents.
    if (!controls_->setFolder(remembered_folder::load(ctx_.session.usuario.str(), kSpreadsheetForm)))
        controls_->setFolder(remembered_folder::defaultFolder());
    // Deferred to the event loop so the focus is set after the show has finished.
    QTimer::singleShot(0, ui->diretor, [this] { ui->diretor->setFocus(); });
}

void Tfol_exporta_func::visualizarClick()
{
    if (!controls_->checkRanges(ctx_.prompter))
        return;
    // Saved before the export, so the folder is remembered even when the run fails.
    remembered_folder::save(ctx_.session.usuario.str(), kSpreadsheetForm, controls_->folder());
    ui->status->setMaximum(100);
    ui->status->setValue(0);
    try {
        // The hidden list of the run: each condition code, a blank, its state.
        ui->condicoes->clear();
        for (const Condition& c : EmployeeStore(ctx_.db).conditions())
            ui->condicoes->addItem(c.code + u' ' + QString::number(c.state));
        SpreadsheetExport::run(ctx_.db, ctx_.session.empresa.str(), controls_->filter(), controls_->folder(),
                               [this](int done, int total) {
                                   // At least 1, so an empty selection does not leave a bar with
                                   // maximum 0.
                                   ui->status->setMaximum(qMax(total, 1));
                                   ui->status->setValue(done);
                                   // Repaints the bar mid-run while keyboard and mouse input stay
                                   // queued.
                                   QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                               });
    } catch (const ExportFileError& e) {
        ctx_.prompter.warning(e.text(), QStringLiteral("Erro"));
        return;
    } catch (const DbError&) {
        ctx_.prompter.error(exportReadFailedMessage());
        return;
    }
    ctx_.prompter.info(QStringLiteral("Arquivo EXP_FUNC.XLS gerado com sucesso !"));
    // Keys typed next must not move the chosen folder in the tree.
    ui->visualizar->setFocus();
}

}  // namespace rh

/*
 * A dialog that gathers the export filter, the target folder and the checked PeopleNet files, then
 * runs PeopleNetExport with live status text. ExportControls manages the range, filter and folder
 * widgets. The chosen folder is remembered per user and restored on each show. File-writing errors
 * and database read errors are each reported and the status is cleared; a successful run shows a
 * summary of the files produced.
 */
#include "exports/peoplenet/fol_people.h"

#include "core/database.h"
#include "employees/employee_store.h"
#include "exports/peoplenet/peoplenet_export.h"
#include "exports/selection/export_controls.h"
#include "exports/selection/export_file.h"
#include "exports/selection/export_messages.h"
#include "ui/company_switch.h"
#include "ui/enter_moves_focus.h"
#include "ui/remembered_folder.h"
#include "ui_fol_people.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTimer>

namespace rh {

namespace {
// The name the chosen folder is kept under.
const QString kPeopleNetForm = QStringLiteral("fol_people");
}  // namespace

Tfol_people::Tfol_people(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx), ui(std::make_unique<Ui::Tfol_people>())
{
    ui->setupUi(this);
    ui->condicoes->hide();
    ui->status->clear();
    controls_ = new ExportControls({ui->o1, ui->o2, ui->o3, ui->o4,
                                    {ui->f1, ui->f2, ui->f3, ui->f4, ui->f5, ui->f6, ui->f7, ui->f8},
                                    ui->c1, ui->c2, ui->c3, ui->c4, ui->diretor, ui->caminho},
                                   false, ctx_.prompter, this);
    // Without a company list in the context no switch is created, and FormShow shows the session's
    // company alone.
    if (ctx_.companies)
        empresas_ = new CompanySwitch(ui->todas_as_empresas, *ctx_.companies, ctx_.session, this);
    connect(ui->visualizar, &QPushButton::clicked, this, &Tfol_people::visualizarClick);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

Tfol_people::~Tfol_people() = default;

void Tfol_people::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, so only the program's own show reruns FormShow.
    if (!e->spontaneous())
        FormShow();
}

void Tfol_people::FormShow()
{
    if (empresas_)
        empresas_->refresh();
    else if (ui->todas_as_empresas->count() == 0)
        ui->todas_as_empresas->addItem(ctx_.session.empresa.str() + u' ' + ctx_.session.nome_empresa.str().trimmed());
    // The tree opens at the folder this clerk chose last, else Documents.
    if (!controls_->setFolder(remembered_folder::load(ctx_.session.usuario.str(), kPeopleNetForm)))
        controls_->setFolder(remembered_folder::defaultFolder());
    // Deferred to the event loop so the focus lands after the show has finished.
    QTimer::singleShot(0, ui->diretor, [this] { ui->diretor->setFocus(); });
}

void Tfol_people::visualizarClick()
{
    // Bad ranges stop the run before the folder is remembered.
    if (!controls_->checkRanges(ctx_.prompter))
        return;
    // Saved before the export runs, so the folder is remembered even when the run fails.
    remembered_folder::save(ctx_.session.usuario.str(), kPeopleNetForm, controls_->folder());
    QList<PeopleNetFile> files;
    const QCheckBox* boxes[6] = {ui->a1, ui->a2, ui->a3, ui->a4, ui->a5, ui->a6};
    const QList<PeopleNetFile> all = PeopleNetExport::allFiles();
    // Checkbox i maps to allFiles()[i], so the boxes must stay in allFiles order.
    for (int i = 0; i < 6; ++i)
        if (boxes[i]->isChecked())
            files << all.at(i);
    try {
        ui->condicoes->clear();
        // Reading the conditions can also throw DbError, so it stays inside the try.
        for (const Condition& c : EmployeeStore(ctx_.db).conditions())
            ui->condicoes->addItem(c.code + u' ' + QString::number(c.state));
        PeopleNetExport::run(ctx_.db, controls_->filter(), controls_->folder(), files, [this](const QString& text) {
            ui->status->setText(text);
            // repaint and processEvents let the label update during the long run, while user input
            // is kept out of the event loop.
            ui->status->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const ExportFileError& e) {
        ui->status->clear();
        ctx_.prompter.warning(e.text(), QStringLiteral("Erro"));
        return;
    } catch (const DbError&) {
        ui->status->clear();
        ctx_.prompter.error(PeopleNetExport::readFailedMessage());
        return;
    }
    ui->status->clear();
    ctx_.prompter.info(PeopleNetExport::finalMessage(files));
    // Keys typed next must not move the chosen folder in the tree.
    ui->visualizar->setFocus();
}

}  // namespace rh

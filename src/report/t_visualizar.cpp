/*
 * A modal viewer for a Windows-1252 text listing, shown in a monospaced read-only editor with
 * font-size buttons and a print button. visualizar writes the path into the arquivo field,
 * registers it with the saved-file keys and runs exec. The showEvent then reloads the file, so a
 * viewer kept for the whole run shows each new listing. Which printing route the print button uses
 * depends on which constructor built the dialog.
 */
#include "report/t_visualizar.h"

#include "core/app_context.h"
#include "core/cp1252.h"
#include "core/file_error.h"
#include "core/prompter.h"
#include "core/session.h"
#include "report/raw_printer.h"
#include "report/report_windows.h"
#include "report/report_units.h"
#include "ui/saved_file_keys.h"
#include "ui_t_visualizar.h"

#include <QFile>
#include <QPushButton>
#include <QToolButton>

namespace rh {

TT_Visualizar::TT_Visualizar(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TT_Visualizar>()), session_(session), prompter_(prompter)
{
    ui->setupUi(this);
    QFont mono(report::kMonoFamily);
    // The Monospace style hint lets Qt pick a fixed-pitch font when kMonoFamily is not installed.
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    ui->Visual->setFont(mono);
    connect(ui->menos, &QToolButton::clicked, this, &TT_Visualizar::menosClick);
    connect(ui->mais, &QToolButton::clicked, this, &TT_Visualizar::maisClick);
    connect(ui->Imprimir, &QPushButton::clicked, this, &TT_Visualizar::ImprimirClick);
    connect(ui->Fechar, &QPushButton::clicked, this, &QDialog::reject);
    // The key helper is parented to the dialog, so Qt's object tree deletes it along with the
    // viewer.
    keys_ = new SavedFileKeys(this);
    // By default printing sends the file to the session's printer, and it counts as a success only
    // when the result's ok flag is set.
    print_ = [this](const QString& path) { return report::imprime_arquivo(path, session_, prompter_).ok; };
}

TT_Visualizar::TT_Visualizar(AppContext& ctx, QWidget* parent)
    : TT_Visualizar(ctx.session, ctx.prompter, parent)
{
    // This replaces the default print route with the report output's listing print. It captures
    // ctx by reference, so the context must outlive the viewer.
    print_ = [this, &ctx](const QString& path) { return report::ReportWindows::of(ctx).printListing(path, this); };
}

TT_Visualizar::~TT_Visualizar() = default;

int TT_Visualizar::visualizar(const QString& path)
{
    ui->arquivo->setText(path);
    keys_->saved(path);
    ui->arquivo->setToolTip(SavedFileKeys::notice(QStringLiteral("Listagem gravada em"), path));
    return exec();
}

double TT_Visualizar::tamanhoLetra() const
{
    return ui->Visual->font().pointSizeF();
}

void TT_Visualizar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TT_Visualizar::FormActivate()
{
    ui->Visual->clear();
    QFile file(ui->arquivo->text());
    // When the file cannot be opened, the editor stays empty and the error is reported, but the
    // dialog still shows.
    if (!file.open(QIODevice::ReadOnly)) {
        prompter_.error(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                            .arg(ui->arquivo->text(), fileErrorText(file)));
        return;
    }
    // The file is decoded line by line and the lines are joined with '\n'.
    ui->Visual->setPlainText(cp1252::decodeLines(file.readAll()).join(QLatin1Char('\n')));
    ui->Visual->moveCursor(QTextCursor::Start);
    ui->Visual->setFocus();
}

void TT_Visualizar::setTamanho(int points)
{
    QFont f = ui->Visual->font();
    // The size is clamped to kMenorLetra..kMaiorLetra. At 24 points, "mais" asks for 25 and the
    // size stays at 24.
    f.setPointSize(qBound(kMenorLetra, points, kMaiorLetra));
    ui->Visual->setFont(f);
}

void TT_Visualizar::menosClick()
{
    setTamanho(ui->Visual->font().pointSize() - 1);
}

void TT_Visualizar::maisClick()
{
    setTamanho(ui->Visual->font().pointSize() + 1);
}

void TT_Visualizar::ImprimirClick()
{
    // The viewer stays open when the printing failed, so it can be tried
    // again.
    if (print_(ui->arquivo->text()))
        accept();
}

}  // namespace rh

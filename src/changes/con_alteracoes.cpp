#include "changes/con_alteracoes.h"

#include "changes/qr_alteracoes.h"
#include "core/app_context.h"
#include "core/database.h"
#include "report/report_windows.h"
#include "ui/grid_setup.h"
#include "ui_con_alteracoes.h"

#include <QKeyEvent>

namespace rh {

// Dialog that shows the change history of one record, for reading only. The constructor keeps only
// the tables the session may see and loads the entries with ChangeHistoryStore::ofRecord into the
// grid `grade`. It then connects the grid and the buttons and fills `campos` for the first current
// row. Each time the current row changes, gradeCurrentChanged reads that change's fields from the
// database again; nothing is cached. The print and preview buttons stream the same filtered tables
// and key into Tqr_alteracoes, so the report shows what the grid shows.
TT_con_alteracoes::TT_con_alteracoes(AppContext& ctx, const ChangeRecord& record, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TT_con_alteracoes>()), ctx_(ctx), record_(record)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Histórico de Alterações - %1").arg(record.caption));
    // Only what the session may see of the record.
    QStringList tables;
    for (const QString& t : record.tables)
        if (mayViewChanges(t, record.key, ctx.session))
            tables << t;
    // The filtered list replaces the copied one, so the grid and the report both use it; it may be
    // empty.
    record_.tables = tables;
    ui->registro->setText(record.caption);
    // The nine titles must stay in the order of the cells built for each entry below.
    grid_setup::setupGrid(ui->grade, {QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("USUÁRIO"),
                                      QStringLiteral("EMP"), QStringLiteral("ESTAÇÃO"), QStringLiteral("PROGRAMA"),
                                      QStringLiteral("TABELA"), QStringLiteral("ITEM"), QStringLiteral("TIPO")});
    grid_setup::setupGrid(ui->campos, {QStringLiteral("CAMPO"), QStringLiteral("ANTERIOR"), QStringLiteral("NOVO")});
    entries_ = ChangeHistoryStore(ctx.db).ofRecord(record_.tables, record_.key);
    QList<QStringList> rows;
    for (const ChangeEntry& e : entries_)
        rows << QStringList{e.date.toString(QStringLiteral("dd/MM/yyyy")), e.time.left(8), e.user, e.company,
                            e.station, e.program, e.table, e.item, e.kindText()};
    grid_setup::fillGrid(ui->grade, rows);
    // The filter is how Enter on the grid is intercepted, because the grid would otherwise consume
    // it.
    ui->grade->installEventFilter(this);
    connect(ui->grade, &QTableWidget::currentCellChanged, this, &TT_con_alteracoes::gradeCurrentChanged);
    connect(ui->imprimir, &QPushButton::clicked, this, &TT_con_alteracoes::imprimirClick);
    connect(ui->visualizar, &QPushButton::clicked, this, &TT_con_alteracoes::visualizarClick);
    connect(ui->sair, &QPushButton::clicked, this, &QDialog::accept);
    // Run once here so `campos` matches the initial current row, or is empty when there is none.
    gradeCurrentChanged();
}

void TT_con_alteracoes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window opens on the grid of changes.
    ui->grade->setFocus();
}

TT_con_alteracoes::~TT_con_alteracoes() = default;

bool TT_con_alteracoes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->grade && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is consumed only when there are entries; otherwise the event goes on to QDialog.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !entries_.isEmpty()) {
            gradeCurrentChanged();
            ui->campos->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TT_con_alteracoes::gradeCurrentChanged()
{
    const int row = ui->grade->currentRow();
    QList<QStringList> rows;
    // currentRow() is -1 when no row is current, so the bounds check leaves `campos` empty.
    if (row >= 0 && row < entries_.size())
        for (const FieldChange& f : ChangeHistoryStore(ctx_.db).fieldsOf(entries_.at(row).id))
            rows << QStringList{f.field, f.before, f.after};
    grid_setup::fillGrid(ui->campos, rows);
}

void TT_con_alteracoes::runReport(bool visualizar)
{
    try {
        // Building the report and streaming the rows are both inside the try, so a DbError from
        // either becomes a warning instead of ending the dialog.
        Tqr_alteracoes qr(ctx_.session, ctx_.clock.today(), record_.caption);
        qr.setRows(ChangeHistoryStore(ctx_.db).streamRecord(record_.tables, record_.key));
        report::ReportWindows::of(ctx_).run(qr, visualizar, this);
    } catch (const DbError& e) {
        ctx_.prompter.warning(e.text());
    }
}

void TT_con_alteracoes::imprimirClick()
{
    // false prints; visualizarClick passes true for a preview.
    runReport(false);
}

void TT_con_alteracoes::visualizarClick()
{
    runReport(true);
}

}  // namespace rh

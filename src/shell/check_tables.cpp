#include "shell/check_tables.h"

#include "core/database.h"
#include "schema/schema.h"
#include "startup/schema_check.h"
#include "ui_check_tables.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QRect>

namespace rh {

Tcheck_tables::Tcheck_tables(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui(std::make_unique<Ui::Tcheck_tables>())
{
    ui->setupUi(this);
    setFixedSize(417, 285);
    ui->oracle->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui->oracle->setPlainText(schema::upgradeScript());
    ui->oracle->hide();
    // Tab and Shift+Tab leave the script for the buttons.
    ui->oracle->setTabChangesFocus(true);
    ui->cabeca->setText(ctx_.db.dialect().protocol());
    for (QLabel* l : {ui->ct1, ui->ct2, ui->ci1, ui->ci2, ui->at1, ui->at2, ui->up1, ui->up2})
        l->hide();
    ui->tabela->setColumnStretch(0, 3);
    ui->tabela->setColumnStretch(1, 1);
    ui->tabela->setColumnStretch(2, 1);
    ui->acao->installEventFilter(this);
    connect(ui->Verificar, &QPushButton::clicked, this, &Tcheck_tables::VerificarClick);
}

Tcheck_tables::~Tcheck_tables() = default;

bool Tcheck_tables::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->acao && event->type() == QEvent::MouseButtonDblClick) {
        acaoDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tcheck_tables::acaoDblClick()
{
    normalPos_ = geometry().topLeft();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ui->corpo->hide();
    ui->oracle->show();
    showMaximized();
    ui->oracle->setFocus();
}

void Tcheck_tables::showCounters()
{
    ui->oracle->hide();
    ui->corpo->show();
    showNormal();
    setFixedSize(417, 285);
    // Back where it stood (centred), not where the maximised window began;
    // placed by its inside, so the frame adds no drift on every return.
    setGeometry(QRect(normalPos_, size()));
    ui->Verificar->setFocus();
}

void Tcheck_tables::reject()
{
    // Esc while the script is shown goes back to the counters and keeps
    // what was edited, which "Verificar agora" then runs.
    if (ui->oracle->isVisible()) {
        showCounters();
        return;
    }
    QDialog::reject();
}

void Tcheck_tables::VerificarClick()
{
    // Run from the edited script: the counters come back into view.
    if (ui->oracle->isVisible())
        showCounters();
    QLabel* done[4] = {ui->ct1, ui->ci1, ui->at1, ui->up1};
    QLabel* ok[4] = {ui->ct2, ui->ci2, ui->at2, ui->up2};
    for (int i = 0; i < 4; ++i) {
        done[i]->setText(QStringLiteral("0"));
        ok[i]->setText(QStringLiteral("0"));
        done[i]->show();
        ok[i]->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SchemaCheck check(ctx_.db);
    const auto counters = check.run(ui->oracle->toPlainText(), [this](const QString& s) {
        ui->status->showMessage(s);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    for (int i = 0; i < 4; ++i) {
        done[i]->setText(QString::number(counters.done[i]));
        ok[i]->setText(QString::number(counters.ok[i]));
    }
    ui->status->clearMessage();
    if (!counters.error.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("A verificação foi interrompida em \"%1...\": o banco de dados não "
                                             "gravou o comando.\n\n%2")
                                  .arg(counters.failedStatement, counters.error));
        return;
    }
    ctx_.prompter.info(QStringLiteral("Fim da Verificação"));
}

}  // namespace rh

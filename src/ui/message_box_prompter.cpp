#include "ui/message_box_prompter.h"

#include "ui/progress_window.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace rh {

MessageBoxPrompter::MessageBoxPrompter(QString defaultTitle) : title_(std::move(defaultTitle)) {}

namespace {
QWidget* parentFor(QWidget* p)
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return p;
}
}  // namespace

void MessageBoxPrompter::warning(const QString& text, const QString& title)
{
    QMessageBox::warning(parentFor(parent_), titleOr(title), text, QMessageBox::Ok);
}

void MessageBoxPrompter::info(const QString& text, const QString& title)
{
    QMessageBox::information(parentFor(parent_), titleOr(title), text, QMessageBox::Ok);
}

void MessageBoxPrompter::error(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Critical, titleOr(title), text, QMessageBox::Ok, parentFor(parent_));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool MessageBoxPrompter::confirm(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, titleOr(title), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parentFor(parent_));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool MessageBoxPrompter::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text,
                    QMessageBox::Yes | QMessageBox::No, parentFor(parent_));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Prompter::Reply MessageBoxPrompter::questionOrCancel(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentFor(parent_));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::No: return Reply::No;
    default: return Reply::Cancel;
    }
}

int MessageBoxPrompter::choose(const QString& text, const QStringList& items, const QString& title)
{
    if (items.isEmpty())
        return -1;
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parentFor(parent_), titleOr(title), text, items, 0, /*editable*/ false, &ok);
    return ok ? int(items.indexOf(chosen)) : -1;
}

void MessageBoxPrompter::beep()
{
    QApplication::beep();
}

std::unique_ptr<Progress> MessageBoxPrompter::progress(const QString& title)
{
    return std::make_unique<ProgressWindow>(title, parentFor(parent_));
}

}  // namespace rh

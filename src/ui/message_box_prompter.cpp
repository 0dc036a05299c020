/*
 * Implements the Prompter calls with modal QMessageBox and QInputDialog boxes. Each box is
 * parented to the active modal widget, else the active window, else the widget given through
 * setParentWidget. Every message box is run through exec(), which widens it to fit its title. An
 * empty title argument falls back to the default title.
 */
#include "ui/message_box_prompter.h"

#include "ui/progress_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace rh {

MessageBoxPrompter::MessageBoxPrompter(QString defaultTitle) : title_(std::move(defaultTitle)) {}

namespace {
QWidget* parentFor(QWidget* p)
{
    // The active modal dialog comes first, so a box raised from a dialog stays over that dialog.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return p;
}

// A short text ("Fim da Verificação") makes a narrow box whose title bar
// cuts its title: the box is made wide enough for the whole title, with
// room for the title bar's icon and buttons.
int exec(QMessageBox& box)
{
    // For example, a title 200 px wide asks for 200 * 6 / 5 + 110 = 350 px. The spacer spans every
    // column of a new bottom row, so the box cannot be narrower than that.
    const int wanted = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 6 / 5 + MessageBoxPrompter::kTitleBarRoom;
    // When the box's layout is not a grid, the box is shown at its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box.exec();
}
}  // namespace

void MessageBoxPrompter::warning(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, titleOr(title), text, QMessageBox::Ok, parentFor(parent_));
    exec(box);
}

void MessageBoxPrompter::info(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, titleOr(title), text, QMessageBox::Ok, parentFor(parent_));
    exec(box);
}

void MessageBoxPrompter::error(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Critical, titleOr(title), text, QMessageBox::Ok, parentFor(parent_));
    // The error box is application-modal, so no window of the program takes input while it shows.
    box.setWindowModality(Qt::ApplicationModal);
    exec(box);
}

bool MessageBoxPrompter::confirm(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, titleOr(title), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parentFor(parent_));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Esc answers Cancel, so only the Ok button gives true.
    return exec(box) == QMessageBox::Ok;
}

bool MessageBoxPrompter::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text,
                    QMessageBox::Yes | QMessageBox::No, parentFor(parent_));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return exec(box) == QMessageBox::Yes;
}

Prompter::Reply MessageBoxPrompter::questionOrCancel(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentFor(parent_));
    // Enter and Esc both give Cancel, and any result other than Yes or No maps to Cancel as well.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (exec(box)) {
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::No: return Reply::No;
    default: return Reply::Cancel;
    }
}

int MessageBoxPrompter::choose(const QString& text, const QStringList& items, const QString& title)
{
    // An empty list returns -1 without showing a dialog, just as Cancel does.
    if (items.isEmpty())
        return -1;
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parentFor(parent_), titleOr(title), text, items, 0, /*editable*/ false, &ok);
    // The chosen text is searched for again, so with duplicate items the index of the first match
    // is returned.
    return ok ? int(items.indexOf(chosen)) : -1;
}

void MessageBoxPrompter::beep()
{
    QApplication::beep();
}

std::unique_ptr<Progress> MessageBoxPrompter::progress(const QString& title)
{
    // The window is created hidden; ProgressWindow decides when it appears.
    return std::make_unique<ProgressWindow>(title, parentFor(parent_));
}

}  // namespace rh

/*
 * Gives a window two shortcuts that open the last file reported through saved(), and that file's
 * folder, with the desktop's default handler. Both shortcuts stay disabled until the first saved()
 * call, and each later call replaces the path.
 */
#include "ui/saved_file_keys.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QUrl>
#include <QWidget>

namespace rh {

SavedFileKeys::SavedFileKeys(QWidget* window) : QObject(window)
{
    file_ = new QAction(QStringLiteral("Abrir o arquivo gravado"), window);
    file_->setObjectName(QStringLiteral("abrir_arquivo"));
    file_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    folder_ = new QAction(QStringLiteral("Abrir a pasta do arquivo gravado"), window);
    folder_->setObjectName(QStringLiteral("abrir_pasta"));
    folder_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    for (QAction* a : {file_, folder_}) {
        // With WindowShortcut, the keys work anywhere inside this window but not in other windows.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        // The actions are added to the window, so the shortcuts work without any menu or toolbar.
        window->addAction(a);
    }
    connect(file_, &QAction::triggered, this, &SavedFileKeys::openFile);
    connect(folder_, &QAction::triggered, this, &SavedFileKeys::openFolder);
}

void SavedFileKeys::saved(const QString& path, const QString& what, QStatusBar* bar)
{
    // The path is stored as an absolute path, so opening it later does not depend on the current
    // folder.
    path_ = QFileInfo(path).absoluteFilePath();
    file_->setEnabled(true);
    folder_->setEnabled(true);
    if (bar) {
        bar->showMessage(notice(what, path_));
        // The status bar is repainted at once, so the notice shows even when work follows before
        // the event loop runs again.
        bar->repaint();
    }
}

QString SavedFileKeys::notice(const QString& what, const QString& path)
{
    // The path is shown with the platform's own separators, for example backslashes on Windows.
    return QStringLiteral("%1 %2  (Ctrl+O abre o arquivo, Ctrl+Shift+O a pasta)")
        .arg(what, QDir::toNativeSeparators(path));
}

bool SavedFileKeys::openFile() const
{
    return !path_.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path_));
}

bool SavedFileKeys::openFolder() const
{
    // This opens the folder that holds the file.
    return !path_.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path_).absolutePath()));
}

}  // namespace rh

/*
 * Wraps one QFileDialog set up at construction for opening or saving; callers add filters, a
 * default suffix and a suggested name, then exec returns the chosen path or an empty string.
 */
#include "ui/file_chooser.h"

#include <QDir>

namespace rh {

FileChooser::FileChooser(QWidget* parent, const QString& title, Mode mode,
                         QStandardPaths::StandardLocation startIn)
    : dialog_(parent, title, startFolder(startIn))
{
#ifndef Q_OS_WIN
    // The desktop's own dialog (GTK, KDE portals) guesses types by reading
    // the files; Windows' dialog leaves SQLite's locks alone.
    dialog_.setOption(QFileDialog::DontUseNativeDialog, true);
#endif
    dialog_.setIconProvider(&icons_);
    // In Open mode only an existing file can be chosen; in Save mode any name, including a new
    // one, is accepted.
    dialog_.setAcceptMode(mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog_.setFileMode(mode == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
}

void FileChooser::setNameFilters(const QStringList& filters)
{
    dialog_.setNameFilters(filters);
}

void FileChooser::setDefaultSuffix(const QString& suffix)
{
    dialog_.setDefaultSuffix(suffix);
}

void FileChooser::suggestName(const QString& fileName)
{
    dialog_.selectFile(fileName);
}

QString FileChooser::exec()
{
    // A cancelled dialog and an accepted dialog with no selected file both give an empty string.
    if (dialog_.exec() != QDialog::Accepted || dialog_.selectedFiles().isEmpty())
        return {};
    return dialog_.selectedFiles().constFirst();
}

QString FileChooser::startFolder(QStandardPaths::StandardLocation where)
{
    const QString folder = QStandardPaths::writableLocation(where);
    // An empty location or a folder not yet created on disk falls back to the home folder.
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return QDir::homePath();
}

}  // namespace rh

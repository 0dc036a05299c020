#pragma once
#include "ui/name_only_icon_provider.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace rh {

// One run of a file dialog of the system. It starts in one of the user's
// own folders (pictures, documents), shows only the kinds of file it was
// given, and lists folders without opening the files in them: icons and
// types come from the names only (NameOnlyIconProvider), and Qt's own
// dialog is used where the desktop's native one would read the files.
class FileChooser {
public:
    enum class Mode { Open, Save };
    FileChooser(QWidget* parent, const QString& title, Mode mode, QStandardPaths::StandardLocation startIn);

    // Filters as "Formato JPG (*.jpg)"; the first is chosen.
    void setNameFilters(const QStringList& filters);
    void setDefaultSuffix(const QString& suffix);
    // The name a save dialog offers, in its start folder.
    void suggestName(const QString& fileName);

    // Shows the dialog; the chosen file, or empty when cancelled.
    QString exec();

    QFileDialog& dialog() { return dialog_; }

    // The folder a dialog starts in: that location of the user when it
    // exists, else the home folder.
    static QString startFolder(QStandardPaths::StandardLocation where);

private:
    // Declared first, so it outlives the dialog that asks it.
    NameOnlyIconProvider icons_;
    QFileDialog dialog_;
};

}  // namespace rh

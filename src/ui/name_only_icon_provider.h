#pragma once
#include <QFileIconProvider>

namespace rh {

// Icons and type names of the entries of a folder view, decided by the
// entry's name alone. Qt's own provider reads the first bytes of every file
// it lists to guess its type; on Linux closing that handle drops every POSIX
// lock the program holds on the file, and SQLite keeps its locks that way,
// so a dialog that merely listed the folder of the database would unlock it
// behind SQLite's back. Nothing here opens a file.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace rh

#pragma once
#include "core/safe_file.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace rh {

// A file of an export that could not be written; `text()` is the message
// the clerk sees.
class ExportFileError : public std::runtime_error {
public:
    explicit ExportFileError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }
private:
    QString text_;
};

// One output file of an export: written under a temporary name in the
// chosen folder and put in place of a previous file of that name only
// when complete, so a failed run never leaves a half-written file there.
// Other systems read it: it keeps the permissions the umask gives.
class ExportFile {
public:
    // The full name: the folder, a separator unless it ends with one, the
    // file name.
    static QString pathIn(const QString& folder, const QString& fileName);
    // "Não foi possível gravar o arquivo NAME na pasta FOLDER".
    static QString failureText(const QString& path);

    // Throws ExportFileError when the folder cannot be written.
    ExportFile(const QString& folder, const QString& fileName);
    QIODevice& device() { return file_.device(); }
    void write(const QByteArray& bytes);
    // Puts the file in place; throws ExportFileError on failure.
    void commit();
    // A writer of device() failed: drops the file and throws ExportFileError
    // with the reason of the failed write (a full disk …), when there is one.
    [[noreturn]] void abandon();
    const QString& path() const { return path_; }

private:
    [[noreturn]] void fail(const QString& reason);
    QString path_;
    QString fileName_;
    SafeFile file_;
};

}  // namespace rh

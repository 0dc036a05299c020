/*
 * Wraps one SafeFile, opened for shared access at the cleaned path of the file in the folder.
 * Callers construct it, write through write() or device(), and then call commit(). A failure at
 * opening, writing or committing discards the temporary file and throws ExportFileError with the
 * clerk's message and SafeFile's reason. abandon() does the same when a writer of device() failed.
 */
#include "exports/selection/export_file.h"

#include <QDir>
#include <QFileInfo>

namespace rh {

QString ExportFile::pathIn(const QString& folder, const QString& fileName)
{
    // "C:\Saida\" and "EMPRESAS.TXT" join directly; "C:\Saida" gets QDir::separator() in between.
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + fileName;
    return folder + QDir::separator() + fileName;
}

ExportFile::ExportFile(const QString& folder, const QString& fileName)
    : path_(QDir::cleanPath(pathIn(folder, fileName))), fileName_(fileName), file_(path_, SafeFile::Access::Shared)
{
    // Runs after file_ is constructed; a blank or missing folder is refused before the file is
    // opened.
    if (folder.trimmed().isEmpty() || !QDir(folder).exists())
        fail(QStringLiteral("a pasta não existe"));
    if (!file_.open(nullptr))
        fail(file_.reason());
}

void ExportFile::write(const QByteArray& bytes)
{
    if (!file_.write(bytes))
        fail(file_.reason());
}

void ExportFile::commit()
{
    if (!file_.commit(nullptr))
        fail(file_.reason());
}

QString ExportFile::failureText(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

void ExportFile::abandon()
{
    fail(file_.reason());
}

void ExportFile::fail(const QString& reason)
{
    file_.discard();
    // With a reason, the message becomes "… na pasta FOLDER: reason"; without one, it is the bare
    // failureText().
    throw ExportFileError(reason.isEmpty() ? failureText(path_) : QString(failureText(path_) + QStringLiteral(": ") + reason));
}

}  // namespace rh

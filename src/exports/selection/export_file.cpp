#include "exports/selection/export_file.h"

#include <QDir>
#include <QFileInfo>

namespace rh {

QString ExportFile::pathIn(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + fileName;
    return folder + QDir::separator() + fileName;
}

ExportFile::ExportFile(const QString& folder, const QString& fileName)
    : path_(QDir::cleanPath(pathIn(folder, fileName))), fileName_(fileName), file_(path_, SafeFile::Access::Shared)
{
    if (folder.trimmed().isEmpty() || !QDir(folder).exists() || !file_.open(nullptr))
        fail();
}

void ExportFile::write(const QByteArray& bytes)
{
    if (!file_.write(bytes))
        fail();
}

void ExportFile::commit()
{
    if (!file_.commit(nullptr))
        fail();
}

QString ExportFile::failureText(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

void ExportFile::fail()
{
    file_.discard();
    throw ExportFileError(failureText(path_));
}

}  // namespace rh

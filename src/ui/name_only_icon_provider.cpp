/*
 * Answers a file view's icon and type questions from the entry's path and the MIME type of its
 * extension. When the theme has no icon for the entry, it falls back to Qt's generic drive, folder
 * or file icon.
 */
#include "ui/name_only_icon_provider.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace rh {

namespace {

// The type a file's name gives (its extension); never its content.
QMimeType typeByName(const QFileInfo& info)
{
    // MatchExtension keeps QMimeDatabase from opening the file to read its content.
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

bool isRoot(const QFileInfo& info)
{
    const QString path = info.absoluteFilePath();
    // A root counts only when it is a folder; such an entry gets the drive icon.
    return QDir(path).isRoot() && info.isDir();
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (isRoot(info))
        return icon(QAbstractFileIconProvider::Drive);
    if (info.isDir())
        return icon(QAbstractFileIconProvider::Folder);
    const QMimeType mime = typeByName(info);
    // The specific icon name of the MIME type is tried first, then its generic one.
    QIcon byType = QIcon::fromTheme(mime.iconName());
    if (byType.isNull())
        byType = QIcon::fromTheme(mime.genericIconName());
    return byType.isNull() ? icon(QAbstractFileIconProvider::File) : byType;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    const QMimeType mime = typeByName(info);
    // When the database has no description for the type, its MIME name is used instead.
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

}  // namespace rh

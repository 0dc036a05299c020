#include "ui/remembered_folder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace rh::remembered_folder {

namespace {

QString key(const QString& user, const QString& form)
{
    // A user code may hold characters QSettings reads as groups or escapes.
    const QString who = QString::fromLatin1(user.trimmed().toUtf8().toHex());
    return QStringLiteral("pastas/%1/%2").arg(who.isEmpty() ? QStringLiteral("_") : who, form);
}

// pastas.ini in the account's configuration folder of RH (~/.config/rh,
// beside a user's own rh.ini).
std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rh"),
                                       QStringLiteral("pastas"));
}

}  // namespace

QString load(const QString& user, const QString& form)
{
    const QString folder = settings()->value(key(user, form)).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void save(const QString& user, const QString& form, const QString& folder)
{
    if (folder.isEmpty())
        return;
    settings()->setValue(key(user, form), QDir::cleanPath(folder));
}

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace rh::remembered_folder

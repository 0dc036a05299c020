#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rh {

SafeFile::SafeFile(QString path) : path_(std::move(path)) {}

SafeFile::~SafeFile()
{
    discard();
}

bool SafeFile::open(QString* error)
{
    discard();
    failed_ = false;
    const QFileInfo info(path_);
    // Devices and pipes cannot be replaced by a rename: they take the bytes as they come.
    direct_ = info.exists() && !info.isFile() && !info.isDir();
    if (direct_) {
        file_ = std::make_unique<QFile>(path_);
    } else {
        auto save = std::make_unique<QSaveFile>(path_);
        save->setDirectWriteFallback(false);
        file_ = std::move(save);
    }
    if (file_->open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível criar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(path_), file_->errorString());
    file_.reset();
    return false;
}

bool SafeFile::isOpen() const
{
    return file_ && file_->isOpen();
}

QIODevice& SafeFile::device()
{
    return *file_;
}

bool SafeFile::write(const QByteArray& bytes)
{
    if (failed_ || !isOpen())
        return false;
    if (file_->write(bytes) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool SafeFile::commit(QString* error)
{
    if (!file_) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(path_));
        return false;
    }
    bool ok = !failed_ && file_->error() == QFileDevice::NoError;
    QString reason = file_->errorString();
    if (direct_) {
        ok = file_->flush() && ok;
        file_->close();
    } else {
        auto* save = static_cast<QSaveFile*>(file_.get());
        if (ok) {
            ok = save->commit();
            reason = save->errorString();
        } else {
            save->cancelWriting();
        }
    }
    file_.reset();
    if (!ok && error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(path_), reason);
    return ok;
}

void SafeFile::discard()
{
    if (!file_)
        return;
    if (!direct_)
        static_cast<QSaveFile*>(file_.get())->cancelWriting();
    file_.reset();   // QSaveFile removes its temporary file when destroyed uncommitted
}

}  // namespace rh

#include "core/safe_file.h"

#include "core/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>

#include <filesystem>
#include <system_error>

namespace rh {

namespace {

// Readable and writable by the owner only. A file system without Unix
// permissions (a FAT or SMB mount) refuses the change; the file is written
// all the same.
void restrictToOwner(QFileDevice& file)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Writes all `size` bytes; otherwise false with the reason. Qt answers a
// write the file-size limit cuts short with fewer bytes and no error of its
// own (and QSaveFile would then commit the short file): errno, read at
// once, says why.
bool writeAll(QFileDevice& file, const char* data, qint64 size, QString* reason)
{
    errno = 0;
    if (file.write(data, size) == size)
        return true;
    *reason = fileErrorText(file, errno);
    return false;
}

// Flushes what Qt still holds; the reason when the disk refuses it.
bool flushAll(QFileDevice& file, QString* reason)
{
    errno = 0;
    if (file.flush())
        return true;
    *reason = fileErrorText(file, errno);
    return false;
}

}  // namespace

// The device writers are given: forwards every write to the SafeFile.
class SafeFile::Sink : public QIODevice {
public:
    explicit Sink(SafeFile& owner) : owner_(owner) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool seek(qint64 pos) override { return owner_.file_->seek(pos) && QIODevice::seek(pos); }
    qint64 size() const override { return owner_.file_->size(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override { return owner_.put(data, size) ? size : -1; }

private:
    SafeFile& owner_;
};

SafeFile::SafeFile(QString path, Access access) : path_(std::move(path)), access_(access) {}

SafeFile::~SafeFile()
{
    discard();
}

bool SafeFile::open(QString* error)
{
    discard();
    failed_ = false;
    reason_.clear();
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
    if (file_->open(QIODevice::WriteOnly)) {
        // The temporary file gets its permissions before any byte is in it.
        if (!direct_ && access_ == Access::OwnerOnly)
            restrictToOwner(*file_);
        sink_ = std::make_unique<Sink>(*this);
        return true;
    }
    reason_ = fileErrorText(*file_);
    if (error)
        *error = QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(QDir::toNativeSeparators(path_), reason_);
    file_.reset();
    return false;
}

bool SafeFile::isOpen() const
{
    return file_ && file_->isOpen();
}

QIODevice& SafeFile::device()
{
    return *sink_;
}

bool SafeFile::write(const QByteArray& bytes)
{
    return put(bytes.constData(), bytes.size());
}

bool SafeFile::put(const char* data, qint64 size)
{
    if (failed_ || !isOpen())
        return false;
    if (!writeAll(*file_, data, size, &reason_))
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
    QString reason = failed_ ? reason_ : fileErrorText(*file_);
    // The last bytes Qt holds reach the disk here, or the reason they did not.
    if (ok && !flushAll(*file_, &reason))
        ok = false;
    sink_.reset();
    if (direct_) {
        file_->close();
    } else {
        auto* save = static_cast<QSaveFile*>(file_.get());
        if (ok) {
            ok = save->commit();
            if (!ok)
                reason = fileErrorText(*save);
        } else {
            save->cancelWriting();
        }
    }
    file_.reset();
    reason_ = ok ? QString() : reason;
    if (!ok && error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(path_), reason);
    return ok;
}

void SafeFile::discard()
{
    sink_.reset();
    if (!file_)
        return;
    if (!direct_)
        static_cast<QSaveFile*>(file_.get())->cancelWriting();
    file_.reset();   // QSaveFile removes its temporary file when destroyed uncommitted
}

// --- SafeFileSet ---

struct SafeFileSet::Entry {
    QString path;
    QString staging;   // the name it has between its own commit and the set's
    QString backup;    // a second name of the earlier file while the set goes in place
    std::unique_ptr<QSaveFile> file;
    QString reason;    // why a write failed
    bool failed = false;
    bool staged = false;
    bool placed = false;
};

namespace {

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// A name beside `path` that nothing holds now.
QString freeNameBeside(const QString& path, const QString& kind)
{
    for (;;) {
        const QString name = path + kind + QString::number(QRandomGenerator::global()->generate(), 36);
        if (!QFileInfo::exists(name))
            return name;
    }
}

QString reasonOf(const std::error_code& ec)
{
    return systemErrorText(ec.value());
}

}  // namespace

SafeFileSet::SafeFileSet(SafeFile::Access access) : access_(access) {}

SafeFileSet::~SafeFileSet()
{
    discard();
}

int SafeFileSet::add(const QString& path, QString* error)
{
    auto e = std::make_unique<Entry>();
    e->path = path;
    // The bytes go to an unnamed file (on Linux) that takes the staging
    // name only when the set is committed.
    e->staging = freeNameBeside(path, QStringLiteral(".parcial-"));
    e->file = std::make_unique<QSaveFile>(e->staging);
    e->file->setDirectWriteFallback(false);
    if (!e->file->open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Não foi possível criar o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(path), fileErrorText(*e->file));
        return -1;
    }
    if (access_ == SafeFile::Access::OwnerOnly)
        restrictToOwner(*e->file);
    entries_.push_back(std::move(e));
    return int(entries_.size()) - 1;
}

QIODevice& SafeFileSet::device(int file)
{
    return *entries_.at(std::size_t(file))->file;
}

bool SafeFileSet::write(int file, const QByteArray& bytes)
{
    Entry& e = *entries_.at(std::size_t(file));
    if (e.failed || !e.file || !e.file->isOpen())
        return false;
    if (!writeAll(*e.file, bytes.constData(), bytes.size(), &e.reason))
        e.failed = true;
    return !e.failed;
}

bool SafeFileSet::fail(const Entry& e, const QString& reason, QString* error)
{
    failedPath_ = e.path;
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(e.path), reason);
    discard();
    return false;
}

bool SafeFileSet::commit(QString* error)
{
    failedPath_.clear();
    // 1. Every file complete under its staging name.
    for (auto& e : entries_) {
        if (e->failed)
            return fail(*e, e->reason, error);
        QString reason;
        if (!e->file || e->file->error() != QFileDevice::NoError || !flushAll(*e->file, &reason))
            return fail(*e, e->file && reason.isEmpty() ? fileErrorText(*e->file) : reason, error);
        if (!e->file->commit())
            return fail(*e, fileErrorText(*e->file), error);
        e->staged = true;
        e->file.reset();
    }
    // 2. A second name for each earlier file, so it can come back.
    for (auto& e : entries_) {
        const QFileInfo target(e->path);
        if (!target.exists() || !target.isFile())
            continue;
        e->backup = freeNameBeside(e->path, QStringLiteral(".anterior-"));
        std::error_code ec;
        std::filesystem::create_hard_link(fsPath(e->path), fsPath(e->backup), ec);
        if (ec) {
            ec.clear();
            std::filesystem::copy_file(fsPath(e->path), fsPath(e->backup), ec);
        }
        if (ec) {
            e->backup.clear();
            return fail(*e, reasonOf(ec), error);
        }
    }
    // 3. Each staging name over its target; a rename replaces the file in
    // one step, so a reader never finds the target missing.
    for (auto& e : entries_) {
        std::error_code ec;
        std::filesystem::rename(fsPath(e->staging), fsPath(e->path), ec);
        if (ec)
            return fail(*e, reasonOf(ec), error);
        e->staged = false;
        e->placed = true;
    }
    // 4. The earlier files' second names go.
    for (auto& e : entries_)
        if (!e->backup.isEmpty())
            QFile::remove(e->backup);
    entries_.clear();
    return true;
}

void SafeFileSet::discard()
{
    for (auto& e : entries_) {
        std::error_code ec;
        if (e->placed) {
            // Put back what was there: the earlier file, or nothing.
            if (!e->backup.isEmpty())
                std::filesystem::rename(fsPath(e->backup), fsPath(e->path), ec);
            else
                std::filesystem::remove(fsPath(e->path), ec);
        } else if (!e->backup.isEmpty()) {
            QFile::remove(e->backup);
        }
        if (e->staged)
            QFile::remove(e->staging);
        if (e->file)
            e->file->cancelWriting();   // its unnamed temporary goes with it
    }
    entries_.clear();
}

}  // namespace rh

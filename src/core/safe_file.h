#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QFileDevice;
class QIODevice;
class QSaveFile;

namespace rh {

// A file the program writes whole (PDF, listing, interface file): written
// under a temporary name in the target's folder and renamed into place by
// commit() only when complete. Until then a previous file of that name
// stays as it was; a run that fails or is abandoned (the object destroyed
// without commit) leaves no temporary file behind, and on Linux a killed
// run leaves none either. A target that exists and is no regular file (a
// device such as /dev/stdout, a pipe) is written directly.
//
// Listings, PDFs and working files carry salaries and health data: they are
// made readable and writable by their owner only (0600), whatever the
// umask. Files other systems read (interface files, spreadsheets) ask for
// Access::Shared and keep the permissions the umask gives.
//
//   SafeFile f(path);
//   if (!f.open(&error)) …;
//   f.write(bytes);                      // or QPdfWriter writer(&f.device())
//   if (!f.commit(&error)) …;            // error names the file and why
class SafeFile {
public:
    enum class Access { OwnerOnly, Shared };

    explicit SafeFile(QString path, Access access = Access::OwnerOnly);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // False and "Não foi possível criar o arquivo …" when the temporary file
    // cannot be made (missing or read-only folder).
    bool open(QString* error);
    bool isOpen() const;
    // What a writer (QPdfWriter) writes to: every write goes through
    // write(), so a short or failed one is seen and the file never put in
    // place.
    QIODevice& device();
    // False once any write failed or was cut short (a full disk, the
    // file-size limit), and every write after it.
    bool write(const QByteArray& bytes);
    // Puts the file in place; false and "Não foi possível gravar o arquivo
    // …" when a write failed or the rename did, the temporary file removed.
    bool commit(QString* error);
    // Drops what was written; the target stays as it was.
    void discard();
    // Why the last open(), write or commit() failed, in the system's words
    // ("não há espaço no disco"; core/file_error.h); empty when none did.
    const QString& reason() const { return reason_; }

    const QString& path() const { return path_; }

private:
    class Sink;
    bool put(const char* data, qint64 size);

    QString path_;
    Access access_;
    std::unique_ptr<QFileDevice> file_;
    std::unique_ptr<Sink> sink_;
    QString reason_;
    bool direct_ = false;
    bool failed_ = false;
};

// Several files that go in place together (the six files of an interface
// export, which another system loads as one): each is written under a
// temporary name in its folder, and commit() puts them all in place or
// none of them. When a write fails, the run is abandoned or anything of the
// commit fails, the files that were there before stay as they were and no
// temporary file is left behind (on Linux none is left by a killed run
// either, except in the instant of the commit itself).
//
//   SafeFileSet set;
//   const int a = set.add(dir + "/A.TXT", &error), b = set.add(dir + "/B.TXT", &error);
//   set.write(a, bytes); set.write(b, bytes);
//   if (!set.commit(&error)) …;           // error names the file and why
class SafeFileSet {
public:
    explicit SafeFileSet(SafeFile::Access access = SafeFile::Access::OwnerOnly);
    ~SafeFileSet();
    SafeFileSet(const SafeFileSet&) = delete;
    SafeFileSet& operator=(const SafeFileSet&) = delete;

    // Starts the next file of the set; its index, or -1 and "Não foi
    // possível criar o arquivo …" when its temporary file cannot be made.
    int add(const QString& path, QString* error);
    int size() const { return int(entries_.size()); }
    QIODevice& device(int file);
    // False once any write of that file failed.
    bool write(int file, const QByteArray& bytes);
    // Puts every file in place; false and "Não foi possível gravar o
    // arquivo …" naming the first file that could not be, and then none is
    // replaced.
    bool commit(QString* error);
    // Drops every file: the earlier files stay.
    void discard();
    // The file that stopped the last commit (empty when none did).
    const QString& failedPath() const { return failedPath_; }

private:
    struct Entry;
    bool fail(const Entry& e, const QString& reason, QString* error);
    SafeFile::Access access_;
    std::vector<std::unique_ptr<Entry>> entries_;
    QString failedPath_;
};

}  // namespace rh

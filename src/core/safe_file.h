#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;
class QIODevice;

namespace rh {

// A file the program writes whole (PDF, listing, interface file): written
// under a temporary name in the target's folder and renamed into place by
// commit() only when complete. Until then a previous file of that name
// stays as it was; a run that fails or is abandoned (the object destroyed
// without commit) leaves no temporary file behind, and on Linux a killed
// run leaves none either. A target that exists and is no regular file (a
// device such as /dev/stdout, a pipe) is written directly.
//
//   SafeFile f(path);
//   if (!f.open(&error)) …;
//   f.write(bytes);                      // or QPdfWriter writer(&f.device())
//   if (!f.commit(&error)) …;            // error names the file and why
class SafeFile {
public:
    explicit SafeFile(QString path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // False and "Não foi possível criar o arquivo …" when the temporary file
    // cannot be made (missing or read-only folder).
    bool open(QString* error);
    bool isOpen() const;
    QIODevice& device();
    // False once any write failed (and every write after it).
    bool write(const QByteArray& bytes);
    // Puts the file in place; false and "Não foi possível gravar o arquivo
    // …" when a write failed or the rename did, the temporary file removed.
    bool commit(QString* error);
    // Drops what was written; the target stays as it was.
    void discard();

    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QFileDevice> file_;
    bool direct_ = false;
    bool failed_ = false;
};

}  // namespace rh

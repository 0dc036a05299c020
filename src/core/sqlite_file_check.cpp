#include "core/sqlite_file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rh {

namespace {

quint32 bigEndian(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

}  // namespace

QString sqliteFilePath(const DbSettings& settings, const QString& baseDir)
{
    QString file = settings.banco;
    if (!file.isEmpty() && QDir::isRelativePath(file))
        file = QDir(baseDir).filePath(file);
    return file;
}

QString sqliteFileProblem(const QString& path, bool emptyAllowed)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (path.trimmed().isEmpty())
        return QStringLiteral("O arquivo de dados não foi informado (chave \"Banco_de_Dados\" vazia).");
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("O arquivo de dados \"%1\" não existe.").arg(shown);
    if (info.isDir())
        return QStringLiteral("\"%1\" é uma pasta, não um arquivo de dados.").arg(shown);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Sem permissão para ler o arquivo de dados \"%1\".").arg(shown);
    const qint64 size = f.size();
    if (size == 0)
        return emptyAllowed ? QString() : QStringLiteral("O arquivo de dados \"%1\" está vazio (0 bytes).").arg(shown);
    const QByteArray header = f.read(100);
    f.close();
    static const QByteArray magic("SQLite format 3\0", 16);
    const QString notSqlite = QStringLiteral("O arquivo \"%1\" não é um banco de dados SQLite.").arg(shown);
    if (header.size() < magic.size() ? !magic.startsWith(header) : !header.startsWith(magic))
        return notSqlite;
    if (header.size() < 100)
        return QStringLiteral("O arquivo de dados \"%1\" está incompleto (tem só %2 bytes).").arg(shown).arg(size);
    // Page size: a power of two from 512 to 32768, or 1 for 65536.
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("O arquivo \"%1\" não é um banco de dados SQLite válido (cabeçalho danificado).").arg(shown);
    // The page count is trusted only when the header says it is current.
    // While a write-ahead log lies beside the file the log may hold pages
    // that the file does not yet have, so the length is not judged then.
    const quint32 pages = bigEndian(header, 28, 4);
    const bool countValid = pages > 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    if (countValid && !QFileInfo::exists(path + QStringLiteral("-wal"))) {
        const qint64 expected = qint64(pages) * pageSize;
        if (size < expected)
            return QStringLiteral("O arquivo de dados \"%1\" está incompleto (truncado): tem %2 bytes e deveria ter %3.")
                .arg(shown).arg(size).arg(expected);
    }
    return QString();
}

}  // namespace rh

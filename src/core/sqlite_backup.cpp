#include "core/sqlite_backup.h"

#include "core/remove_on_signal.h"
#include "core/sqlite_file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace rh {

namespace {

// What went wrong, in the system's words (never the library's own text).
QString reasonOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("o banco de dados ficou ocupado por outro programa por tempo demais");
    case SQLITE_FULL:
        return QStringLiteral("não há espaço no disco");
    case SQLITE_CANTOPEN:
        return QStringLiteral("não foi possível abrir o arquivo");
    case SQLITE_IOERR:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("o arquivo está danificado");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("sem permissão de acesso ao arquivo");
    case SQLITE_NOMEM:
        return QStringLiteral("memória insuficiente");
    default:
        return QStringLiteral("erro do SQLite (código %1)").arg(code);
    }
}

// One connection of the SQLite library, closed when it goes.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int open(const QString& path, int flags)
    {
        const QByteArray name = QFile::encodeName(path);
        const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(db_, 10000);
        return rc;
    }
    void close()
    {
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    sqlite3* get() const { return db_; }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Runs `sql`, handing every row to `row`.
    int rows(const QString& sql, const std::function<void(sqlite3_stmt*)>& row)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            row(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

private:
    sqlite3* db_ = nullptr;
};

QString text(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

// The row count of every table, in name order. Table names come from the
// database's own catalogue; identifiers cannot be bound, so they are quoted.
int countRows(Connection& c, std::vector<SqliteBackup::TableCount>* into)
{
    QStringList tables;
    int rc = c.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
                    [&](sqlite3_stmt* st) { tables << text(st, 0); });
    for (const QString& t : tables) {
        if (rc != SQLITE_OK)
            break;
        QString quoted = t;
        quoted.replace(u'"', QStringLiteral("\"\""));
        qint64 n = 0;
        rc = c.rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted),
                    [&](sqlite3_stmt* st) { n = sqlite3_column_int64(st, 0); });
        into->push_back({t, n});
    }
    return rc;
}

QStringList sideFiles(const QString& path)
{
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

// Creates the temporary file beside the target; empty and `error` set
// when that folder takes no new file.
QString reservePartial(const QString& target, QString* error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = SqliteBackup::partialPrefix(target)
                                  + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile f(candidate);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        if (!QFileInfo::exists(candidate)) {
            *error = QStringLiteral("Não foi possível criar o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(candidate), f.errorString());
            return {};
        }
    }
    *error = QStringLiteral("Não foi possível criar um arquivo temporário ao lado de %1.").arg(target);
    return {};
}

// Copies `source` into the empty file `partial` and checks the copy.
QString copyAndCheck(const QString& source, const QString& partial, std::vector<SqliteBackup::TableCount>* tables)
{
    std::vector<SqliteBackup::TableCount> before;
    {
        // Opened for writing when this user may (nothing is written; as the
        // last connection it folds the write-ahead log back into the file on
        // closing, as every RH program does), else for reading only.
        Connection src;
        int rc = src.open(source, SQLITE_OPEN_READWRITE);
        if (rc != SQLITE_OK) {
            src.close();
            rc = src.open(source, SQLITE_OPEN_READONLY);
        }
        // One read transaction for the counts and the copy: both see the
        // database at the same instant, whatever other programs write.
        if (rc == SQLITE_OK)
            rc = src.exec("BEGIN");
        if (rc == SQLITE_OK)
            rc = countRows(src, &before);
        if (rc != SQLITE_OK)
            return QStringLiteral("Não foi possível ler o banco de dados %1: %2")
                .arg(QDir::toNativeSeparators(source), reasonOf(rc));
        Connection dst;
        rc = dst.open(partial, SQLITE_OPEN_READWRITE);
        if (rc == SQLITE_OK) {
            sqlite3_backup* b = sqlite3_backup_init(dst.get(), "main", src.get(), "main");
            if (!b) {
                rc = sqlite3_errcode(dst.get());
            } else {
                // All pages in one step, inside the read transaction above.
                rc = sqlite3_backup_step(b, -1);
                const int finished = sqlite3_backup_finish(b);
                rc = rc == SQLITE_DONE ? finished : rc;
            }
        }
        src.exec("COMMIT");
        if (rc != SQLITE_OK)
            return QStringLiteral("Não foi possível gravar a cópia %1: %2").arg(QDir::toNativeSeparators(partial),
                                                                             reasonOf(rc));
    }
    Connection copy;
    int rc = copy.open(partial, SQLITE_OPEN_READWRITE);
    QStringList problems;
    if (rc == SQLITE_OK)
        rc = copy.rows(QStringLiteral("PRAGMA integrity_check"), [&](sqlite3_stmt* st) { problems << text(st, 0); });
    if (rc != SQLITE_OK)
        return QStringLiteral("Não foi possível verificar a cópia: %1").arg(reasonOf(rc));
    if (problems != QStringList{QStringLiteral("ok")})
        return QStringLiteral("A cópia não passou na verificação de integridade (integrity_check): %1")
            .arg(problems.mid(0, 3).join(QStringLiteral("; ")));
    rc = countRows(copy, tables);
    if (rc != SQLITE_OK)
        return QStringLiteral("Não foi possível contar as linhas da cópia: %1").arg(reasonOf(rc));
    for (const auto& t : before) {
        const auto it = std::find_if(tables->begin(), tables->end(),
                                     [&](const SqliteBackup::TableCount& c) { return c.table == t.table; });
        if (it == tables->end())
            return QStringLiteral("A tabela %1 não está na cópia.").arg(t.table);
        if (it->rows != t.rows)
            return QStringLiteral("A tabela %1 tem %2 linhas na cópia e %3 no banco de dados.")
                .arg(t.table)
                .arg(it->rows)
                .arg(t.rows);
    }
    if (tables->size() != before.size())
        return QStringLiteral("A cópia tem %1 tabelas e o banco de dados %2.").arg(tables->size()).arg(before.size());
    return {};
}

}  // namespace

qint64 SqliteBackup::Result::totalRows() const
{
    qint64 n = 0;
    for (const auto& t : tables)
        n += t.rows;
    return n;
}

QString SqliteBackup::partialPrefix(const QString& target)
{
    return target + QStringLiteral(".parcial-");
}

SqliteBackup::Result SqliteBackup::run(const QString& sourceIn, const QString& targetIn, bool replace)
{
    Result r;
    const QString source = QFileInfo(sourceIn).absoluteFilePath();
    const QString target = QFileInfo(targetIn).absoluteFilePath();
    const QString shownTarget = QDir::toNativeSeparators(target);
    const QString problem = sqliteFileProblem(source, false);
    if (!problem.isEmpty()) {
        r.message = QStringLiteral("Não é possível copiar o banco de dados %1: %2")
                        .arg(QDir::toNativeSeparators(source), problem);
        return r;
    }
    const QFileInfo t(target);
    r.status = Status::Refused;
    if (t.isDir()) {
        r.message = QStringLiteral("%1 é uma pasta; informe o nome do arquivo da cópia.").arg(shownTarget);
        return r;
    }
    if (t.exists() && t.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        r.message = QStringLiteral("A cópia não pode ser gravada sobre o próprio banco de dados (%1).").arg(shownTarget);
        return r;
    }
    if (t.exists() && !replace) {
        r.targetExists = true;
        r.message = QStringLiteral("O arquivo %1 já existe e não foi substituído.").arg(shownTarget);
        return r;
    }
    // A journal or log left beside the target would be read into the new
    // file when it is opened: a program still has the old file open, or
    // ended without closing it.
    for (const QString& side : sideFiles(target))
        if (QFileInfo::exists(side)) {
            r.message = QStringLiteral("Há um arquivo %1 ao lado de %2: o arquivo está aberto por algum programa "
                                       "(ou um programa terminou sem fechá-lo). A cópia não foi gravada.")
                            .arg(QDir::toNativeSeparators(side), shownTarget);
            return r;
        }
    r.status = Status::Failed;
    const QString partial = reservePartial(target, &r.message);
    if (partial.isEmpty())
        return r;
    const QStringList partialFiles = QStringList{partial} + sideFiles(partial);
    const auto removePartial = [&partialFiles] {
        for (const QString& f : partialFiles)
            QFile::remove(f);
    };
    // Interrupted (Ctrl+C, kill, a hang-up), the half-made copy goes too.
    const RemoveOnSignal interrupted(partialFiles);
    // The copy holds what the database holds: the same people may read it.
    QFile::setPermissions(partial, QFileInfo(source).permissions());
    r.message = copyAndCheck(source, partial, &r.tables);
    if (!r.message.isEmpty()) {
        removePartial();
        return r;
    }
    bool renamed = false;
    if (replace) {
        // Takes the old file's place in one step (POSIX rename replaces;
        // Windows renames only onto a free name).
#ifdef Q_OS_WIN
        QFile::remove(target);
#endif
        renamed = std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0;
    } else {
        // Never replaces a file that appeared meanwhile.
        renamed = QFile::rename(partial, target);
    }
    if (!renamed) {
        removePartial();
        r.message = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                        .arg(shownTarget, QFileInfo::exists(target) && !replace ? QStringLiteral("o arquivo já existe")
                                                                                 : QStringLiteral("falha ao renomear"));
        return r;
    }
    for (const QString& f : sideFiles(partial))
        QFile::remove(f);
    r.status = Status::Done;
    return r;
}

}  // namespace rh

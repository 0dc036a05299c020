/*
 * Builds the demo database through a DemoTarget: users, companies and the catalogue tables, then
 * generated employees, attendance, history, courses, profiles, candidates and change history. fill
 * fixes the order of the sections and gives each its own generator forked from one root seeded by
 * the options. fillDemoData runs fill in a transaction on an open Database; fillEmptyDatabase
 * refuses any database that already has a schema table, creates the schema and drops every schema
 * table if anything fails. createDemoDatabase builds a new SQLite file under a temporary name and
 * renames it onto the target only after success; both return the demo logins when they succeed.
 */
#include "schema/demo_data.h"

#include "core/database.h"
#include "core/remove_on_signal.h"
#include "schema/demo_attendance.h"
#include "schema/demo_candidates.h"
#include "schema/demo_changes.h"
#include "schema/demo_catalogue.h"
#include "schema/demo_courses.h"
#include "schema/demo_employees.h"
#include "schema/demo_history.h"
#include "schema/demo_people.h"
#include "schema/demo_profiles.h"
#include "schema/qt_demo_target.h"
#include "schema/row_inserter.h"
#include "schema/schema.h"
#include "schema/sqlite_demo_target.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <stdexcept>

namespace rh::demo {

namespace {

// Rights string of 160 characters with "1" at the given positions (from 1).
QString rights(std::initializer_list<int> positions)
{
    // Position p sets character p - 1, so rights({2, 5}) gives "01001" followed by 155 zeros.
    QString r(160, u'0');
    for (int p : positions)
        r[p - 1] = u'1';
    return r;
}

// One demo login: code, name, typed password, released flag (S or N), lock counter, rights string
// and a description returned with the logins.
struct DemoUser {
    const char* code;
    const char16_t* name;
    const char* password;
    const char* released;
    int locks;
    QString rights;
    const char* description;
};

// A single list serves both writeUsers and demoLogins, so the logins reported always match the
// rows written.
QList<DemoUser> users()
{
    const QString all(160, u'1');
    return {
        {"ADMIN", u"Administrador do Sistema", "ADMIN", "S", 0, all, "full rights: every menu item and every profile tab"},
        {"MARIA", u"Maria - Recrutamento e Seleção", "MARIA1", "S", 0, rights({2, 5, 21, 62, 101, 102, 105}),
         "candidates (registration, query, list, record card), scheduling, profile follow-up tab, due-date report"},
        {"JOAO", u"João - Senha Bloqueada", "JOAO", "S", 3, all, "refused: password blocked (lock counter 3)"},
        {"PEDRO", u"Pedro - Usuário Não Liberado", "PEDRO", "N", 0, all, "refused: user not released for access"},
        {"CARLOS", u"Carlos - Indicadores", "", "S", 2, rights({1}),
         "empty password; only \"Indicadores de Candidatos\" under \"&Cadastro\" (lock counter 2 still lets him in)"},
    };
}

// Passwords are stored as the login compares them: trimmed and filled with
// zeros on the left to ten characters.
QString storedPassword(const QString& typed)
{
    const QString t = typed.trimmed();
    // Short passwords get zeros on the left: "MARIA1" becomes "0000MARIA1", an empty one ten
    // zeros; one of ten or more characters is kept as typed.
    return QString(qMax<qsizetype>(0, 10 - t.size()), u'0') + t;
}

void writeUsers(DemoTarget& db)
{
    RowInserter out(db, QStringLiteral("USUARIOS"), QStringLiteral("U_COD U_NOM U_SEN U_LIB U_NUM U_SI6").split(u' '));
    // The code is padded with spaces on the right to ten characters, while the password gets zeros
    // on the left.
    for (const DemoUser& u : users())
        out.insert({QString::fromLatin1(u.code).leftJustified(10, u' '), QString::fromUtf16(u.name),
                    storedPassword(QString::fromLatin1(u.password)), QString::fromLatin1(u.released), u.locks, u.rights});
    out.finish();
}

void writeCompanies(DemoTarget& db)
{
    RowInserter companies(db, QStringLiteral("CTBEMPR2"),
                          QStringLiteral("E_CO E_NO E_CGC E_FANTASIA E_LOG E_NUMERO E_BAI E_CID").split(u' '));
    RowInserter parameters(db, QStringLiteral("FOLPARCA"), QStringLiteral("P_EMP P_ACE P_NOR P_CON P_LOC").split(u' '));
    for (const DemoCompany& c : DemoCatalogue::companies()) {
        // Each company's CNPJ is built from its cnpjRoot by DemoPeople::cnpj.
        companies.insert({c.code, c.name, DemoPeople::cnpj(c.cnpjRoot, 1), c.tradeName, c.street, c.number, c.district, c.city});
        // Candidates by number; printer codes ESC 18 (normal) and ESC 15
        // (condensed); listings in the program's working folder.
        parameters.insert({c.code, QStringLiteral("1"), QStringLiteral("#27+#18"), QStringLiteral("#27+#15"), QString()});
    }
    companies.finish();
    parameters.finish();
}

// The observation lines of the medical referral, filled as the schema
// upgrade fills them where they are empty.
void applyUpgradeUpdates(DemoTarget& db)
{
    // Only the UPDATE statements of the upgrade script run here; fill calls this after the rows
    // they update are written, and only for the upgraded schema.
    for (const QString& stmt : schema::splitStatements(schema::upgradeScript()))
        if (stmt.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
            db.execute(stmt);
}

void checkRange(int value, int max, const char* what)
{
    // Both ends are allowed; a value outside them throws std::invalid_argument, which the callers
    // turn into the result's error text.
    if (value < 0 || value > max)
        throw std::invalid_argument(QStringLiteral("Número de %1 fora do limite (0 a %2): %3")
                                        .arg(QString::fromUtf8(what))
                                        .arg(max)
                                        .arg(value)
                                        .toStdString());
}

void checkOptions(const DemoOptions& options)
{
    checkRange(options.employeesPerCompany, kMaxEmployees, "funcionários");
    checkRange(options.candidates, kMaxCandidates, "candidatos");
}

// Every row of the demo, in the order of the tables' dependencies.
void fill(DemoTarget& db, const DemoOptions& options)
{
    // Dates are reckoned from the fixed reference date, so the output does not depend on the day
    // it is run.
    const QDate today = referenceDate();
    // Profiles and change history are written only for the upgraded schema, and candidates are
    // told which schema they fill.
    const bool upgraded = !options.beforeUpgrade;
    // Each section draws from a generator of its own.
    DemoRandom root(0x52480000ULL ^ (quint64(options.seed) << 20) ^ options.seed);

    writeUsers(db);
    writeCompanies(db);
    DemoCatalogue::write(db);
    // Employees are written first because attendance, history, courses, profiles and changes all
    // take employees.employees().
    DemoEmployees employees(db, root.fork(1), options.employeesPerCompany, today);
    employees.write();
    DemoAttendance(db, root.fork(2), employees.employees(), today).write();
    DemoHistory(db, root.fork(3), employees.employees(), today).write();
    DemoCourses(db, root.fork(4), employees.employees(), today).write();
    if (upgraded)
        DemoProfiles(db, root.fork(5), employees.employees(), today).write();
    DemoCandidates(db, root.fork(6), options.candidates, today, upgraded).write();
    if (upgraded) {
        applyUpgradeUpdates(db);
        DemoChanges(db, employees.employees(), options.candidates, today).write();
    }
}

}  // namespace

QDate referenceDate()
{
    return QDate(2025, 6, 30);
}

QList<DemoLogin> demoLogins()
{
    QList<DemoLogin> out;
    for (const DemoUser& u : users())
        out << DemoLogin{QStringLiteral("001"), QString::fromLatin1(u.code), QString::fromLatin1(u.password),
                         QString::fromUtf8(u.description)};
    return out;
}

void fillDemoData(Database& db, const DemoOptions& options)
{
    checkOptions(options);
    // The whole fill runs in one transaction, committed only after every section is written.
    Transaction t(db);
    QtDemoTarget target(db);
    fill(target, options);
    t.commit();
}

QStringList schemaTables()
{
    QStringList texts;
    for (const QString& file : schema::baseFiles())
        texts << schema::resourceText(file);
    texts << schema::upgradeScript();
    // Static, so the pattern is built once; it captures the table name of a statement that starts
    // with CREATE TABLE.
    static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& text : texts)
        for (const QString& stmt : schema::splitStatements(text)) {
            const QRegularExpressionMatch m = create.match(stmt);
            // Names are upper-cased and kept once each, in the order first met: base files first,
            // then the upgrade script.
            if (m.hasMatch() && !names.contains(m.captured(1).toUpper()))
                names << m.captured(1).toUpper();
        }
    return names;
}

DemoResult fillEmptyDatabase(Database& db, const DemoOptions& options)
{
    DemoResult result;
    const QStringList tables = schemaTables();
    QStringList found;
    for (const QString& t : tables)
        if (db.tableExists(t))
            found << t;
    // Any schema table already present stops everything before a write; the message names at most
    // three, so five found tables show the first three followed by ", …".
    if (!found.isEmpty()) {
        result.notEmpty = true;
        result.error = QStringLiteral("O banco de dados já tem tabelas do RH (%1%2); a demonstração só é gravada "
                                      "num banco vazio e nada foi alterado.")
                           .arg(found.mid(0, 3).join(QStringLiteral(", ")),
                                found.size() > 3 ? QStringLiteral(", …") : QString());
        return result;
    }
    try {
        checkOptions(options);
        Transaction t(db);
        // beforeUpgrade creates only the base schema; otherwise createAll builds the upgraded one.
        if (options.beforeUpgrade)
            schema::createBase(db);
        else
            schema::createAll(db);
        // fillDemoData checks the options again and opens its own Transaction within this one.
        fillDemoData(db, options);
        t.commit();
    } catch (const DbError& e) {
        result.error = QStringLiteral("Erro ao gravar o banco de demonstração: %1").arg(e.text());
    } catch (const std::exception& e) {
        result.error = QString::fromStdString(e.what());
    }
    if (!result.error.isEmpty()) {
        // Where DDL is not part of the transaction (Oracle), the tables made
        // before the failure go too: none of them was there before.
        for (auto it = tables.crbegin(); it != tables.crend(); ++it)
            if (db.tableExists(*it))
                db.execRaw(QStringLiteral("DROP TABLE %1").arg(*it));
        return result;
    }
    result.ok = true;
    result.logins = demoLogins();
    return result;
}

DemoResult createDemoDatabase(const QString& file, const DemoOptions& options)
{
    DemoResult result;
    // A blank name is refused before anything touches the disk.
    if (file.trimmed().isEmpty()) {
        result.error = QStringLiteral("Informe o nome do arquivo do banco de demonstração.");
        return result;
    }
    const QString target = QFileInfo(file).absoluteFilePath();
    // An existing target is never overwritten.
    if (QFileInfo::exists(target)) {
        result.error = QStringLiteral("O arquivo %1 já existe; escolha outro nome.").arg(target);
        return result;
    }
    // Built under a name of its own beside the target; it takes the
    // target's name only when complete.
    QString path;
    // Up to 100 random base-36 suffixes are tried: NewOnly fails on a name that already exists,
    // which leads to another try, while a failure on a name that does not exist is reported at
    // once.
    for (int attempt = 0; attempt < 100 && path.isEmpty(); ++attempt) {
        const QString candidate = target + QStringLiteral(".parcial-")
                                  + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile f(candidate);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            path = candidate;
        else if (!QFileInfo::exists(candidate)) {
            result.error = QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(target, f.errorString());
            return result;
        }
    }
    if (path.isEmpty()) {
        result.error = QStringLiteral("Não foi possível criar o arquivo %1").arg(target);
        return result;
    }
    // The companion files SQLite may create beside the database are listed so that failure or
    // interruption removes them with it.
    const QStringList partialFiles{path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"),
                                   path + QStringLiteral("-journal")};
    const auto removeFiles = [&partialFiles] {
        for (const QString& f : partialFiles)
            QFile::remove(f);
    };
    // Interrupted (Ctrl+C, kill, a hang-up), the half-built file goes too.
    const RemoveOnSignal interrupted(partialFiles);

    DbSettings settings;
    settings.protocolo = QStringLiteral("sqlite");
    settings.banco = path;
    QString error;
    // The Database connection creates the schema; on a failed open the placeholder file is
    // removed.
    std::unique_ptr<Database> db = Database::open(settings, QFileInfo(path).absolutePath(), &error);
    if (!db) {
        removeFiles();
        result.error = QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, error);
        return result;
    }
    try {
        // Nothing needs to survive a crash half-way: the file is removed then.
        db->execRaw(QStringLiteral("PRAGMA synchronous=OFF"));
        if (options.beforeUpgrade)
            schema::createBase(*db);
        else
            schema::createAll(*db);
        // The options are checked only after the schema is made; invalid ones reach the catch
        // below, and the file is then removed.
        checkOptions(options);
        if (SqliteDemoTarget::available()) {
            // The rows go straight through the SQLite library: no journal, a
            // large page cache, one transaction; then the write-ahead log the
            // program uses.
            db.reset();
            SqliteDemoTarget target(path);
            target.execute(QStringLiteral("PRAGMA journal_mode=OFF"));
            target.execute(QStringLiteral("PRAGMA synchronous=OFF"));
            target.execute(QStringLiteral("PRAGMA cache_size=-262144"));
            target.begin();
            fill(target, options);
            target.commit();
            // WAL is switched on only after the commit, so the bulk load runs without a journal.
            target.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        } else {
            fillDemoData(*db, options);
        }
    } catch (const DbError& e) {
        result.error = QStringLiteral("Erro ao gravar o banco de demonstração: %1").arg(e.text());
    } catch (const std::exception& e) {
        result.error = QString::fromStdString(e.what());
    }
    // Releasing the Database here also covers the path that filled through fillDemoData.
    db.reset();
    // Every connection is closed: the write-ahead log is folded into the
    // file, which alone now holds the database. The rename never replaces
    // a file that appeared meanwhile.
    if (result.error.isEmpty() && !QFile::rename(path, target))
        result.error = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                           .arg(target, QFileInfo::exists(target) ? QStringLiteral("o arquivo já existe")
                                                                  : QStringLiteral("falha ao renomear"));
    if (!result.error.isEmpty()) {
        // Any error, including a failed rename, removes the partial file and its companions, so no
        // half-built database is left.
        removeFiles();
        return result;
    }
    result.ok = true;
    result.logins = demoLogins();
    return result;
}

}  // namespace rh::demo

/*
 * Builds the Requirement values that tests check with RH_REQUIRE, each probing the machine for a
 * program, a file, a server setting or a privilege. It also decides from environment flags whether
 * a missing requirement fails or skips. missingMessage calls missingFails, so the message always
 * matches what the macro does.
 */
#include "tests/support/requirements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace rh::test {

namespace {

// Accepts "1", "true" or "yes" in any case, after trimming whitespace; an unset variable or any
// other value is false.
bool envFlag(const char* name)
{
    const QByteArray v = qgetenv(name).trimmed().toLower();
    return v == "1" || v == "true" || v == "yes";
}

bool onPath(const char* program)
{
    return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

}  // namespace

Requirement pdfTools()
{
    return {QStringLiteral("pdftotext and pdfinfo (poppler-utils)"), onPath("pdftotext") && onPath("pdfinfo")};
}

QString rhCliPath()
{
    // The path comes from the running test executable's folder, so rh-cli counts as present only
    // when it is built into that same folder.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rh-cli"));
}

Requirement rhCli()
{
    return {QStringLiteral("rh-cli (build the rh-cli target beside the tests: %1)").arg(rhCliPath()),
            QFileInfo(rhCliPath()).isExecutable()};
}

Requirement python3()
{
    return {QStringLiteral("/usr/bin/python3 (python3)"), QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()};
}

Requirement pythonModule(const QString& module, const QString& package)
{
    bool present = false;
    // The module check starts a process only when the fixed interpreter exists; otherwise present
    // stays false.
    if (python3().present) {
        QProcess p;
        // python3 -c "import X" exits 0 only when the import succeeds; a timeout after 60 seconds
        // counts as missing.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ") + module});
        present = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    return {QStringLiteral("the python3 module %1 (%2)").arg(module, package), present};
}

Requirement sourceFile(const QString& relativePath)
{
    const QString dir = qEnvironmentVariable("RH_SOURCE_DIR");
    // Without the variable, the requirement names the variable itself as what is missing, instead
    // of a path.
    if (dir.isEmpty())
        return {QStringLiteral("RH_SOURCE_DIR (the source tree, for %1)").arg(relativePath), false};
    const QString path = QDir(dir).filePath(relativePath);
    return {path, QFileInfo(path).isFile()};
}

Requirement postgresServer()
{
    // The third field marks this as ciOnly; present means only that RH_TEST_PG is set, not that
    // the server answers.
    return {QStringLiteral("a PostgreSQL server named by RH_TEST_PG (scripts/start-test-postgres.sh)"),
            !qEnvironmentVariableIsEmpty("RH_TEST_PG"), true};
}

Requirement rootUser(const QString& why)
{
#ifdef Q_OS_UNIX
    // On non-Unix builds root is never detected, so this requirement is always missing there.
    const bool root = getuid() == 0;
#else
    const bool root = false;
#endif
    return {QStringLiteral("root privileges (%1)").arg(why), root, true};
}

bool missingFails(const Requirement& r)
{
    // CI=true takes precedence over everything, ciOnly included: every missing requirement fails.
    if (envFlag("CI"))
        return true;
    // Outside CI, ciOnly requirements skip; the others fail unless RH_TEST_ALLOW_SKIP is set.
    return !r.ciOnly && !envFlag("RH_TEST_ALLOW_SKIP");
}

QString missingMessage(const Requirement& r)
{
    if (missingFails(r))
        return envFlag("CI") ? QStringLiteral("missing in CI: %1").arg(r.what)
                             : QStringLiteral("missing: %1 (RH_TEST_ALLOW_SKIP=1 skips instead)").arg(r.what);
    return r.ciOnly ? QStringLiteral("skipped, missing: %1 (CI=true makes this a failure)").arg(r.what)
                    : QStringLiteral("skipped (RH_TEST_ALLOW_SKIP=1), missing: %1").arg(r.what);
}

}  // namespace rh::test

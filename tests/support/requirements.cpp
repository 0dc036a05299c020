#include "tests/support/requirements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace rh::test {

namespace {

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

Requirement sourceFile(const QString& relativePath)
{
    const QString dir = qEnvironmentVariable("RH_SOURCE_DIR");
    if (dir.isEmpty())
        return {QStringLiteral("RH_SOURCE_DIR (the source tree, for %1)").arg(relativePath), false};
    const QString path = QDir(dir).filePath(relativePath);
    return {path, QFileInfo(path).isFile()};
}

Requirement postgresServer()
{
    return {QStringLiteral("a PostgreSQL server named by RH_TEST_PG (scripts/start-test-postgres.sh)"),
            !qEnvironmentVariableIsEmpty("RH_TEST_PG"), true};
}

Requirement rootUser(const QString& why)
{
#ifdef Q_OS_UNIX
    const bool root = getuid() == 0;
#else
    const bool root = false;
#endif
    return {QStringLiteral("root privileges (%1)").arg(why), root, true};
}

bool missingFails(const Requirement& r)
{
    if (envFlag("CI"))
        return true;
    if (r.ciOnly || envFlag("RH_TEST_ALLOW_SKIP"))
        return false;
    return envFlag("RH_TEST_STRICT");
}

QString missingMessage(const Requirement& r)
{
    if (missingFails(r))
        return envFlag("CI") ? QStringLiteral("missing in CI: %1").arg(r.what)
                             : QStringLiteral("missing: %1 (RH_TEST_ALLOW_SKIP=1 skips instead)").arg(r.what);
    return QStringLiteral("skipped, missing: %1 (RH_TEST_STRICT=1 or CI=true make this a failure)").arg(r.what);
}

}  // namespace rh::test

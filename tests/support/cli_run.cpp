/*
 * Runs rh-cli in a QProcess and gathers its exit code and its output decoded as UTF-8.
 */
#include "cli_run.h"

#include "requirements.h"

namespace rh::test {

CliRun runCli(QProcess& p, const QStringList& args, int timeoutMs)
{
    p.start(rhCliPath(), args);
    CliRun r;
    if (!p.waitForFinished(timeoutMs)) {
        // On timeout the process is killed and reaped; status stays -1 and out is left empty.
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

CliRun runCli(const QStringList& args)
{
    QProcess p;
    return runCli(p, args);
}

}  // namespace rh::test

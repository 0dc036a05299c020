#pragma once
// Running rh-cli from a test and reading what it answered.
//
//   const CliRun r = runCli({"--config", ini, "report", "provisao", …});
//   QCOMPARE(r.status, 0);
//
//   QProcess p;                       // environment, output file, limits
//   p.setProcessEnvironment(env);
//   const CliRun r = runCli(p, args);

#include <QProcess>
#include <QString>
#include <QStringList>

namespace rh::test {

struct CliRun {
    int status = -1;  // -1: ended by a signal or did not end
    QString out;
    QString err;      // "timed out" when it did not end in time
};

// Starts `p`, set up by the caller, on rh-cli with `args` and waits for it.
CliRun runCli(QProcess& p, const QStringList& args, int timeoutMs = 300000);
// The same in a fresh process with the test's own environment.
CliRun runCli(const QStringList& args);

}  // namespace rh::test

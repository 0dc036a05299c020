#pragma once
// A CUPS print service of the test's own: cupsd started on a configuration
// folder, spool and socket in a temporary folder, queues whose device is a
// capturing backend (a small shell script writing each job to a file), and
// CUPS_SERVER pointed at its socket for this process and the programs it
// starts (lp, lpstat, rh-cli). Nothing of the machine's own CUPS is used.
//
//   RH_REQUIRE(test::cupsServer());
//   test::CupsServer cups;
//   QVERIFY2(cups.start(), qPrintable(cups.error()));
//   QVERIFY(cups.addQueue("texto", test::CupsServer::Raw));
//   QVERIFY(cups.addQueue("laser", test::CupsServer::PdfDriver));
//   …print…
//   const test::CupsServer::Job job = cups.nextJob("laser");
//   QCOMPARE(job.title, "Cadastro de Candidatos - ADM");
//
// As root (CI) cupsd runs its filters and the backend as the user lp, as an
// installed CUPS does; as another user everything runs as that user.

#include "tests/support/requirements.h"

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace rh::test {

// cupsd, lpadmin and the Generic PDF driver of cups-filters (Debian:
// cups-daemon, cups-client, cups-filters).
Requirement cupsServer();

class CupsServer {
public:
    enum Kind { Raw, PdfDriver };
    struct Job {
        bool arrived = false;
        QByteArray data;     // the bytes the printer got
        QString title;       // the job's name
        QString options;     // the options the backend was given
    };

    CupsServer();
    ~CupsServer();

    bool start();
    // Ends the service (the "print service not running" case); start() again
    // brings it back with its queues.
    void stop();
    bool addQueue(const QString& name, Kind kind);
    bool setDefault(const QString& name);
    bool removeQueue(const QString& name);
    // cupsdisable / cupsreject / cupsenable+cupsaccept.
    bool pause(const QString& name);
    bool reject(const QString& name);
    bool resume(const QString& name);
    // The next job the backend finished for `queue`, waiting up to
    // `timeoutMs`; arrived false when none came.
    Job nextJob(const QString& queue, int timeoutMs = 30000);
    // Jobs finished for `queue` not yet taken by nextJob().
    int waitingJobs(const QString& queue) const;

    QString socket() const { return dir_.filePath(QStringLiteral("sock")); }
    QString folder() const { return dir_.path(); }
    const QString& error() const { return error_; }

private:
    bool tool(const QString& program, const QStringList& args);
    bool writeConfig();

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> cupsd_;
    QString error_;
    QByteArray oldServer_;
    bool hadServer_ = false;
    QHash<QString, int> taken_;   // jobs read, per queue
};

}  // namespace rh::test

/*
 * Runs a private cupsd from a temporary folder so print tests can send jobs to their own queues.
 * start writes the configuration and a shell backend named capture, points CUPS_SERVER at the
 * server's socket and waits for lpstat to see the scheduler. addQueue and the other queue calls
 * then run lpadmin and the cups tools against it. The backend writes each job into the out folder,
 * and nextJob reads the jobs in number order, keeping a count per queue of those already handed
 * out. The destructor stops cupsd and puts CUPS_SERVER back as it was.
 */
#include "tests/support/cups_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rh::test {

namespace {

// The Generic PDF driver: cupsServer requires it, and addQueue uses it for every queue that is not
// Raw.
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// Looks in the system's PATH first, then in /usr/sbin and /sbin, which a user's PATH may not hold.
QString cupsd()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

QString lpadmin()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool writeFile(const QString& path, const QByteArray& text, QFileDevice::Permissions perms)
{
    QFile f(path);
    // Returns false on a failed open or a short write; the permissions are set only after the file
    // is closed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    return f.setPermissions(perms);
}

// The backend: with no argument it names itself; else it writes the job
// (the file of argument 6, or its input) and its name and options beside.
const QByteArray kBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "RH test capture"'; exit 0; fi
dir="${DEVICE_URI#capture:}"
base="$dir/$PRINTER-$1"
if [ -n "$6" ]; then cat "$6" > "$base.tmp"; else cat > "$base.tmp"; fi
printf '%s' "$3" > "$base.title"
printf '%s' "$5" > "$base.options"
mv "$base.tmp" "$base.job"
exit 0
)";

bool isRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

}  // namespace

// Present only when cupsd, lpadmin, lp and the PDF driver file are all found; the text names what
// to install otherwise.
Requirement cupsServer()
{
    const bool present = !cupsd().isEmpty() && !lpadmin().isEmpty() &&
                         !QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty() && QFile::exists(kPdfDriver);
    return {QStringLiteral("a CUPS server of the test's own: cupsd, lpadmin, lp and the Generic PDF driver "
                           "(cups-daemon, cups-client, cups-filters)"),
            present};
}

CupsServer::CupsServer()
{
    // Whether the variable was set is kept apart from its value, so the destructor can restore an
    // empty value or unset it.
    hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    oldServer_ = qgetenv("CUPS_SERVER");
}

CupsServer::~CupsServer()
{
    // cupsd is stopped before the variable changes back.
    stop();
    if (hadServer_)
        qputenv("CUPS_SERVER", oldServer_);
    else
        qunsetenv("CUPS_SERVER");
}

bool CupsServer::writeConfig()
{
    const QDir d(dir_.path());
    // Creates the server's folder tree; any folder that cannot be made fails the whole
    // configuration.
    for (const char* sub : {"conf", "conf/ppd", "bin", "bin/backend", "spool", "cache", "state", "log", "tmp", "out"})
        if (!d.mkpath(QString::fromLatin1(sub)))
            return false;
    for (const char* link : {"filter", "daemon", "notifier", "driver"}) {
        const QString target = QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(link);
        // The system's CUPS helper folders are linked under bin, so ServerBin finds them beside
        // the capture backend; a folder missing on the system is skipped.
        if (QFileInfo::exists(target) && !QFile::link(target, d.filePath(QStringLiteral("bin/") + QString::fromLatin1(link))))
            return false;
    }
    const auto exec = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto read = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The filters and the backend (user lp under root) reach the folders.
    QFile::setPermissions(dir_.path(), exec);
    // The return values are not checked: the temporary folder gets read and enter rights for
    // others, and out and tmp also get write rights.
    QFile::setPermissions(d.filePath(QStringLiteral("out")), exec | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    QFile::setPermissions(d.filePath(QStringLiteral("tmp")), exec | QFileDevice::WriteGroup | QFileDevice::WriteOther);
#ifdef Q_OS_UNIX
    // Under root the configuration runs the server as user lp, so tmp becomes world-writable with
    // the sticky bit and spool and out are owned by lp; without an lp user this is skipped.
    if (isRoot()) {
        ::chmod(QFile::encodeName(d.filePath(QStringLiteral("tmp"))).constData(), 01777);
        if (const passwd* lp = ::getpwnam("lp")) {
            for (const char* sub : {"spool", "out"})
                if (::chown(QFile::encodeName(d.filePath(QString::fromLatin1(sub))).constData(), lp->pw_uid, lp->pw_gid) != 0)
                    return false;
        }
    }
#endif
    // Every server folder lies under the temporary folder, with data read from /usr/share/cups.
    QByteArray files = QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                      "StateDir %1/state\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                      "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                      "FileDevice Yes\nSandboxing relaxed\n")
                           .arg(dir_.path())
                           .toUtf8();
    if (isRoot())
        files += "User lp\nGroup lp\nSystemGroup root\n";
    // The server listens only on socket(), does no browsing, needs no authentication and allows
    // every request; MaxJobs 0 sets no limit on jobs.
    const QByteArray daemon = QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nDefaultAuthType None\n"
                                             "WebInterface No\nMaxJobs 0\nPreserveJobHistory No\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                             "</Policy>\n")
                                  .arg(socket())
                                  .toUtf8();
    // Stops at the first file that cannot be written; the backend is the only executable file.
    return writeFile(d.filePath(QStringLiteral("conf/cups-files.conf")), files, read) &&
           writeFile(d.filePath(QStringLiteral("conf/cupsd.conf")), daemon, read) &&
           writeFile(d.filePath(QStringLiteral("bin/backend/capture")), kBackend, exec);
}

bool CupsServer::start()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    // The configuration is written only when cupsd.conf is missing, so a second start in the same
    // folder reuses it.
    if (!QFile::exists(dir_.filePath(QStringLiteral("conf/cupsd.conf"))) && !writeConfig()) {
        error_ = QStringLiteral("cannot write the configuration of cupsd in %1").arg(dir_.path());
        return false;
    }
    // Client tools started from here on, lpstat and lpadmin among them, talk to this server.
    qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    // Neither the user's nor the environment's default printer counts.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the QProcess tracks it and stop can end it.
    cupsd_->start(cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("conf/cupsd.conf")),
                            QStringLiteral("-s"), dir_.filePath(QStringLiteral("conf/cups-files.conf"))});
    if (!cupsd_->waitForStarted(10000)) {
        error_ = QStringLiteral("cupsd did not start: %1").arg(cupsd_->errorString());
        return false;
    }
    // Asks lpstat -r every 100 ms for up to 20 s; an exited cupsd ends the wait early.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        lpstat.waitForFinished(5000);
        if (lpstat.readAllStandardOutput().contains("scheduler is running"))
            return true;
        if (cupsd_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    // The error names the socket and adds cupsd's own output and the last 2000 bytes of its error
    // log.
    QFile log(dir_.filePath(QStringLiteral("log/error_log")));
    log.open(QIODevice::ReadOnly);
    error_ = QStringLiteral("cupsd did not answer on %1: %2 %3")
                 .arg(socket(), QString::fromLocal8Bit(cupsd_->readAll()), QString::fromLocal8Bit(log.readAll().right(2000)));
    return false;
}

void CupsServer::stop()
{
    if (!cupsd_)
        return;
    // cupsd is asked to end first and killed only after 10 s; cupsd_ is reset either way, so a
    // second stop does nothing.
    cupsd_->terminate();
    if (!cupsd_->waitForFinished(10000)) {
        cupsd_->kill();
        cupsd_->waitForFinished(5000);
    }
    cupsd_.reset();
}

bool CupsServer::tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Fails on a 30 s timeout, a crash or a non-zero exit, and keeps the command and its output in
    // error_.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = QStringLiteral("%1 %2: %3").arg(program, args.join(u' '), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

bool CupsServer::addQueue(const QString& name, Kind kind)
{
    // Every queue sends to the capture backend with the out folder as its device; -E enables the
    // queue and has it accept jobs.
    QStringList args{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("capture:%1").arg(dir_.filePath(QStringLiteral("out")))};
    // Raw queues pass jobs on unfiltered; the others go through the PDF driver on A4 paper.
    if (kind == Raw)
        args << QStringLiteral("-m") << QStringLiteral("raw");
    else
        args << QStringLiteral("-P") << kPdfDriver << QStringLiteral("-o") << QStringLiteral("PageSize=A4");
    return tool(lpadmin(), args);
}

bool CupsServer::setDefault(const QString& name)
{
    return tool(lpadmin(), {QStringLiteral("-d"), name});
}

bool CupsServer::removeQueue(const QString& name)
{
    return tool(lpadmin(), {QStringLiteral("-x"), name});
}

bool CupsServer::pause(const QString& name)
{
    // cupsdisable stops the queue from printing but leaves it accepting jobs.
    return tool(QStringLiteral("cupsdisable"), {name});
}

bool CupsServer::reject(const QString& name)
{
    // cupsreject stops the queue from accepting new jobs.
    return tool(QStringLiteral("cupsreject"), {name});
}

bool CupsServer::resume(const QString& name)
{
    // Both accepting and printing are turned back on; the second tool does not run when the first
    // fails.
    return tool(QStringLiteral("cupsenable"), {name}) && tool(QStringLiteral("cupsaccept"), {name});
}

namespace {

// The finished jobs of `queue`, in the order of their numbers.
QStringList jobFiles(const QString& out, const QString& queue)
{
    // Only .job files are listed, and the backend renames a job to .job last, after its title and
    // options are written, so a listed job is complete.
    QStringList files = QDir(out).entryList({queue + QStringLiteral("-*.job")}, QDir::Files);
    // A file's number sits between the queue's name and ".job": for queue "pdf", file "pdf-12.job"
    // gives mid(4) "12.job", chopped to "12". Sorting by number puts 10 after 9, not after 1.
    const auto number = [&](const QString& f) { return f.mid(queue.size() + 1).chopped(4).toInt(); };
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return number(a) < number(b); });
    return files;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int CupsServer::waitingJobs(const QString& queue) const
{
    // Counts the finished jobs that nextJob has not yet returned.
    return int(jobFiles(dir_.filePath(QStringLiteral("out")), queue).size()) - taken_.value(queue);
}

CupsServer::Job CupsServer::nextJob(const QString& queue, int timeoutMs)
{
    const QString out = dir_.filePath(QStringLiteral("out"));
    QDeadlineTimer deadline(timeoutMs);
    Job job;
    while (true) {
        const QStringList files = jobFiles(out, queue);
        // taken_ counts the jobs already returned for this queue, so the next one is the file at
        // that index.
        const int taken = taken_.value(queue);
        if (files.size() > taken) {
            const QString base = QDir(out).filePath(files.at(taken).chopped(4));
            taken_[queue] = taken + 1;
            // A job that never arrived keeps arrived false and empty fields.
            job.arrived = true;
            job.data = readAll(base + QStringLiteral(".job"));
            job.title = QString::fromUtf8(readAll(base + QStringLiteral(".title")));
            job.options = QString::fromUtf8(readAll(base + QStringLiteral(".options")));
            return job;
        }
        // Checked only after one look at the folder, so a timeout of 0 still returns a job already
        // there.
        if (deadline.hasExpired())
            return job;
        QThread::msleep(100);
    }
}

}  // namespace rh::test

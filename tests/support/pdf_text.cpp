/*
 * Runs poppler's command-line tools as child processes and parses their text output. pdfText and
 * pdfPages call runProgram directly. pdfPageSizes first asks pdfPages for the page count, then
 * parses each page's size and rotation lines. lineOf only searches text that has already been
 * extracted.
 */
#include "tests/support/pdf_text.h"

#include <QProcess>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace rh::test {

QString runProgram(const QString& program, const QStringList& args, const QStringList& env)
{
    QProcess p;
    // Extra variables are laid over the inherited environment; each "KEY=VALUE" splits at the
    // first '=', so "A=b=c" sets A to "b=c".
    if (!env.isEmpty()) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString& kv : env)
            e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        p.setProcessEnvironment(e);
    }
    p.start(program, args);
    // A 60-second timeout, a crash or a non-zero exit all give the marker text with stderr, so a
    // caller comparing text sees the failure rather than an empty string.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<failed: %1 %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& pdf, int page)
{
    QStringList args{QStringLiteral("-layout")};
    // -f and -l with the same number limit output to that one page; zero or a negative page passes
    // neither, giving the whole document.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The output file "-" sends the text to standard output, which runProgram returns.
    return runProgram(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

int pdfPages(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(runProgram(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList pdfPageSizes(const QString& pdf)
{
    const int pages = pdfPages(pdf);
    if (pages <= 0)
        return {};
    // Asking for pages 1 through the count makes pdfinfo print a size line and a rot line for each
    // page.
    const QString info = runProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                               QStringLiteral("-l"), QString::number(pages), pdf});
    QStringList sizes;
    static const QRegularExpression size(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+)"));
    static const QRegularExpression rot(QStringLiteral("Page\\s+(\\d+) rot:\\s+(\\d+)"));
    QHash<int, int> rotation;
    for (auto it = rot.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        rotation.insert(m.captured(1).toInt(), m.captured(2).toInt());
    }
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        int w = qRound(m.captured(2).toDouble());
        int h = qRound(m.captured(3).toDouble());
        // A rotation of 90 or 270 swaps width and height, so a 595x842 page with rot 90 gives
        // "842x595"; a page with no rot line counts as 0.
        if (rotation.value(m.captured(1).toInt()) % 180 == 90)
            std::swap(w, h);
        sizes << QStringLiteral("%1x%2").arg(w).arg(h);
    }
    return sizes;
}

int lineOf(const QString& text, const QString& pattern)
{
    // Lines are split on '\n' and counted from 0.
    const QStringList lines = text.split(u'\n');
    const QRegularExpression re(pattern);
    for (int i = 0; i < lines.size(); ++i)
        if (re.match(lines.at(i)).hasMatch())
            return i;
    return -1;
}

}  // namespace rh::test

/*
 * Writes a plain-text listing, encoded as Windows-1252 with CR LF line ends. open() starts the
 * first page, and record() writes each block of lines, first starting a new page when the line
 * counter has passed the limit. close() writes the closing rule and a final form feed, then
 * commits the file. The control-code line and header lines are written only when a header function
 * is set, and the page callback hears every page number.
 */
#include "report/listing_writer.h"

#include "core/cp1252.h"
#include "core/session.h"

#include <QDir>
#include <QStandardPaths>

namespace rh::report {

namespace {
const QByteArray kLineEnd("\r\n");
}

ListingWriter::ListingWriter(QString path, int pageLimit) : path_(std::move(path)), limit_(pageLimit), file_(path_) {}

ListingWriter::~ListingWriter() = default;

QString ListingWriter::fileName(const QString& pasta, const QString& prefix, const QString& usuario,
                                const QString& numero)
{
    QString folder = pasta.trimmed();
#ifdef Q_OS_WIN
    const QChar sep = QLatin1Char('\\');
#else
    // Folders typed as on Windows ("C:\RH") still name a folder here.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QChar sep = QLatin1Char('/');
    // No report folder: the user's documents, not the root of the disk.
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        QDir().mkpath(folder);
    }
#endif
    if (folder.endsWith(sep))
        folder.chop(1);
    // The user code comes from the database: it names a file, never a folder.
    QString user = usuario.trimmed();
    for (QChar& c : user)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            c = u'_';
    // For example, folder "C:\RH\" on Windows, prefix "ADM", user "jo/ao" and number "001" give
    // "C:\RH\ADM_jo_ao.001".
    return folder + sep + prefix + QLatin1Char('_') + user + QLatin1Char('.') + numero;
}

QString ListingWriter::fileName(const Session& session, const QString& prefix, const QString& numero)
{
    return fileName(session.pasta_relatorios, prefix, session.usuario, numero);
}

bool ListingWriter::open(QString* error, int firstPage)
{
    if (!file_.open(error))
        return false;
    page_ = firstPage;
    startPage();
    return true;
}

void ListingWriter::startPage()
{
    if (header_) {
        writeBytes(codes_ + kLineEnd);
        for (const QString& line : header_(page_))
            writeLine(line);
    }
    if (onPage_)
        onPage_(page_);
    // Resets the line count for the new page; record() compares this count with the limit.
    counter_ = kCounterAfterHeader;
}

void ListingWriter::newPage()
{
    ++page_;
    // A form feed closes the previous page before the new page's header.
    writeBytes(QByteArray("\f") + kLineEnd);
    startPage();
}

bool ListingWriter::breakIfNeeded()
{
    // Without a header function, pages never break.
    if (!header_ || counter_ <= limit_)
        return false;
    newPage();
    return true;
}

void ListingWriter::record(const QStringList& lines, int counted)
{
    // The check runs before the lines are written, so one record is never split across two pages.
    // `counted` need not equal the number of lines.
    breakIfNeeded();
    for (const QString& line : lines)
        writeLine(lineWidth_ > 0 ? FixedLine::cut(line, lineWidth_) : line);
    counter_ += counted;
}

void ListingWriter::writeLine(const QString& line)
{
    // One buffer for every line: it keeps its room from line to line.
    lineBytes_.resize(0);
    cp1252::appendEncoded(lineBytes_, line);
    lineBytes_.append(kLineEnd);
    writeBytes(lineBytes_);
}

void ListingWriter::writeBytes(const QByteArray& bytes)
{
    file_.write(bytes);
}

bool ListingWriter::close(const QString& closingRule, QString* error)
{
    // An empty closing rule writes nothing, but the final form feed is always written.
    if (!closingRule.isEmpty())
        writeLine(closingRule);
    writeBytes(QByteArray("\f") + kLineEnd);
    return file_.commit(error);
}

}  // namespace rh::report

#include "report/listing_writer.h"

#include "core/cp1252.h"
#include "core/session.h"

namespace rh::report {

namespace {
const QByteArray kLineEnd("\r\n");
}

ListingWriter::ListingWriter(QString path, int pageLimit) : path_(std::move(path)), limit_(pageLimit) {}

ListingWriter::~ListingWriter()
{
    if (file_.isOpen())
        file_.close();
}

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
#endif
    if (folder.endsWith(sep))
        folder.chop(1);
    return folder + sep + prefix + QLatin1Char('_') + usuario.trimmed() + QLatin1Char('.') + numero;
}

QString ListingWriter::fileName(const Session& session, const QString& prefix, const QString& numero)
{
    return fileName(session.pasta_relatorios, prefix, session.usuario, numero);
}

bool ListingWriter::open(QString* error, int firstPage)
{
    file_.setFileName(path_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path_, file_.errorString());
        return false;
    }
    failed_ = false;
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
    counter_ = kCounterAfterHeader;
}

void ListingWriter::newPage()
{
    ++page_;
    writeBytes(QByteArray("\f") + kLineEnd);
    startPage();
}

bool ListingWriter::breakIfNeeded()
{
    if (!header_ || counter_ <= limit_)
        return false;
    newPage();
    return true;
}

void ListingWriter::record(const QStringList& lines, int counted)
{
    breakIfNeeded();
    for (const QString& line : lines)
        writeLine(lineWidth_ > 0 ? FixedLine::cut(line, lineWidth_) : line);
    counter_ += counted;
}

void ListingWriter::writeLine(const QString& line)
{
    writeBytes(cp1252::encode(line) + kLineEnd);
}

void ListingWriter::writeBytes(const QByteArray& bytes)
{
    if (failed_ || !file_.isOpen())
        return;
    if (file_.write(bytes) != bytes.size())
        failed_ = true;
}

bool ListingWriter::close(const QString& closingRule, QString* error)
{
    if (!closingRule.isEmpty())
        writeLine(closingRule);
    writeBytes(QByteArray("\f") + kLineEnd);
    const bool flushed = file_.flush();
    const QString reason = file_.errorString();
    file_.close();
    if (failed_ || !flushed || file_.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, reason);
        return false;
    }
    return true;
}

}  // namespace rh::report

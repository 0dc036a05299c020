#pragma once
#include "core/safe_file.h"
#include "report/fixed_line.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace rh {
struct Session;
}

namespace rh::report {

// Writes a plain-text listing for character printers: Windows-1252 lines
// ended by CR LF. Every page starts with a line holding only the printer
// control codes, then the header lines the listing gives for the page
// number. The line counter starts at 5 after each header; before a record
// finds it above the page limit, a line holding only a form feed and a new
// header are written. The caller says how much each record counts.
//
//   ListingWriter w(ListingWriter::fileName(session, "RH", "001"), 60);
//   w.setControlCodes(options.codigoControle(session));
//   w.setHeader([&](int page) { return ListingHeader::standard(...); });
//   w.setPageCallback(options.pageCallback());
//   if (!w.open(&error)) { prompter.error(error); return; }
//   w.setLineWidth(FixedLine::kListingWidth);   // detail lines cut at 132
//   for (...) w.record(FixedLine().code(cod, 6).blank().fit(nome, 30), 2);
//   if (!w.close(QString(131, '-'), &error)) prompter.error(error);
class ListingWriter {
public:
    using HeaderFn = std::function<QStringList(int page)>;
    using PageFn = std::function<void(int page)>;

    ListingWriter(QString path, int pageLimit);
    ~ListingWriter();
    ListingWriter(const ListingWriter&) = delete;
    ListingWriter& operator=(const ListingWriter&) = delete;

    // The report folder, a separator, prefix, "_", user, ".", number
    // (C:\RH\RH_ABC.001). An empty folder means the root folder on
    // Windows and the user's documents folder elsewhere (made when
    // missing). Separators, ":" and control characters of the user code
    // become "_", so the name never leaves the report folder.
    static QString fileName(const QString& pasta, const QString& prefix, const QString& usuario,
                            const QString& numero);
    static QString fileName(const Session& session, const QString& prefix, const QString& numero);

    void setControlCodes(const QByteArray& codes) { codes_ = codes; }
    // Without a header there is no control line and no page break.
    void setHeader(HeaderFn header) { header_ = std::move(header); }
    // Record lines longer than `width` are cut there (the listings of at
    // most 132 columns: FixedLine::kListingWidth); 0, the default, cuts
    // nothing. Header lines and writeLine() are never cut.
    void setLineWidth(int width) { lineWidth_ = width; }
    // Told the page number at each new page (the form's `pagi`).
    void setPageCallback(PageFn fn) { onPage_ = std::move(fn); }

    // Starts the file under a temporary name beside `path` and starts page
    // `firstPage`; false and the reason when it cannot be created. The
    // listing takes the place of a previous file of that name only when
    // close() succeeds; a writer destroyed before (a run that threw half-way)
    // leaves the previous file as it was and no temporary file.
    bool open(QString* error, int firstPage = 1);
    // Breaks the page when the counter is above the limit, then writes
    // the record's lines and adds `counted` to the counter.
    void record(const QStringList& lines, int counted);
    void record(const QString& line, int counted = 1) { record(QStringList{line}, counted); }
    void record(const FixedLine& line, int counted = 1) { record(QStringList{line.str()}, counted); }
    // Breaks the page when the counter is above the limit.
    bool breakIfNeeded();
    // Form-feed line, next page number, header; counter back to 5.
    void newPage();
    // A line written as it stands, without counting.
    void writeLine(const QString& line);
    void advance(int counted) { counter_ += counted; }
    // The closing rule (when not empty) and a form-feed line; puts the file
    // in place. False and the reason when any write failed (the previous
    // file then stays).
    bool close(const QString& closingRule, QString* error);

    const QString& path() const { return path_; }
    int page() const { return page_; }
    int lineCounter() const { return counter_; }

    static constexpr int kCounterAfterHeader = 5;

private:
    void writeBytes(const QByteArray& bytes);
    void startPage();

    QString path_;
    int limit_;
    SafeFile file_;
    QByteArray codes_;
    HeaderFn header_;
    PageFn onPage_;
    int page_ = 0;
    int counter_ = kCounterAfterHeader;
    int lineWidth_ = 0;
    QByteArray lineBytes_;
};

}  // namespace rh::report

/*
 * Produces the configurable employee listing and its summary pages. `run` first checks the model's
 * stored fault and parses the condition. It then maps each attribute line to a source and a column
 * index, adding employee columns to the selection. It reads the vacation and working-hours rows
 * before opening the employee cursor. Each employee row is counted into summary figures under its
 * key and, when a listing is wanted, printed through `FixedLine` with a page break past
 * `kPageLimit` lines. The summary pages follow in the same file, alongside a second figures file,
 * and a `DbError` discards the listing.
 */
#include "reports/configurable/employee_listing.h"

#include "core/cp1252.h"
#include "core/database.h"
#include "core/progress.h"
#include "core/row_reader.h"
#include "core/routines.h"
#include "core/safe_file.h"
#include "core/session.h"
#include "core/short_date.h"
#include "employees/employee_codes.h"
#include "report/fixed_line.h"
#include "report/listing_writer.h"
#include "reports/configurable/attribute_line.h"
#include "reports/configurable/listing_format.h"

#include <map>

namespace rh::configurable {

namespace {

// When the line counter passes this, a form feed and a new header start the next page, and the
// counter goes back to 5.
constexpr int kPageLimit = 60;

// A working file: Windows-1252 lines ended by CR LF, put in place of the
// previous run's file only when closed after a complete run.
class WorkingFile {
public:
    explicit WorkingFile(QString path) : file_(std::move(path)) {}
    bool open(QString* error) { return file_.open(error); }
    // Every call ends its bytes with CR LF, and the buffer goes to the file once it holds more
    // than 64 KiB.
    void bytes(const QByteArray& b)
    {
        buffer_ += b;
        buffer_ += "\r\n";
        if (buffer_.size() > 1 << 16)
            flush();
    }
    void line(const QString& text)
    {
        cp1252::appendEncoded(buffer_, text);
        // The text is encoded as Windows-1252, and the empty `bytes` call adds only the line end.
        bytes({});
    }
    void formFeed() { bytes(QByteArray("\f")); }
    bool close(QString* error)
    {
        // Flushes first, so that the buffered tail is part of what `commit` puts in place.
        flush();
        return file_.commit(error);
    }
    // Drops what was written: the previous file stays.
    void discard() { file_.discard(); }

private:
    void flush()
    {
        if (!buffer_.isEmpty())
            file_.write(buffer_);
        buffer_.resize(0);  // the room stays for the next lines
    }
    SafeFile file_;
    QByteArray buffer_;
};

// The text of a date ("dd/MM/yyyy") or text attribute.
QString dateOrText(const QVariant& v, QChar type)
{
    if (type == QLatin1Char('D'))
        return short_date::fixedText(dateValue(v));
    return v.isNull() ? QString() : v.toString();
}

std::optional<CodedColumn> codedColumn(const QString& column)
{
    // Only these six columns have code tables; any other column gives `nullopt`.
    static const std::map<QString, CodedColumn> map{
        {QStringLiteral("FP_C11"), CodedColumn::FP_C11}, {QStringLiteral("FP_C15"), CodedColumn::FP_C15},
        {QStringLiteral("FP_C16"), CodedColumn::FP_C16}, {QStringLiteral("FP_C17"), CodedColumn::FP_C17},
        {QStringLiteral("FP_COR"), CodedColumn::FP_COR}, {QStringLiteral("FP_SANGUE"), CodedColumn::FP_SANGUE}};
    const auto it = map.find(column);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

// One printed attribute: where its value comes from and how it is formatted.
struct Printed {
    AttributeLine line;
    Source source = Source::Employee;
    int index = -1;  // column of the selection (employee row)
    int width = 0;
    std::optional<CodedColumn> coded;
};

}  // namespace

EmployeeListing::EmployeeListing(Database& db, const Session& session, QDate today)
    : db_(db), session_(session), today_(today)
{
}

QString EmployeeListing::regua1(const QStringList& attributeLines)
{
    return Ruler::build(attributeLines).regua1;
}

ListingResult EmployeeListing::run(const ListingRequest& request)
{
    ListingResult result;
    result.listingPath = report::ListingWriter::fileName(session_, QStringLiteral("FOL"), QStringLiteral("166"));
    result.figuresPath = report::ListingWriter::fileName(session_, QStringLiteral("FOL"), QStringLiteral("266"));

    // 1. Preparation: the model's stored numbers and the expression checked
    // before anything is written.
    if (!request.storedFault.isEmpty()) {
        result.error = request.storedFault;
        return result;
    }
    // A line skip below 1 is read as 1.
    const int lineSkip = request.lineSkip < 1 ? 1 : request.lineSkip;
    ConditionError condError;
    // The column text comes from `SelectionStore::columnSql`, so the condition names only
    // catalogue columns in its SQL.
    const auto condition =
        ConditionParser(session_.data_gravacao, &SelectionStore::columnSql).parse(request.expression, &condError);
    if (!condition) {
        result.error = condError.message(request.model);
        return result;
    }

    SelectionRequest selection = request.selection;
    selection.expression = *condition;
    QList<Printed> printed;
    QStringList vacationColumns, hoursColumns;
    // Blank lines are skipped, as `Ruler::build` skips them, so `printed` and the ruler describe
    // the same attributes in the same order.
    for (const QString& text : request.attributeLines) {
        if (text.trimmed().isEmpty())
            continue;
        Printed p;
        p.line = AttributeLine::parse(text);
        p.width = p.line.printedWidth();
        if (!findAttribute(p.line.column)) {
            // -2 keeps the source Employee, so the value read for this column is null.
            p.index = -2;  // not a catalogue column: printed blank
        } else {
            p.source = sourceOf(p.line.column);
            if (p.source == Source::Employee) {
                // A column already in the selection reuses its position; otherwise it is appended.
                // The index is offset by `FixedCount`, past the store's fixed columns.
                int at = int(selection.columns.indexOf(p.line.column));
                if (at < 0) {
                    at = int(selection.columns.size());
                    selection.columns << p.line.column;
                }
                p.index = SelectionStore::FixedCount + at;
                p.coded = codedColumn(p.line.column);
            } else {
                QStringList& columns = p.source == Source::Vacation ? vacationColumns : hoursColumns;
                if (!columns.contains(p.line.column))
                    columns << p.line.column;
                // For vacation and hours columns, the index is the column's position in the list
                // passed to the store.
                p.index = int(columns.indexOf(p.line.column));
            }
        }
        printed << p;
    }
    const QString regua = regua1(request.attributeLines);
    // `outputKind` 3 prints only the summary, 2 only the listing, and any other value both.
    const bool listing = request.outputKind != 3;
    const bool summary = request.outputKind != 2;
    const QByteArray control = request.condensed ? session_.codigo_condensado.bytes() : session_.codigo_normal.bytes();

    std::map<QString, SummaryFigures> sums;
    WorkingFile out(result.listingPath);
    try {
        SelectionStore store(db_);
        // The small tables first: a forward-only result on PostgreSQL loses
        // its rows when another statement runs on the connection.
        const auto vacations = store.latestVacations(vacationColumns);
        const auto hours = store.workingHours(hoursColumns);
        const std::unique_ptr<RowReader> q = store.open(selection);
        if (!out.open(&result.error))
            return result;

        // 3. Start of the listing file.
        int page = listing ? 1 : 0;
        // Starts at 5, after the header lines.
        int counter = 5;
        auto listingHeader = [&] {
            out.bytes(control);
            for (const QString& l : listing::pageHeader(session_.nome_empresa, today_, request.cabec, regua, page))
                out.line(l);
        };
        if (listing) {
            if (onPage_)
                onPage_(page);
            if (request.textKind)
                listingHeader();
        }

        // 4. Each employee.
        qint64 read = 0;
        while (q->next()) {
            if (progress_)
                progress_->check(readingPhase(), ++read);
            const int state = q->integer(SelectionStore::Cat_At);
            // Dismissed employees with state 0 are skipped before counting, so they are left out
            // of both the employee count and the summary.
            if (request.inhibitDismissed && q->date(SelectionStore::Dde).isValid() && state == 0)
                continue;
            ++result.employees;
            // The summary key is the `Fun` column when `summaryKind` is 2, and `Ccu` otherwise.
            const QString key = trimRight(
                q->text(request.summaryKind == 2 ? SelectionStore::Fun : SelectionStore::Ccu));
            SummaryFigures& f = sums[key];
            // Only states 0 to 2 with a non-null value are counted, one slot each in `count` and
            // `sum`.
            if (state >= 0 && state <= 2 && !q->isNull(SelectionStore::Cat_At)) {
                f.count[state] += 1;
                f.sum[state] += q->money(SelectionStore::Sat);
            }
            // In a summary-only run the employee is counted and nothing is printed.
            if (!listing)
                continue;
            // The page break is checked before the row, so the spacing lines after the last row
            // can take a page past `kPageLimit`.
            if (request.textKind && counter > kPageLimit) {
                ++page;
                if (onPage_)
                    onPage_(page);
                out.formFeed();
                listingHeader();
                counter = 5;
            }
            const QString code = trimRight(q->text(SelectionStore::Cod));
            const VacationRow* vacation = nullptr;
            if (!vacationColumns.isEmpty()) {
                // The vacation row is found by the trimmed employee code. When there is none,
                // `present` turns false below.
                const auto it = vacations.constFind(code);
                if (it != vacations.constEnd())
                    vacation = &it.value();
            }
            const QStringList* hoursRow = nullptr;
            if (!hoursColumns.isEmpty()) {
                const QString c13 = trimRight(q->text(SelectionStore::C13));
                // The key is `Emp` and `C13` joined by "|". When there is no such row, the row
                // whose key has an empty first part and the same `C13` is used.
                auto it = hours.constFind(trimRight(q->text(SelectionStore::Emp)) + QLatin1Char('|') + c13);
                if (it == hours.constEnd())
                    it = hours.constFind(QLatin1Char('|') + c13);
                if (it != hours.constEnd())
                    hoursRow = &it.value();
            }
            report::FixedLine detail;
            detail.reserve(int(regua.size()) + 8);
            for (const Printed& p : printed) {
                const QChar type = p.line.type;
                QVariant value;
                bool present = true;
                switch (p.source) {
                case Source::Employee:
                    // Columns outside the catalogue (index -2) get a null value.
                    value = p.index >= 0 ? q->value(p.index) : QVariant();
                    break;
                case Source::Vacation:
                    present = vacation != nullptr;
                    if (present)
                        value = vacation->values.value(p.index);
                    break;
                case Source::WorkingHours:
                    present = hoursRow != nullptr;
                    if (present)
                        value = hoursRow->value(p.index);
                    break;
                }
                if (type == QLatin1Char('N')) {
                    detail.money(Money::fromVariant(value), p.width);
                } else if (type == QLatin1Char('I') && p.source != Source::Employee) {
                    // Integers from vacation or hours rows go through `inteiro_alinhado`; a
                    // missing row prints 0.
                    detail.add(inteiro_alinhado(p.width, present ? value.toDouble() : 0.0));
                } else if (type == QLatin1Char('I') && p.coded) {
                    // A coded column without a value has no text (its 0 is a code).
                    detail.text(value.isNull() ? QString() : texto_codigo(*p.coded, int(value.toLongLong())), p.width);
                } else if (type == QLatin1Char('I')) {
                    // "#,##0" padded on the right.
                    const int start = detail.size();
                    // A value taking 5 characters in a width of 8 gets 3 blanks after it.
                    detail.integer(value.toLongLong(), 0);
                    detail.blank(p.width - (detail.size() - start));
                } else {
                    // A missing vacation or hours row prints blanks of the attribute's width.
                    detail.text(present ? dateOrText(value, type) : QString(), p.width);
                }
                // One blank after each attribute, matching the blank after each caption in the
                // ruler.
                detail.blank();
            }
            out.line(detail.str());
            ++counter;
            // The spacing lines after each row count toward the page limit.
            for (const QString& l : listing::spacing(lineSkip, regua)) {
                out.line(l);
                ++counter;
            }
        }

        // 5. End of the listing.
        if (listing && request.textKind) {
            out.line(listing::rule(regua));
            out.formFeed();
        }

        // 6. Summary. The rows are gathered first: the widths of their
        // figures are known before the first line is written.
        if (summary) {
            struct SummaryRow {
                QString code, description;
                SummaryFigures figures;
            };
            QList<SummaryRow> rows;
            QList<SummaryFigures> figureRows;
            SummaryFigures total;
            // Keys come from the store in its order. A key with no counted employee gives no row.
            const auto keys = store.summaryKeys(request.summaryKind);
            for (const auto& [code, description] : keys) {
                const auto it = sums.find(code);
                if (it == sums.end())
                    continue;
                SummaryFigures f = it->second;
                for (int i = 0; i < 3; ++i)
                    f.sum[i] = request.showSalaries ? f.sum[i].roundHalfEven(4) : Money();
                rows << SummaryRow{code, description, f};
                figureRows << f;
                total += f;
            }
            // The widths are computed from every row and the total before the first summary line
            // is written.
            const report::FieldWidths widths = listing::figureWidths(figureRows, total);

            // The summary always starts a new page number; in a summary-only run, `page` goes from
            // 0 to 1.
            ++page;
            if (onPage_)
                onPage_(page);
            auto summaryHeader = [&] {
                out.bytes(control);
                for (const QString& l :
                     listing::summaryHeader(session_.nome_empresa, today_, page, request.summaryKind, widths))
                    out.line(l);
            };
            summaryHeader();
            counter = 5;
            WorkingFile figures(result.figuresPath);
            if (!figures.open(&result.error))
                return result;
            qsizetype next = 0;
            // Walks every key again so that paging is checked on each one. Since `rows` follows
            // the key order, `next` advances only on the key that matches it.
            for (const auto& key : keys) {
                if (counter > kPageLimit) {
                    ++page;
                    if (onPage_)
                        onPage_(page);
                    out.formFeed();
                    summaryHeader();
                    counter = 5;
                }
                if (next >= rows.size() || rows.at(next).code != key.first)
                    continue;
                const SummaryRow& row = rows.at(next++);
                out.line(listing::summaryLine(request.summaryKind, row.code, row.description, row.figures, widths));
                figures.line(listing::figuresLine(row.code, row.description, row.figures, widths));
                ++counter;
            }
            out.line(listing::separator(widths));
            out.line(listing::totalLine(total, widths));
            out.line(listing::separator(widths));
            figures.line(listing::figuresTotalLine(total, widths));
            if (!figures.close(&result.error))
                return result;
            out.formFeed();
            result.summary = true;
        }
    } catch (const DbError& e) {
        // After a database error the listing is dropped, so the previous file stays. The error
        // text goes only to `qWarning`.
        out.discard();
        qWarning("%s", qPrintable(e.text()));
        result.error = QStringLiteral("Não foi possível ler os funcionários no banco de dados; nada foi emitido.");
        return result;
    }
    // The listing file is committed only here, after every step has succeeded.
    if (!out.close(&result.error))
        return result;
    result.ok = true;
    return result;
}

}  // namespace rh::configurable

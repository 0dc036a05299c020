/*
 * Writes the plain-text listing of the attendance by occurrence. A FreocoSelection yields the
 * printed employees one at a time. Freoco formats each employee's lines and each page header.
 * ListingWriter counts Freoco::kPageLimit lines a page, and the grand-total line is written last,
 * before the file is closed.
 */
#include "reports/attendance/freoco_listing.h"

#include "core/clock.h"
#include "core/session.h"
#include "report/listing_writer.h"
#include "reports/attendance/freoco_selection.h"

namespace rh::reports {

QString FreocoListing::fileName(const Session& session)
{
    return report::ListingWriter::fileName(session, QStringLiteral("FOL"), QStringLiteral("193"));
}

bool FreocoListing::write(Database& db, const Session& session, const Clock& clock, const FreocoOptions& o,
                          const QString& path, const std::function<void(int)>& onPage, QString* error)
{
    FreocoSelection sel(db, session.empresa, o);
    report::ListingWriter w(path, Freoco::kPageLimit);
    // The condensed choice decides which of the session's two control-code sequences goes to the
    // printer.
    w.setControlCodes(o.condensada ? session.codigo_condensado.bytes() : session.codigo_normal.bytes());
    const QString nome = session.nome_empresa;
    // Each page shows the date and time it was written.
    w.setHeader([&](int page) { return Freoco::header(nome, clock.now(), o, page); });
    if (onPage)
        w.setPageCallback(onPage);
    if (!w.open(error))
        return false;
    FreocoEmployee e;
    while (sel.next(e)) {
        const QStringList lines = Freoco::lines(o, e);
        // All of one employee's lines go to the writer together as a single record, with their
        // count.
        w.record(lines, int(lines.size()));
    }
    // sel.total() only sums employees that passed Freoco::printed, because next adds to it after
    // that check.
    w.writeLine(Freoco::totalLine(sel.total()));
    return w.close(QString(), error);
}

}  // namespace rh::reports

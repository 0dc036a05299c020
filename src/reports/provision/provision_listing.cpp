#include "reports/provision/provision_listing.h"

#include "report/listing_writer.h"
#include "reports/provision/provision_lines.h"

namespace rh::provision {

bool ProvisionListing::write(const QList<EmployeeInput>& employees, const QList<Result>& results, QString* error)
{
    const ListingSetup& s = setup_;
    report::ListingWriter w(s.path, kPageLimit);
    if (s.header) {
        w.setControlCodes(s.controlCodes);
        w.setHeader([&s](int page) {
            return ProvisionLines::header(s.kind, s.nomeEmpresa, s.today, s.referenceText, s.vencidas, s.proporcionais,
                                          page);
        });
    }
    if (onPage_)
        w.setPageCallback(onPage_);
    if (!w.open(error))
        return false;

    Amounts centre, grand;
    QString current;
    bool first = true;
    auto closeCentre = [&] {
        if (centre.gross > Money()) {
            w.writeLine(ProvisionLines::costCentreTotal(current, centre, s.kind));
            w.writeLine(QStringLiteral(" "));
            w.advance(2);
        }
    };
    for (qsizetype i = 0; i < employees.size(); ++i) {
        const EmployeeInput& e = employees.at(i);
        const Result& r = results.at(i);
        if (s.ccTotals) {
            if (first) {
                current = e.costCentre;
                first = false;
            } else if (e.costCentre != current) {
                closeCentre();
                current = e.costCentre;
                centre = Amounts();
            }
        }
        // The page breaks before the employee's line is known, even when
        // the employee turns out to have nothing to list.
        w.breakIfNeeded();
        if (r.status == Result::Skipped)
            continue;
        w.writeLine(ProvisionLines::detailLine(e, r, s.kind));
        w.advance(1);
        if (r.status == Result::Computed) {
            centre += r.amounts;
            grand += r.amounts;
        }
    }
    if (s.ccTotals)
        closeCentre();
    if (s.grandTotal && grand.gross > Money()) {
        w.writeLine(ProvisionLines::grandTotal(grand, s.kind));
        w.writeLine(ProvisionLines::rule());
    }
    return w.close(QString(), error);
}

}  // namespace rh::provision

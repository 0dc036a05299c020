#include "reports/provision/provision_listing.h"

#include "report/listing_writer.h"
#include "reports/provision/provision_lines.h"

namespace rh::provision {

namespace {

// The totals the listing prints: each cost centre's (when asked for) and
// the grand total, those whose gross is above 0.
QList<Amounts> printedTotals(const ListingSetup& s, const QList<EmployeeInput>& employees, const QList<Result>& results)
{
    QList<Amounts> totals;
    Amounts centre, grand;
    for (qsizetype i = 0; i < employees.size(); ++i) {
        if (s.ccTotals && i > 0 && employees.at(i).costCentre != employees.at(i - 1).costCentre) {
            totals << centre;
            centre = Amounts();
        }
        if (results.at(i).status == Result::Computed) {
            centre += results.at(i).amounts;
            grand += results.at(i).amounts;
        }
    }
    if (s.ccTotals)
        totals << centre;
    if (s.grandTotal)
        totals << grand;
    totals.removeIf([](const Amounts& a) { return a.gross <= Money(); });
    return totals;
}

}  // namespace

bool ProvisionListing::write(const QList<EmployeeInput>& employees, const QList<Result>& results, QString* error)
{
    const ListingSetup& s = setup_;
    // Every figure of the run fits its field: wider fields for this run
    // when one does not fit the layout.
    const report::FieldWidths widths = ProvisionLines::widths(results, printedTotals(s, employees, results));
    report::ListingWriter w(s.path, kPageLimit);
    if (s.header) {
        w.setControlCodes(s.controlCodes);
        w.setHeader([&s, &widths](int page) {
            return ProvisionLines::header(s.kind, s.nomeEmpresa, s.today, s.referenceText, s.vencidas, s.proporcionais,
                                          page, widths);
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
            w.writeLine(ProvisionLines::costCentreTotal(current, centre, s.kind, widths));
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
        w.writeLine(ProvisionLines::detailLine(e, r, s.kind, widths));
        w.advance(1);
        if (r.status == Result::Computed) {
            centre += r.amounts;
            grand += r.amounts;
        }
    }
    if (s.ccTotals)
        closeCentre();
    if (s.grandTotal && grand.gross > Money()) {
        w.writeLine(ProvisionLines::grandTotal(grand, s.kind, widths));
        w.writeLine(ProvisionLines::rule(widths));
    }
    return w.close(QString(), error);
}

}  // namespace rh::provision

#pragma once
#include "schema/demo_employees.h"

#include <QHash>

namespace rh::demo {

class DemoPeople;

// What the other systems recorded about the demo employees: accidents with
// their victims and other parties, vehicle damages, disciplinary
// occurrences, traffic fines, road service requests, double shifts and days
// off, promotions, labour lawsuits and the last two weekly duty rosters.
class DemoHistory {
public:
    DemoHistory(DemoTarget& db, DemoRandom random, const QList<DemoEmployee>& employees, const QDate& today);
    void write();

private:
    void writeAccidents(const DemoEmployee& e, RowInserter& accidents, RowInserter& victims, RowInserter& parties);
    void writeDamages(const DemoEmployee& e, RowInserter& out);
    void writeOccurrences(const DemoEmployee& e, RowInserter& out);
    void writeFines(const DemoEmployee& e, RowInserter& out);
    void writeRequests(const DemoEmployee& e, RowInserter& out);
    void writeShifts(const DemoEmployee& e, RowInserter& out);
    void writePromotion(const DemoEmployee& e, RowInserter& out);
    void writeLawsuit(const DemoEmployee& e, RowInserter& out);
    void writeRosters();
    // One active driver of company 001 gets a row in every history table,
    // so the history viewer and document show every page from the demo.
    struct Outputs {
        RowInserter &accidents, &victims, &parties, &damages, &occurrences, &fines, &requests, &shifts, &promotions;
    };
    void writeShowcase(const Outputs& out);

    // A day of the employee's working life in the last `years` years.
    QDate dayWorked(const DemoEmployee& e, int years);
    QString time();
    QString bus();
    QString line();
    QString place();

    DemoTarget& db_;
    DemoRandom r_;
    const QList<DemoEmployee>& employees_;
    QDate today_;
    QHash<QString, int> accidentNumbers_;
    QHash<QString, int> requestNumbers_;
};

}  // namespace rh::demo

#pragma once
#include "schema/demo_target.h"
#include "schema/demo_random.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

namespace rh::demo {

class RowInserter;

// The candidate register under company "001": indicators (FOLINDIC),
// candidates numbered 1 … n (FOLCANDI) with a photo row without image
// (CANIMAGE), history lines, references, former jobs, follow-up notes and,
// after the schema upgrade, test and interview appointments.
class DemoCandidates {
public:
    DemoCandidates(DemoTarget& db, DemoRandom random, int count, const QDate& today, bool upgraded);
    void write();

    // Column list of FOLCANDI in storage order (79, or 74 before the upgrade).
    static QStringList columns(bool upgraded);

private:
    void writeIndicators();
    QVariantList candidateRow(int number, bool female, const QString& status, const QDate& changed);
    void writeDetails(int number, const QDate& changed, RowInserter& history, RowInserter& references,
                      RowInserter& personal, RowInserter& experience, RowInserter& notes);

    DemoTarget& db_;
    DemoRandom r_;
    int count_;
    QDate today_;
    bool upgraded_;
    QStringList indicators_;
};

}  // namespace rh::demo

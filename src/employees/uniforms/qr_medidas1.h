#pragma once
#include "employees/uniforms/uniform_summary.h"
#include "report/banded_report.h"

#include <QColor>
#include <QDate>
#include <QList>

namespace rh {

class Database;
class Progress;
struct Session;

// "Resumo de Medidas de Uniformes": one page with the shirt, trousers and
// shoe sizes of the active employees counted per sex, optionally for one
// uniform category and some job title groups.
class Tqr_medidas1 : public report::BandedReport {
public:
    // `category` 0..4 (FP_F21) or 5 for all categories.
    Tqr_medidas1(const Session& session, const QDate& emissao, int category);

    // Reads the counts of the session's company, one measure after the
    // other, each a step of `progress` (countingPhase()). Throws DbError,
    // and Cancelled when the clerk chose "Cancelar".
    void select(Database& db, const QString& company, const QList<int>& groups, Progress* progress = nullptr);
    // Fills the columns from counts already read (shirt, trousers, shoes).
    void fill(const MeasureColumns& shirt, const MeasureColumns& trousers, const MeasureColumns& shoes);

    static QString title() { return QStringLiteral("Resumo de Medidas de Uniformes"); }
    static QString countingPhase() { return QStringLiteral("Contando as medidas..."); }
    // The category names by FP_F21 and the printed line's colours.
    static QString categoryName(int category);
    static QColor categoryColour(int category);

private:
    int category_;
};

}  // namespace rh

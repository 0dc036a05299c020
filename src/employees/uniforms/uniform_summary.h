#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace rh {

// One grouped count of a uniform measure: size, sex (FP_C16) and how many.
struct SizeCount {
    QString size;
    int sex = 0;
    int count = 0;
};

// The three printed columns of one measure ("TAMANHO", "MASC", "FEM"),
// line by line: each size takes two lines, its counts on the first and a
// spacer on the second; and the totals per sex.
struct MeasureColumns {
    QStringList sizes;
    QStringList male;
    QStringList female;
    int totalMale = 0;
    int totalFemale = 0;
};

// Builds the columns from the counts in the order the database returned
// them (by size, then sex). Sex 0 is male, any other value female.
MeasureColumns buildMeasureColumns(const QList<SizeCount>& counts);

// A total as printed: the number when above 0, else blank.
QString totalText(int total);

}  // namespace rh

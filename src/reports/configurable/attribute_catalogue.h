#pragma once
#include <QList>
#include <QString>

namespace rh::configurable {

// Where the configurable listing reads a column: the employee row
// (FOLFUNCI with its job title), the latest vacation row (FOLFERIA) or the
// working-hours row (FOLHORAR).
enum class Source { Employee, Vacation, WorkingHours };

// One attribute of the employee listing: caption, column, type letter
// ("C" text, "D" date, "I" integer, "N" number with decimals), width,
// decimals and default alignment letter ("E", "C", "D").
struct Attribute {
    QString caption;
    QString column;
    QChar type;
    int width = 0;
    int decimals = 0;
    QChar align;
    // Integer columns printed through their code table.
    bool coded = false;
};

// The 73 attributes, in the order of the check list and of the expression's
// attribute choice. The same for every company.
const QList<Attribute>& catalogue();
// The first attribute with the column (trimmed, exact), or null.
const Attribute* findAttribute(const QString& column);
// Index in the catalogue of the first attribute with the column, -1 when none.
int attributeIndex(const QString& column);
// "FP_COD     C 006 0 C": column padded to 10, type, width as three
// digits, decimals, alignment.
QString descriptor(const Attribute& a);
// By the column's first characters: "RF" vacation, "H_" working hours,
// anything else the employee row.
Source sourceOf(const QString& column);

// "Texto", "Data", "Inteiro", "Númerico" for C, D, I, N.
QString typeName(QChar type);
// "Esquerda", "Centro", "Direita" for E, C, D.
QString alignName(QChar align);

}  // namespace rh::configurable

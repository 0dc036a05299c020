#pragma once
#include <QDate>
#include <QString>

// The short date format of the program: "dd/mm/yyyy" unless the
// configuration file's "Data_display" names another. Like the other
// regional formats it is set once at start and then holds for the whole
// run; grids, detail lists and printed dates show dates through it.
namespace rh::short_date {

// The configured notation ("dd/mm/yyyy", "d/m/yy", "dd-mmm-yyyy": d day,
// m month, y year, other characters as written) as a QDate format.
QString qtFormat(const QString& notation);

// Sets the format; a blank notation restores "dd/mm/yyyy".
void setNotation(const QString& notation);
// The QDate format in use ("dd/MM/yyyy" by default).
QString format();

// A date as text; empty for a null date.
QString text(const QDate& date);
// A date as "dd/MM/yyyy" whatever the notation, as files and fixed-layout
// listings write it; empty for a null date. (Written digit by digit: an
// export writes a few hundred thousand of them.)
QString fixedText(const QDate& date);
// A text in the format; a null date when it is not one. Two-digit years
// are 1951..2050.
QDate parse(const QString& text);

}  // namespace rh::short_date

#pragma once
#include "reports/configurable/attribute_catalogue.h"

#include <QString>
#include <QStringList>

namespace rh::configurable {

// One line of the attribute list `campos_selecionados`: 46 characters read
// and written by position.
//   1-20 caption   22-31 column   34 type   37-39 width (three digits)
//   40-42 " , "    43 decimals    46 alignment
struct AttributeLine {
    QString caption;   // as edited, trimmed
    QString column;
    QChar type;
    int width = 0;
    int decimals = 0;
    QChar align;

    // The 46-character text.
    QString text() const;
    // Reads a line by position (short lines read blanks).
    static AttributeLine parse(const QString& line);
    // A checked catalogue attribute: its caption in upper case.
    static AttributeLine fromCatalogue(const Attribute& a);

    // The printed width: the attribute's width, plus its decimals and the
    // point when it has decimals; the trimmed caption's length when longer.
    int printedWidth() const;
    // The ruler mask: "x" per position, "dd/mm/yyyy" for dates, ".xx" for
    // decimals; padded with blanks to the caption's length.
    QString mask() const;
};

// Upper case of the letters a to z only; accented letters keep their case.
QString upperAscii(const QString& text);

// The two ruler labels built from the attribute lines (blank lines skipped):
// `regua1` the captions, each padded to its mask and followed by a blank;
// `regua2` the masks, each followed by "|".
struct Ruler {
    QString regua1;
    QString regua2;
    static Ruler build(const QStringList& lines);
};

}  // namespace rh::configurable

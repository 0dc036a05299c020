#pragma once
// Builds one line of a fixed-column text file (listings, interface files):
//
//   const QString line = FixedLine()
//       .code(fpCod, 6).blank()             // zeros on the left: "001817"
//       .fit(nome, 30).blank()              // cut and padded to 30
//       .text(funcao, 20)                   // brancos_direita: padded, never cut
//       .money(salario, 14)                 // "#,##0.00" right-aligned
//       .integer(dias, 5)                   // "#,##0" right-aligned
//       .date(admissao)                     // "dd/mm/yyyy", 10 blanks when null
//       .padTo(126).integer(total, 5)
//       .line();                            // cut at 132 columns
//
// Texts go in as they are (the listing writer encodes Windows-1252). A
// value wider than a padded field is kept whole and pushes what follows
// to the right, as the listing routines always did; fit() and digits()
// cut instead.

#include <QDate>
#include <QString>

namespace rh {
class Money;
}

namespace rh::report {

class FixedLine {
public:
    static constexpr int kListingWidth = 132;

    // brancos_direita: trimmed, blanks on the right up to the width; a
    // longer text is kept whole.
    FixedLine& text(QStringView s, int width);
    // Cut to the width and padded with blanks on the right (leading
    // blanks kept).
    FixedLine& fit(const QString& s, int width);
    // Right-aligned text, cut to the width.
    FixedLine& right(const QString& s, int width);
    // zeros_esquerda: trimmed, zeros on the left up to the width.
    FixedLine& code(const QString& s, int width);
    // A whole number as digits with zeros on the left, cut to its last
    // `width` digits (interface files); negative numbers carry "-" first.
    FixedLine& digits(qint64 value, int width);
    // "#,##0" right-aligned in the width (inteiro_alinhado).
    FixedLine& integer(qint64 value, int width);
    // "#,##0.00" right-aligned in the width (valor_alinhado).
    FixedLine& money(const Money& value, int width);
    // "dd/mm/yyyy", or `format`; blanks of the same width when null.
    static constexpr QLatin1StringView kDateFormat{"dd/MM/yyyy"};
    FixedLine& date(const QDate& d, const QString& format = kDateFormat);
    FixedLine& blank(int count = 1);
    // Literal text.
    FixedLine& add(const QString& s);
    // Blanks up to `column` characters (nothing when already there).
    FixedLine& padTo(int column);
    // Room for a line of `width` characters.
    FixedLine& reserve(int width)
    {
        line_.reserve(width);
        return *this;
    }

    int size() const { return int(line_.size()); }
    // The whole line.
    const QString& str() const { return line_; }
    // The line cut at `width` characters (the listings' 132 columns).
    QString line(int width = kListingWidth) const { return cut(line_, width); }

    static QString cut(const QString& s, int width = kListingWidth) { return s.left(width); }

private:
    QString line_;
};

}  // namespace rh::report

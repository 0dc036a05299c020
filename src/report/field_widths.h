#pragma once
#include <QList>
#include <QString>

namespace rh::report {

// The widths of the figure fields of a fixed-column file for one run. Each
// field starts at its layout's width and grows to the longest text it has
// to hold, so a figure is never cut and never pushes the fields after it
// out of their columns: while every value fits, the layout stays byte for
// byte as it is; when one does not, that field is wider on every line of
// the run (the titles, frames and rules that span it widen with it).
//
//   FieldWidths w({5, 12});
//   for (const Row& r : rows) { w.fit(0, count(r)); w.fit(1, sum(r)); }
//   … line += rightAligned(w[1], sum(r)) …;  header += blanks(w.growth(1)) + "VALOR";
class FieldWidths {
public:
    FieldWidths() = default;
    explicit FieldWidths(QList<int> layout);

    // Widens the field to the text's length when it is longer.
    void fit(int field, const QString& text) { fit(field, int(text.size())); }
    // Widens the field to `length` characters when it is narrower.
    void fit(int field, int length);
    int operator[](int field) const { return widths_.at(field); }
    int count() const { return int(widths_.size()); }
    // How much wider than the layout the field is (0 while values fit).
    int growth(int field) const { return widths_.at(field) - layout_.at(field); }
    // The growth of all fields together: how much longer a line spanning
    // every field is.
    int growth() const;
    bool fitsLayout() const { return growth() == 0; }

private:
    QList<int> layout_;
    QList<int> widths_;
};

}  // namespace rh::report

#pragma once
#include <QStringList>
#include <QVariant>

namespace rh::report {

// Where the detail rows of a banded report come from. It is pulled one
// row at a time and never rewound, so a report of any length runs in the
// same memory: the engine copies the current row and forgets it once the
// bands that need it have printed.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Names of the columns, known before the first next().
    virtual QStringList fieldNames() const = 0;
    // Moves to the next row; false when there is none left.
    virtual bool next() = 0;
    // A column of the current row.
    virtual QVariant value(int column) const = 0;
    // Releases the underlying query or file once the report is done.
    virtual void close() {}
};

}  // namespace rh::report

#pragma once
// A row source that runs its query only when the report reaches it. In a
// composite document each report then reads its rows after the reports
// before it have finished theirs (on PostgreSQL a forward-only result must
// not stay open while other statements run on the connection), and a
// report that is never laid out never queries.
//
//   r.setRowSource(std::make_unique<LazyRowSource>([&db, dia] {
//       return std::make_unique<SqlRowSource>(AppointmentStore(db).streamDay(dia, {}));
//   }));

#include "report/row_source.h"

#include <functional>
#include <memory>

namespace rh::report {

class LazyRowSource : public RowSource {
public:
    using Opener = std::function<std::unique_ptr<RowSource>()>;

    explicit LazyRowSource(Opener open) : open_(std::move(open)) {}

    // Any of these opens the source (the engine asks the names first).
    QStringList fieldNames() const override { return source().fieldNames(); }
    bool next() override { return source().next(); }
    QVariant value(int column) const override { return source().value(column); }
    // Closes and forgets the opened source.
    void close() override;

    bool isOpen() const { return source_ != nullptr; }

private:
    RowSource& source() const;

    Opener open_;
    mutable std::unique_ptr<RowSource> source_;
};

}  // namespace rh::report

#include "report/lazy_row_source.h"

#include <stdexcept>

namespace rh::report {

RowSource& LazyRowSource::source() const
{
    if (!source_) {
        // The opener runs only when nothing is open, so after close() the next use runs it again.
        source_ = open_();
        if (!source_)
            throw std::logic_error("a fonte de linhas do relatório não foi aberta");
    }
    return *source_;
}

void LazyRowSource::close()
{
    if (source_) {
        source_->close();
        source_.reset();
    }
}

}  // namespace rh::report

#pragma once
#include "report/band.h"
#include "report/row.h"

#include <QVariant>
#include <functional>
#include <memory>

namespace rh::report {

// A break on the value of a key: the header prints before the first row
// of each group, the footer after its last row (seeing that last row).
class ReportGroup {
public:
    using KeyFn = std::function<QVariant(const Row&)>;

    explicit ReportGroup(KeyFn key) : key_(std::move(key)) {}

    QVariant key(const Row& row) const { return key_(row); }
    Band& header(double height = 0)
    {
        if (!header_)
            header_ = std::make_unique<Band>(BandType::GroupHeader, height);
        return *header_;
    }
    Band& footer(double height = 0)
    {
        if (!footer_)
            footer_ = std::make_unique<Band>(BandType::GroupFooter, height);
        return *footer_;
    }
    Band* headerBand() const { return header_.get(); }
    Band* footerBand() const { return footer_.get(); }
    // The header prints again at the top of every page its group runs on.
    void setRepeatHeader(bool on) { repeat_ = on; }
    bool repeatHeader() const { return repeat_; }

private:
    KeyFn key_;
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
    bool repeat_ = false;
};

}  // namespace rh::report

/*
 * Holds a report's bands, groups and row source, and drives printing through a PageComposer, which
 * handles paging. renderInto() walks the rows once. It compares group keys to print the footers of
 * groups that end and the headers of groups that start, then the detail for each row, and the
 * summary at the end. A page-start hook reprints repeating group headers on each new page.
 */
#include "report/banded_report.h"

#include "report/page_composer.h"
#include "report/report_units.h"

#include <stdexcept>

namespace rh::report {

BandedReport::BandedReport(QString title, QPageLayout::Orientation o)
    : title_(std::move(title)), orientation_(o)
{
}

BandedReport::~BandedReport() = default;

QSizeF BandedReport::pageSize() const
{
    return a4Size(orientation_);
}

double BandedReport::contentWidth() const
{
    return pageSize().width() - kMarginLeft - kMarginRight;
}

Band& BandedReport::addBand(BandType type, double height)
{
    // Group bands belong to their ReportGroup, so asking for one here throws.
    if (type == BandType::GroupHeader || type == BandType::GroupFooter)
        throw std::invalid_argument("bandas de grupo vêm de addGroup()");
    auto& slot = bands_[type];
    // Asking again for the same band type returns the same band. A positive height resizes it, and
    // zero keeps the old height.
    if (!slot)
        slot = std::make_unique<Band>(type, height);
    else if (height > 0)
        slot->setHeight(height);
    return *slot;
}

Band* BandedReport::band(BandType type) const
{
    auto it = bands_.find(type);
    return it == bands_.end() ? nullptr : it->second.get();
}

ReportGroup& BandedReport::addGroup(const QString& keyField)
{
    return addGroup([keyField](const Row& row) { return row.value(keyField); });
}

ReportGroup& BandedReport::addGroup(ReportGroup::KeyFn key)
{
    groups_.push_back(std::make_unique<ReportGroup>(std::move(key)));
    return *groups_.back();
}

ReportItem& BandedReport::item(const QString& name)
{
    // Searches the fixed bands in map order, then each group's header and footer; the first item
    // with the name wins.
    for (auto& [type, b] : bands_)
        if (ReportItem* it = b->find(name))
            return *it;
    for (auto& g : groups_) {
        if (Band* h = g->headerBand(); h)
            if (ReportItem* it = h->find(name))
                return *it;
        if (Band* f = g->footerBand(); f)
            if (ReportItem* it = f->find(name))
                return *it;
    }
    throw std::invalid_argument("item inexistente no relatório: " + name.toStdString());
}

void BandedReport::setRowSource(std::unique_ptr<RowSource> source)
{
    source_ = std::move(source);
}

void BandedReport::render(PageSink& sink)
{
    PageComposer composer(sink);
    renderInto(composer, false);
    composer.finish();
}

void BandedReport::renderInto(PageComposer& composer, bool continuous)
{
    composer.beginReport(*this, continuous);
    Band* detailBand = band(BandType::Detail);
    Band* summaryBand = band(BandType::Summary);

    if (!source_) {
        // Without rows the detail prints once (forms of one record).
        if (detailBand)
            composer.setRecordNumber(1);
        if (detailBand)
            composer.print(*detailBand, nullptr);
        if (summaryBand)
            composer.print(*summaryBand, nullptr);
        return;
    }

    const auto fields = std::make_shared<const FieldIndex>(source_->fieldNames());
    const int columns = int(fields->names().size());
    // Copies every column of the current record into a Row that shares one field index, so the row
    // stays intact after the source advances.
    auto snapshot = [&] {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << source_->value(i);
        return Row(fields, std::move(values));
    };

    const size_t levels = groups_.size();
    std::vector<QVariant> keys(levels);
    Row current;
    bool groupsOpen = false;
    size_t headersDone = 0;   // groups whose header printed for the current row
    auto endGroup = [&](size_t i) {
        if (Band* f = groups_[i]->footerBand())
            composer.print(*f, &current);
    };

    // The hook reprints only the headers already printed for the current row. A page break in the
    // middle of a new group's headers therefore repeats none that are still to come.
    composer.setPageStartHook([&] {
        for (size_t i = 0; i < headersDone; ++i)
            if (groups_[i]->repeatHeader() && groups_[i]->headerBand())
                composer.print(*groups_[i]->headerBand(), &current);
    });

    int count = 0;
    while (source_->next()) {
        Row row = snapshot();
        size_t level = levels;
        if (!groupsOpen) {
            level = 0;
        } else {
            // level is the outermost group whose key changed, and every group inside it ends and
            // restarts too. Example: with two levels, keys (A,1) then (A,2) give level 1, so only
            // the inner footer and header print.
            for (size_t i = 0; i < levels; ++i)
                if (groups_[i]->key(row) != keys[i]) {
                    level = i;
                    break;
                }
            // Footers of the groups that end, innermost first, with the
            // last row of the group.
            for (size_t i = levels; i-- > level;)
                endGroup(i);
        }
        current = std::move(row);
        headersDone = level;
        for (size_t i = level; i < levels; ++i) {
            keys[i] = groups_[i]->key(current);
            if (Band* h = groups_[i]->headerBand())
                composer.print(*h, &current);
            headersDone = i + 1;
        }
        groupsOpen = true;
        // Every row is counted, even when the detail band is disabled.
        composer.setRecordNumber(++count);
        if (detailBand && detailBand->isEnabled())
            composer.print(*detailBand, &current);
    }
    if (groupsOpen)
        for (size_t i = levels; i-- > 0;)
            endGroup(i);
    headersDone = 0;
    if (summaryBand)
        composer.print(*summaryBand, count > 0 ? &current : nullptr);
    source_->close();
    // The hook captures local variables by reference, so it is cleared before they go out of
    // scope.
    composer.setPageStartHook(nullptr);
}

}  // namespace rh::report

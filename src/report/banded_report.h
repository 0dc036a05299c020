#pragma once
#include "report/band.h"
#include "report/report_document.h"
#include "report/report_group.h"
#include "report/row_source.h"

#include <QPageLayout>
#include <QSizeF>
#include <map>
#include <memory>
#include <vector>

namespace rh::report {

class PageComposer;

// A report made of bands, printed on A4 in one orientation:
//   page header   top of every page
//   title         once, below the first page header
//   column header below the page header (and title) of every page
//   group header  before each group; group footer after it
//   detail        once per row of the row source (once, without a source)
//   summary       after the last row; then the source is closed
//   page footer   bottom of every page
class BandedReport : public ReportDocument {
public:
    explicit BandedReport(QString title = {}, QPageLayout::Orientation o = QPageLayout::Portrait);
    ~BandedReport() override;

    QString documentTitle() const override { return title_; }
    void setTitle(const QString& t) { title_ = t; }
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation o) { orientation_ = o; }
    QSizeF pageSize() const;
    // Width between the margins (714 portrait, 1043 landscape).
    double contentWidth() const;

    // The band of a type, created with the height on first use (group
    // bands come from addGroup).
    Band& addBand(BandType type, double height);
    Band& pageHeader(double height = 0) { return addBand(BandType::PageHeader, height); }
    Band& titleBand(double height = 0) { return addBand(BandType::Title, height); }
    Band& columnHeader(double height = 0) { return addBand(BandType::ColumnHeader, height); }
    Band& detail(double height = 0) { return addBand(BandType::Detail, height); }
    Band& summary(double height = 0) { return addBand(BandType::Summary, height); }
    Band& pageFooter(double height = 0) { return addBand(BandType::PageFooter, height); }
    Band* band(BandType type) const;

    // Groups nest in the order they are added (the first is the outermost).
    ReportGroup& addGroup(const QString& keyField);
    ReportGroup& addGroup(ReportGroup::KeyFn key);
    const std::vector<std::unique_ptr<ReportGroup>>& groups() const { return groups_; }

    // Items by name across all bands; unknown names throw.
    ReportItem& item(const QString& name);
    void setText(const QString& name, const QString& text) { item(name).setText(text); }

    void setRowSource(std::unique_ptr<RowSource> source);
    RowSource* rowSource() const { return source_.get(); }

    void render(PageSink& sink) override;
    // Lays the report out on a composer shared with other reports; with
    // `continuous` it goes on below the previous report when it can.
    void renderInto(PageComposer& composer, bool continuous);

private:
    QString title_;
    QPageLayout::Orientation orientation_;
    std::map<BandType, std::unique_ptr<Band>> bands_;
    std::vector<std::unique_ptr<ReportGroup>> groups_;
    std::unique_ptr<RowSource> source_;
};

}  // namespace rh::report

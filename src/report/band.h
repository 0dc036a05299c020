#pragma once
#include "report/report_item.h"

#include <QImage>
#include <deque>
#include <functional>

namespace rh::report {

class PrintContext;

enum class BandType { PageHeader, Title, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// A horizontal strip of a report, as wide as the printable area, holding
// items by name. Before each printing its hook may change texts, hide the
// band (ctx.hideBand()) or resize it; texts set by a hook stay until set
// again, fields are read from the current row every time.
class Band {
public:
    using BeforePrint = std::function<void(Band& band, PrintContext& ctx)>;

    Band(BandType type, double height) : type_(type), height_(height) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return type_; }
    double height() const { return height_; }
    void setHeight(double h) { height_ = h; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // The band always starts a page of its own (unless the page is still
    // empty below its headers).
    void setStartNewPage(bool on) { newPage_ = on; }
    bool startsNewPage() const { return newPage_; }

    void setBeforePrint(BeforePrint hook) { hook_ = std::move(hook); }
    const BeforePrint& beforePrint() const { return hook_; }

    // Items. The default font is Liberation Sans 8 points.
    ReportItem& add(ReportItem item);
    ReportItem& label(const QString& name, const QRectF& r, const QString& text,
                      Qt::Alignment align = Qt::AlignLeft);
    ReportItem& field(const QString& name, const QRectF& r, const QString& field,
                      Qt::Alignment align = Qt::AlignLeft);
    ReportItem& expression(const QString& name, const QRectF& r, ReportItem::TextFn fn,
                           Qt::Alignment align = Qt::AlignLeft);
    ReportItem& frame(const QString& name, const QRectF& r, double penWidth = 0.75, int sides = AllSides);
    ReportItem& hline(const QString& name, double x, double y, double width, double penWidth = 0.75);
    ReportItem& vline(const QString& name, double x, double y, double height, double penWidth = 0.75);
    ReportItem& bar(const QString& name, const QRectF& r, const QString& title = {});
    ReportItem& check(const QString& name, const QRectF& r, bool checked = false);
    ReportItem& image(const QString& name, const QRectF& r, const QImage& img = {});

    // Items by name; an unknown name throws std::invalid_argument.
    ReportItem* find(const QString& name);
    ReportItem& item(const QString& name);
    void setText(const QString& name, const QString& text) { item(name).setText(text); }
    void setVisible(const QString& name, bool on) { item(name).setVisible(on); }
    void setChecked(const QString& name, bool on) { item(name).setChecked(on); }
    void setImage(const QString& name, const QImage& img) { item(name).setImage(img); }

    const std::deque<ReportItem>& items() const { return items_; }

private:
    BandType type_;
    double height_;
    bool enabled_ = true;
    bool newPage_ = false;
    BeforePrint hook_;
    std::deque<ReportItem> items_;
};

}  // namespace rh::report

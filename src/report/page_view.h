#pragma once
#include <QWidget>

namespace rh::report {

class Page;

// Paints one laid-out page at a zoom factor (1.0: one report unit per
// screen pixel), on grey with a shadow, inside the preview's scroll area.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void setPage(const Page* page);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    QSize sizeHint() const override;
    static constexpr int kGap = 16;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Page* page_ = nullptr;
    double zoom_ = 1.0;
};

}  // namespace rh::report

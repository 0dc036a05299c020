#pragma once
#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace rh {

// Shows a help book: its contents page or one topic; Back, Forward and
// Contents; Esc closes. It opens above the window that asked for it, also
// when that window stays on top of the others.
class THelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);
    void open(const QUrl& url, QWidget* asker = nullptr);
    QUrl currentUrl() const;
    QString currentText() const;

private:
    QTextBrowser* browser_;
    QUrl home_;
};

}  // namespace rh

#pragma once
#include <QDialog>
#include <QStringList>
#include <QTimer>

namespace rh {

// The entry fields' credits window, "Nota do Autor": a small modal window
// whose text scrolls upwards by itself and starts again from the top once
// it has gone by. A click anywhere on it closes it.
class AuthorNote : public QDialog {
    Q_OBJECT

public:
    explicit AuthorNote(QWidget* parent = nullptr);

    const QStringList& lines() const { return lines_; }
    // Distance in pixels the text has moved up since it last started.
    int scrolled() const { return scrolled_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step();
    int textHeight() const;

    QStringList lines_;
    QTimer timer_;
    int scrolled_ = 0;
};

}  // namespace rh

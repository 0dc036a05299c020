/*
 * The credits dialog scrolls its fixed lines by itself. The constructor fills the lines and starts
 * a timer. Each tick of the timer moves the text one pixel up and asks for a repaint. paintEvent
 * then draws every line from the bottom edge, less the distance scrolled so far. A mouse press
 * anywhere closes the dialog.
 */
#include "ui/author_note.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace rh {

namespace {
// At 40 ms per step the text climbs 25 pixels a second.
constexpr int kStepMs = 40;   // one pixel up per step
}

AuthorNote::AuthorNote(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nota do Autor"));
    setModal(true);
    setFixedSize(300, 160);
    lines_ = {
        QStringLiteral("RH — campos de entrada"),
        QStringLiteral("Versão 1.9"),
        QString(),
        QStringLiteral("Texto, data, hora, inteiro e valor"),
        QStringLiteral("com Enter passando ao campo seguinte."),
        QString(),
        QStringLiteral("Talmero Software"),
        QString(),
        QStringLiteral("Clique para fechar."),
    };
    connect(&timer_, &QTimer::timeout, this, &AuthorNote::step);
    timer_.start(kStepMs);
}

int AuthorNote::textHeight() const
{
    return int(lines_.size()) * QFontMetrics(font()).lineSpacing();
}

void AuthorNote::step()
{
    // The text enters at the bottom edge and leaves at the top; then again.
    ++scrolled_;
    // The last line has left the top only after height() plus the text's height pixels. For
    // example, a 160-pixel window with 9 lines of 15-pixel spacing starts again after 295 steps.
    if (scrolled_ > height() + textHeight())
        scrolled_ = 0;
    update();
}

void AuthorNote::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QFontMetrics fm(font());
    // When scrolled_ is 0, the first line starts right at the bottom edge, just out of view.
    int y = height() - scrolled_;
    for (const QString& line : lines_) {
        p.drawText(QRect(0, y, width(), fm.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += fm.lineSpacing();
    }
}

void AuthorNote::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from reaching the parent. accept() closes the dialog and ends
    // exec().
    event->accept();
    accept();
}

}  // namespace rh

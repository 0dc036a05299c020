/*
 * Keeps the candidate photo beside the label that shows it and turns a double-click into the
 * doubleClicked signal.
 */
#include "recruitment/photo/photo_box.h"

#include <QMouseEvent>
#include <QPixmap>

namespace rh {

PhotoBox::PhotoBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
}

void PhotoBox::setPhoto(const CandidatePhoto& photo)
{
    photo_ = photo;
    if (photo_.isEmpty())
        clear();
    else
        setPixmap(QPixmap::fromImage(photo_.image()));
}

void PhotoBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The label keeps its own handling, and the signal follows it.
    QLabel::mouseDoubleClickEvent(e);
    Q_EMIT doubleClicked();
}

}  // namespace rh

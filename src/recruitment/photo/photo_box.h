#pragma once
#include "recruitment/photo/candidate_photo.h"

#include <QLabel>

namespace rh {

// The photo box of the registration form: shows its picture stretched to
// fill the box (the proportions are not kept on screen). A double-click
// asks for the shrink.
class PhotoBox : public QLabel {
    Q_OBJECT
public:
    explicit PhotoBox(QWidget* parent = nullptr);

    const CandidatePhoto& photo() const { return photo_; }
    void setPhoto(const CandidatePhoto& photo);
    void clearPhoto() { setPhoto(CandidatePhoto()); }

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    CandidatePhoto photo_;
};

}  // namespace rh
using rh::PhotoBox;

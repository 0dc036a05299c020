#pragma once
#include <QDialog>

namespace rh {

// "Sobre o Sistema".
class TT_about : public QDialog {
    Q_OBJECT
public:
    explicit TT_about(QWidget* parent = nullptr);
};

}  // namespace rh

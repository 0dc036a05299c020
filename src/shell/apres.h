#pragma once
#include <QWidget>

namespace rh {

// The splash window shown while the program starts.
class TApres : public QWidget {
    Q_OBJECT
public:
    explicit TApres(QWidget* parent = nullptr);
};

}  // namespace rh

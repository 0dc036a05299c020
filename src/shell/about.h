#pragma once
#include <QDialog>

namespace rh {

// "Sobre o Sistema"; `configText` says which configuration file the
// program read (core/config_lookup.h).
class TT_about : public QDialog {
    Q_OBJECT
public:
    explicit TT_about(QWidget* parent = nullptr, const QString& configText = {});
};

}  // namespace rh

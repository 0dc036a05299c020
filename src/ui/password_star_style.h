#pragma once
#include <QProxyStyle>

namespace rh {

// The program's style: the platform's own, with passwords masked by "*"
// everywhere (the login panel and the password change alike, also while a
// field shows its text in bold).
class PasswordStarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace rh

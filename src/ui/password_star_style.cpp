/*
 * A proxy style that answers only the password-character hint itself and passes every other hint
 * to the style it wraps.
 */
#include "ui/password_star_style.h"

namespace rh {

int PasswordStarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return u'*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace rh

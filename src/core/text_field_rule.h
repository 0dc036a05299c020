#pragma once
#include <QString>

namespace rh {

// The leaving rule of a code or text field of at most `maxLength`
// characters (0: no limit), kept apart from the widget so that values that
// come from elsewhere than the keyboard (rh-cli, stored filters) follow it
// too. `tag` 0: a code of digits; any other tag: any text.
class TextFieldRule {
public:
    // Trimmed and, when not empty and `maxLength` is set, filled with "0" up
    // to `maxLength`: on the left for tag 0 or positive ("1" → "001"), on the
    // right for a negative tag ("123" → "1230000").
    static QString normalized(const QString& text, int maxLength, int tag);
    // Whether the field takes the text as typed (blanks around it aside):
    // digits only in a code field (tag 0), at most `maxLength` characters.
    static bool takes(const QString& text, int maxLength, int tag);
};

}  // namespace rh

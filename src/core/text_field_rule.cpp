/*
 * normalized trims text and pads it with zeros up to the field's limit; takes checks its length
 * and, for tag 0, that it holds only ASCII digits.
 */
#include "core/text_field_rule.h"

#include <algorithm>

namespace rh {

QString TextFieldRule::normalized(const QString& text, int maxLength, int tag)
{
    QString t = text.trimmed();
    // Text at or past the limit comes back trimmed but not cut.
    if (t.isEmpty() || maxLength <= 0 || t.size() >= maxLength)
        return t;
    const QString zeros(maxLength - t.size(), u'0');
    return tag >= 0 ? zeros + t : t + zeros;
}

bool TextFieldRule::takes(const QString& text, int maxLength, int tag)
{
    const QString t = text.trimmed();
    if (maxLength > 0 && t.size() > maxLength)
        return false;
    if (tag == 0)
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    return true;
}

}  // namespace rh

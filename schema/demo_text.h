#pragma once
#include <QString>
#include <QtGlobal>

namespace rh::demo {

// A UTF-16 literal of the demo's word lists as a QString.
QString u16(const char16_t* text);
// An amount in cents as the text bound to a NUMBER column ("1412.00").
QString money(qint64 cents);

}  // namespace rh::demo

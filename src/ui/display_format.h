#pragma once
#include <QString>

namespace rh {

// Formats a number with a display format in the notation of the money
// fields' `DisplayFormat`:
// - up to three sections separated by ";": positive (and zero), negative,
//   zero. With one section a negative number gets a "-" in front; a
//   negative or zero section that is missing or empty uses the first;
// - "0" a digit always shown, "#" a digit shown when significant, "." the
//   decimal point, "," anywhere in the integer part: thousands separated;
// - text between quotes (" or ') and any other character are shown as they
//   stand, before or after the digits.
// The separators are always "," and "."; rounding is half away from zero.
// An empty format gives the plain number ("1234.5").
QString formatDisplay(double value, const QString& format);

}  // namespace rh

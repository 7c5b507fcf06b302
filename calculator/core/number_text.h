// From the text of a box to a number, and back. Nothing here looks at the locale: the decimal
// separator for display is passed in.
#pragma once

#include <string>
#include <string_view>

namespace calculator {

// Stands for a value beyond the range of a double.
inline constexpr std::string_view overflowText = "Überlauf";

// The number at the start of the text, after any blanks: digits with at most one full stop. Gives
// 0 if there is none or it is too small for a double, and infinity if it is too large.
double ParseDecimal(std::string_view text);

// The nearest decimal of at most 15 significant digits, without trailing zeros. From 10^15 up and
// below 10^-15 it has an exponent, and four digits at most so that the exponent stays in view.
std::string FormatNumber(double value, std::string_view separator);

// Like `FormatNumber`, for the value rounded down to four decimals.
std::string FormatResult(double value, std::string_view separator);

}  // namespace calculator

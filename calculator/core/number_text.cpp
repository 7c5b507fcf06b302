/*
 * Reads doubles from box text and writes them for display. Reading skips blanks, cuts the text at
 * the first character that is neither digit nor full stop, and leaves the rest to from_chars.
 * Writing splits the value into fifteen digits and an exponent, from which FormatMagnitude chooses
 * the plain or the exponent form and Punctuate sets the separator.
 */
#include "calculator/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace calculator {
namespace {

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
constexpr int significantDigits = 15;
constexpr int digitsBeforeExponent = 4;
constexpr int smallestPlainExponent = -15;
constexpr int largestPlainExponent = 14;

std::string_view WithoutLeadingBlanks(std::string_view text) {
    constexpr std::string_view noBreakSpace = "\u00A0";  // common in text copied from the web
    // Loops because ordinary blanks and no-break spaces can alternate.
    while (true) {
        // For text of blanks alone the search gives npos, which min turns into the full length.
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
        if (!text.starts_with(noBreakSpace)) {
            return text;
        }
        text.remove_prefix(noBreakSpace.size());
    }
}

// 305.9 is the digits "305900000000000" with the exponent 2.
struct Scientific {
    std::string digits;
    int exponent;
};

Scientific ToScientific(double magnitude) {
    // to_chars writes no terminator, so the zero fill ends the string. At most 21 characters are
    // written.
    std::array<char, 32> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                  std::chars_format::scientific, significantDigits - 1);
    std::string text = buffer.data();  // "3.05900000000000e+02"
    // Without the point the digits fill places 0 to 14, the "e" is at 15, and the signed exponent
    // starts at 16.
    text.erase(1, 1);
    return {text.substr(0, significantDigits), std::stoi(text.substr(significantDigits + 1))};
}

// Puts the separator after the first `wholeCount` digits, unless only zeros follow them.
std::string Punctuate(const std::string& digits, std::size_t wholeCount,
                      std::string_view separator) {
    std::string whole = digits.substr(0, wholeCount);
    std::string fraction = digits.substr(wholeCount);
    // If only zeros follow, npos + 1 wraps to 0 and the whole fraction goes.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole.append(separator).append(fraction);
}

std::string FormatMagnitude(double magnitude, std::string_view separator) {
    const auto [digits, exponent] = ToScientific(magnitude);
    if (exponent < smallestPlainExponent || exponent > largestPlainExponent) {
        // The digits are cut, not rounded: 1.23456e20 gives "1.234E+20". A negative exponent
        // brings its own sign.
        return Punctuate(digits.substr(0, digitsBeforeExponent), 1, separator) +
               (exponent > 0 ? "E+" : "E") + std::to_string(exponent);
    }
    const auto shift = static_cast<std::size_t>(std::abs(exponent));
    if (exponent < 0) {
        // 0.05 has the exponent -2: two zeros go in front, and "005" becomes "0.05".
        return Punctuate(std::string(shift, '0') + digits, 1, separator);
    }
    return Punctuate(digits, 1 + shift, separator);
}

}  // namespace

double ParseDecimal(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    // from_chars stops at a second full stop by itself, but would read a sign, "inf" and "nan".
    text = text.substr(0, text.find_first_not_of("0123456789."));

    double value = 0;
    // On an error from_chars leaves `value` alone, so text without a number gives 0.
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // The same error stands for too large and too small. A digit other than 0 before any full stop
    // means too large.
    const bool atLeastOne = text.find_first_of("123456789") < text.find('.');
    if (error == std::errc::result_out_of_range && atLeastOne) {
        return std::numeric_limits<double>::infinity();
    }
    return value;
}

std::string FormatNumber(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return std::string(overflowText);
    }
    return std::string(value < 0 ? "-" : "").append(FormatMagnitude(std::abs(value), separator));
}

std::string FormatResult(double value, std::string_view separator) {
    // 3.14159 becomes 31415.9, then 31415, and shows as 3.1415. For 1e305 the product is infinite,
    // so the value goes on uncut.
    const double scaled = value * 10000;
    // A value too large to be scaled has no decimals to lose.
    return FormatNumber(std::isfinite(scaled) ? std::floor(scaled) / 10000 : value, separator);
}

}  // namespace calculator

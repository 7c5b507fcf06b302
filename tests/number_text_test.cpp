/*
 * Checks tables of text against numbers and back. ParseDecimal takes only a dot as separator,
 * while FormatResult and FormatNumber write the one they are given. Too large a number parses to
 * infinity, for which FormatResult gives a word instead of digits.
 */
#include "calculator/core/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace calculator {
namespace {

using Limits = std::numeric_limits<double>;

TEST(NumberText, ParsesTheLeadingNumber) {
    // Longer than the 308 decimal places a double can reach, to show that value counts and not
    // length: 400 leading zeros are harmless, while 400 after a 1 overflow.
    const std::string zeros(400, '0');
    const std::vector<std::pair<std::string, double>> cases{
        {"", 0},
        {".", 0},
        {"12.", 12},
        {".5", 0.5},
        {"007.85", 7.85},
        {"1.2.3", 1.2},
        {"..5", 0},
        {"1,5", 1},
        {" \t 4 2", 4},
        {" \u00A0 12", 12},
        {"  ", 0},
        {"-5", 0},
        {"+5", 0},
        {"inf", 0},
        {"0x1A", 0},
        {"1e5", 1},
        {zeros + "1." + zeros + "1", 1},
        {"1" + zeros.substr(0, 308), 1e308},
        {"2" + zeros.substr(0, 308), Limits::infinity()},
        {"01" + zeros + ".5", Limits::infinity()},
        {"0." + zeros + "1", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDecimal(text), value) << text;
    }
}

TEST(NumberText, CutsAResultAfterFourDecimals) {
    // The cut goes down, not towards zero: -1.23456 gives -1,2346. At most fifteen digits are
    // written, so 1234567890123.4567 ends in ,46.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},
        {-0.0, "0"},
        {0.00005, "0"},
        {0.0001, "0,0001"},
        {1200, "1200"},
        {3.14159, "3,1415"},
        {2.23606, "2,236"},
        {0.29999999999999993, "0,2999"},
        {-1.23456, "-1,2346"},
        {1234567890123.4567, "1234567890123,46"},
        {1.5e20, "1,5E+20"},
        {Limits::max(), "1,797E+308"},
        {Limits::infinity(), "Überlauf"},
        {Limits::quiet_NaN(), "Überlauf"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatResult(value, ","), text);
    }
}

TEST(NumberText, WritesFifteenDigitsAndAnExponentOnlyAtTheExtremes) {
    // Plain digits reach from 1e-15 to below 1e15. Outside, the mantissa is cut to three decimals
    // and not rounded: 9.87654 becomes 9.876.
    const std::vector<std::pair<double, std::string>> cases{
        {188.49539999999996, "188.4954"},
        {2.0 / 3, "0.666666666666667"},
        {0.00004, "0.00004"},
        {1e-15, "0.000000000000001"},
        {9.87654e-16, "9.876E-16"},
        {Limits::denorm_min(), "4.94E-324"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatNumber(value, "."), text);
    }
}

}  // namespace
}  // namespace calculator

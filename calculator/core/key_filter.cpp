/*
 * Judges one typed code against the text already in the box and changes it in place: a comma
 * becomes a full stop after "12", but 0 after "1.2".
 */
#include "calculator/core/key_filter.h"

namespace calculator {

void NumericKeyFilter(std::string_view boxText, std::int16_t& keyCode) {
    if ((keyCode >= '0' && keyCode <= '9') || keyCode == '\b') {
        return;
    }
    const bool isSeparator = keyCode == ',' || keyCode == '.';
    if (isSeparator && boxText.find_first_of(",.") == std::string_view::npos) {
        keyCode = '.';
    } else {
        keyCode = 0;
    }
}

}  // namespace calculator

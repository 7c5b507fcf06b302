// The rule for what can be typed into a number box. Pasted text never comes by here.
#pragma once

#include <cstdint>
#include <string_view>

namespace calculator {

// Lets digits and backspace pass. A comma or full stop becomes a full stop, as long as the box
// holds neither. Every other code becomes 0, which drops the key.
void NumericKeyFilter(std::string_view boxText, std::int16_t& keyCode);

}  // namespace calculator

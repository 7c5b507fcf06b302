// The info text: credit, terms of use and sources. It is only stored; nothing shows it.
#pragma once

#include "calculator/core/calculator_state.h"

namespace calculator {

// Replaces the three paragraphs and `infoText`. Lines are parted by a carriage return alone.
void AssembleInfoText(CalculatorState& state);

}  // namespace calculator

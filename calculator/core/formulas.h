// The arithmetic of the eight solids. Reading, checking and showing numbers is the caller's work.
#pragma once

#include "calculator/core/base_shape.h"
#include "calculator/core/calculator_state.h"

namespace calculator {

// Looks only at the inputs that the shape reads.
bool InputsAreFinite(BaseShape shape, const CalculatorState& state);

// Expects finite inputs and, for the ring, `sideA` >= `sideB`. Leaves `lateralArea` alone for the
// ring and the general cuboid, and `spaceDiagonal` for the ring.
void ComputeResults(BaseShape shape, CalculatorState& state);

}  // namespace calculator

// Results are cut after four decimals, so a change in the last bit can change a digit on screen.
// Hence the brackets, the short constants and the choice between pow(a, 2) and a * a are all part
// of the behaviour: do not simplify them.
#include "calculator/core/formulas.h"

#include <cmath>

namespace calculator {
namespace {

using std::pow;

// The short value shows: radius 10 gives an area of about 314.159, where a longer pi would give
// about 314.1592.
constexpr double pi = 3.14159;
constexpr double root3 = 1.732;
constexpr double quarterRoot3 = 0.433;
constexpr double pentagonRoot = 6.8819;      // √(25 + 10√5)
constexpr double twiceGoldenRatio = 3.2361;  // 1 + √5

// `across` is the longest straight distance within the base.
double Diagonal(double across, double height) {
    // Pythagoras: 3 across and 4 high give 5.
    return pow(pow(across, 2) + pow(height, 2), 0.5);
}

// Takes one root over all three squares. Passing the base's own diagonal to Diagonal would round
// once more and could change the last digit.
double CuboidDiagonal(double a, double b, double c) {
    return pow((pow(a, 2) + pow(b, 2)) + pow(c, 2), 0.5);
}

}  // namespace

bool InputsAreFinite(BaseShape shape, const CalculatorState& state) {
    // The hidden box of the second length can still hold a number from an earlier base, and one
    // too large must not block a base that ignores it.
    const bool readsSideB = CaptionsOf(shape).second.has_value();
    return std::isfinite(state.sideA) && (!readsSideB || std::isfinite(state.sideB)) &&
           std::isfinite(state.heightC) && std::isfinite(state.density);
}

// Finite inputs can still overflow here: side 1e200 makes a * a infinite, and height 0 then makes
// the volume NaN. FormatNumber shows both as overflow.
void ComputeResults(BaseShape shape, CalculatorState& state) {
    const double a = state.sideA;
    const double b = state.sideB;
    const double c = state.heightC;

    switch (shape) {
    case BaseShape::Triangle:
        state.baseArea = pow(a, 2) * quarterRoot3;
        state.lateralArea = (3 * a) * c;
        state.surfaceArea = (2 * state.baseArea) + state.lateralArea;
        // No distance within an equilateral triangle is longer than its side.
        state.spaceDiagonal = Diagonal(a, c);
        break;
    case BaseShape::Square:
        state.baseArea = a * a;
        state.lateralArea = (4 * a) * c;
        state.surfaceArea = 2 * (((a * a) + (a * c)) + (a * c));
        state.spaceDiagonal = CuboidDiagonal(a, a, c);
        break;
    case BaseShape::Pentagon:
        state.baseArea = ((a * a) * pentagonRoot) / 4;
        state.lateralArea = (5 * a) * c;
        state.surfaceArea = (2 * state.baseArea) + state.lateralArea;
        // A regular pentagon's diagonal is its side times the golden ratio. Side 2 gives 3.2361.
        state.spaceDiagonal = Diagonal((a / 2) * twiceGoldenRatio, c);
        break;
    case BaseShape::Hexagon:
        // Six equilateral triangles: side 2 gives 4 * 1.732 * 3 / 2 = 10.392.
        state.baseArea = (((a * a) * root3) * 3) / 2;
        state.lateralArea = (6 * a) * c;
        state.surfaceArea = (2 * state.baseArea) + state.lateralArea;
        state.spaceDiagonal = Diagonal(a + a, c);
        break;
    case BaseShape::Rectangle:
        // Only the lateral area sets the rectangle apart from the general cuboid. For 2, 3 and 4
        // it is 2 * (12 + 8) = 40.
        state.lateralArea = 2 * ((b * c) + (a * c));
        [[fallthrough]];
    case BaseShape::GeneralCuboid:
        state.baseArea = a * b;
        state.surfaceArea = 2 * (((a * b) + (b * c)) + (a * c));
        state.spaceDiagonal = CuboidDiagonal(a, b, c);
        break;
    case BaseShape::Circle:
        state.baseArea = (a * a) * pi;
        state.lateralArea = ((2 * a) * pi) * c;
        state.surfaceArea = (2 * state.baseArea) + state.lateralArea;
        state.spaceDiagonal = Diagonal(a + a, c);
        break;
    case BaseShape::Ring:
        // Here a and b are diameters, hence pi / 4. With 4 and 2 the area is pi / 4 * 12, about
        // 9.425.
        state.baseArea = (pi / 4) * (pow(a, 2) - pow(b, 2));
        // Outer wall, inner wall and both end faces.
        state.surfaceArea = (((a * pi) * c) + ((b * pi) * c)) + (2 * state.baseArea);
        break;
    }
    // Has to follow the switch, which sets the base area for every shape.
    state.volume = state.baseArea * c;
    state.mass = state.density * state.volume;
}

}  // namespace calculator

/*
 * Checks ComputeResults in two ways: bit for bit against fixed numbers and expressions spelled out
 * here, and loosely against prisms measured from their corners. The tests reach it through
 * Compute, which gives its six values in the same order as Measure, so the arrays can be compared
 * index by index. Driver::Results has d before m, unlike these.
 */
#include "calculator/core/formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace calculator {
namespace {

using enum BaseShape;
using Results = std::array<double, 6>;  // A, V, M, O, m, d

constexpr double density = 7.85;

Results Compute(BaseShape shape, double a, double b, double c) {
    CalculatorState state{.sideA = a, .sideB = b, .heightC = c, .density = density};
    ComputeResults(shape, state);
    return {state.baseArea,    state.volume, state.lateralArea,
            state.surfaceArea, state.mass,   state.spaceDiagonal};
}

// Arrays compare with ==, so one differing bit fails a case. By hand, the rectangle 3, 2, 10 has A
// = 6, V = 60, M = 2 * (3 + 2) * 10 = 100, O = 2 * 6 + 100 = 112, m = 60 * 7.85 = 471 and d =
// sqrt(113). M is expected to be 0 for the ring and the general cuboid, and so is d for the ring.
TEST(Formulas, GiveTheSameBitsInEveryBuild) {
    struct Case {
        BaseShape shape;
        std::array<double, 3> lengths;
        Results results;
    };
    const std::vector<Case> cases{
        {Triangle, {3, 2, 10}, {3.897, 38.97, 90, 97.794, 305.9145, 10.44030650891055}},
        {Square, {3, 2, 10}, {9, 90, 120, 138, 706.5, 10.862780491200215}},
        {Pentagon,
         {3, 2, 10},
         {15.484275, 154.84275, 150, 180.96855, 1215.5155874999998, 11.11587928247244}},
        {Hexagon,
         {3, 2, 10},
         {23.381999999999998, 233.82, 180, 226.764, 1835.4869999999999, 11.661903789690601}},
        {Rectangle, {3, 2, 10}, {6, 60, 100, 112, 471, 10.63014581273465}},
        {Circle,
         {3, 2, 10},
         {28.27431, 282.7431, 188.49539999999996, 245.04401999999996, 2219.533335,
          11.661903789690601}},
        {Ring, {3, 2, 10}, {3.9269875, 39.269875, 0, 164.933475, 308.26851875, 0}},
        {GeneralCuboid, {3, 2, 10}, {6, 60, 0, 112, 471, 10.63014581273465}},

        // Lengths for which the tempting ways to regroup a formula change the last bit.
        {Triangle,
         {5.2, 0, 3.5},
         {11.70832, 40.97912, 54.60000000000001, 78.01664000000001, 321.686092, 6.268173577685928}},
        {Square,
         {7.1, 0, 7.0},
         {50.41, 352.87, 198.79999999999998, 299.61999999999995, 2770.0295, 12.240098038823055}},
        {Pentagon,
         {1.4, 0, 1.6},
         {3.3721309999999995, 5.3954096, 11.200000000000001, 17.944262000000002, 42.35396536,
          2.773346024732579}},
        {Hexagon,
         {6.8, 0, 8.7},
         {120.13152, 1045.144224, 354.9599999999999, 595.2230399999999, 8204.382158399998,
          16.14465855941215}},
        {Rectangle,
         {1.2, 0.1, 6.6},
         {0.12, 0.7919999999999999, 17.159999999999997, 17.4, 6.217199999999999,
          6.708949247087803}},
        {Circle,
         {6.8, 0, 9.7},
         {145.26712159999997, 1409.0910795199995, 414.4385527999999, 704.9727959999998,
          11061.364974231996, 16.704789732289356}},
        {Ring,
         {7.9, 3.7, 6.1},
         {38.2645662, 233.41385381999996, 0, 298.82804079999994, 1832.2987524869995, 0}},
        {GeneralCuboid,
         {8.9, 8.2, 4.9},
         {72.97999999999999, 357.602, 0, 313.54, 2807.1757, 13.056033088193365}},
    };
    for (const auto& [shape, lengths, results] : cases) {
        const auto [a, b, c] = lengths;
        EXPECT_EQ(Compute(shape, a, b, c), results)
            << "shape " << static_cast<int>(shape) << ", a = " << a;
    }
    // In exact arithmetic this is 2 * 0.01 + 0.4 * 0.7 = 0.3. The last bit shows in the window,
    // since FormatResult cuts this value to 0,2999.
    EXPECT_EQ(Compute(Rectangle, 0.1, 0.1, 0.7)[3], 0.29999999999999993);
    EXPECT_EQ(Compute(Hexagon, 0.9, 0, 1)[0], 2.1043800000000004);
}

TEST(Formulas, KeepPowersAndProductsApart) {
    // The C library's square of this length is one bit off the product.
    const double a = 95.97;
    // Being volatile, the exponent is unknown to the compiler, which could otherwise turn the call
    // into a * a or work it out itself and lose the difference under test.
    const volatile double two = 2;
    EXPECT_EQ(Compute(Triangle, a, 0, 1)[0], std::pow(a, two) * 0.433);
    EXPECT_EQ(Compute(Ring, a, 95, 1)[0], 0.7853975 * (std::pow(a, two) - 95 * 95));
    EXPECT_EQ(Compute(Square, a, 0, 1)[0], a * a);

    // For these diagonals, the C library's pow(x, 0.5) is one bit off sqrt(x).
    const volatile double half = 0.5;
    const double diagonal = std::pow(std::pow(0.01, two) + std::pow(15.71, two), half);
    EXPECT_EQ(Compute(Triangle, 0.01, 0, 15.71)[5], diagonal);
    EXPECT_EQ(Compute(GeneralCuboid, 0.01, 0, 15.71)[5], diagonal);
}

using Corners = std::vector<std::complex<double>>;

// Corners run counterclockwise from (radius, 0), which makes the area in Measure positive.
Corners RegularPolygon(int count, double radius) {
    Corners corners;
    for (int i = 0; i < count; ++i) {
        corners.push_back(std::polar(radius, 2 * std::numbers::pi * i / count));
    }
    return corners;
}

Corners PolygonWithSide(int count, double side) {
    // Solves side = 2 * radius * sin(pi / count). For a hexagon the sine is 0.5, so the radius
    // equals the side.
    return RegularPolygon(count, side / (2 * std::sin(std::numbers::pi / count)));
}

// Measures a prism from the corners of its base, and of the hole in it if there is one.
Results Measure(const Corners& outline, const Corners& hole, double height) {
    double area = 0;
    double perimeter = 0;
    double across = 0;
    // The hole takes away area but adds its own wall to the perimeter. An empty hole has no
    // corners and changes nothing.
    for (const auto& [corners, sign] : {std::pair{outline, 1}, std::pair{hole, -1}}) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto from = corners[i];
            const auto to = corners[(i + 1) % corners.size()];
            // Adds the signed triangle that the edge spans with the origin: for a 3 by 2 rectangle
            // 0 + 3 + 3 + 0 = 6.
            area += sign * (from.real() * to.imag() - to.real() * from.imag()) / 2;
            perimeter += std::abs(to - from);
            // One starting corner is enough because these bases look the same from each of their
            // corners.
            across = std::max(across, std::abs(to - outline[0]));
        }
    }
    const double volume = area * height;
    const double lateral = perimeter * height;
    return {
        area, volume, lateral, 2 * area + lateral, density * volume, std::hypot(across, height)};
}

TEST(Formulas, AgreeWithGeometry) {
    // The even count also puts a corner opposite the first, so the distance across is the full
    // diameter.
    constexpr int round = 10'000;  // corners enough to pass for a circle
    for (const auto& [a, b, c] : {std::array{3.0, 2.0, 10.0}, {1234.5, 0.07, 0.3}}) {
        const Corners rectangle{{0, 0}, {a, 0}, {a, b}, {0, b}};
        Results cuboid = Measure(rectangle, {}, c);
        // The ring takes diameters, hence the halves; the circle below takes a as its radius.
        Results tube = Measure(RegularPolygon(round, a / 2), RegularPolygon(round, b / 2), c);
        cuboid[2] = tube[2] = tube[5] = 0;  // not computed: their M, and the tube's d

        const std::vector<std::pair<BaseShape, Results>> cases{
            {Triangle, Measure(PolygonWithSide(3, a), {}, c)},
            {Square, Measure(PolygonWithSide(4, a), {}, c)},
            {Pentagon, Measure(PolygonWithSide(5, a), {}, c)},
            {Hexagon, Measure(PolygonWithSide(6, a), {}, c)},
            {Rectangle, Measure(rectangle, {}, c)},
            {Circle, Measure(RegularPolygon(round, a), {}, c)},
            {Ring, tube},
            {GeneralCuboid, cuboid},
        };
        for (const auto& [shape, measured] : cases) {
            const Results computed = Compute(shape, a, b, c);
            for (std::size_t i = 0; i < computed.size(); ++i) {
                // The tolerance is relative because the formulas use short constants: 0.433 is
                // smaller than sqrt(3) / 4 by 2.9e-5 of its value. Where 0 is expected the
                // tolerance is 0 too, so the result must be exactly 0.
                EXPECT_NEAR(computed[i], measured[i], 3e-5 * measured[i])
                    << "shape " << static_cast<int>(shape) << ", result " << i << ", a = " << a;
            }
        }
    }
}

}  // namespace
}  // namespace calculator

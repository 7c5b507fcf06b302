// The values that the window's handlers share. It lives as long as the window and is never saved.
#pragma once

#include <string>

namespace calculator {

struct CalculatorState {
    double sideA = 0;          // a: a side, the radius or the outer diameter
    double sideB = 0;          // b: the second side or the inner diameter
    double heightC = 0;        // c: the height or the third side
    double baseArea = 0;       // A
    double volume = 0;         // V
    double surfaceArea = 0;    // O
    double mass = 0;           // m
    double density = 0;        // ρ
    double spaceDiagonal = 0;  // d
    double lateralArea = 0;    // M

    std::string desktopFolder{};  // with a backslash at its end

    std::string infoParagraph1{};
    std::string infoParagraph2{};
    std::string infoParagraph3{};
    std::string infoText{};

    int ringMode = 0;  // 1 while the ring is the chosen base, else 0
};

}  // namespace calculator

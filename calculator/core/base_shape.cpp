/*
 * Gives each base the captions for its inputs. A missing second caption also tells InputsAreFinite
 * to skip `sideB` and the window to hide its box.
 */
#include "calculator/core/base_shape.h"

#include <stdexcept>

namespace calculator {

LengthCaptions CaptionsOf(BaseShape shape) {
    switch (shape) {
    case BaseShape::GeneralCuboid:
        return {"Seite  a", "Seite  b", "Seite  c"};
    case BaseShape::Triangle:
    case BaseShape::Square:
    case BaseShape::Pentagon:
    case BaseShape::Hexagon:
        return {"Seite  a", std::nullopt, "Höhe  h"};
    case BaseShape::Rectangle:
        return {"Seite  a", "Seite  b", "Höhe  h"};
    case BaseShape::Circle:
        return {"Radius  r", std::nullopt, "Höhe  h"};
    case BaseShape::Ring:
        return {"Außen-da", "Innen-di", "Höhe  h"};
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    throw std::logic_error("unknown base shape");
}

}  // namespace calculator

// The eight bases, and which lengths each of them asks for. Their arithmetic is in formulas.h.
#pragma once

#include <optional>
#include <string_view>

namespace calculator {

enum class BaseShape {
    GeneralCuboid,
    Triangle,
    Square,
    Pentagon,
    Hexagon,
    Rectangle,
    Circle,
    Ring,
};

struct LengthCaptions {
    std::string_view first;
    std::optional<std::string_view> second;  // none where one length describes the base
    std::string_view third;
};

LengthCaptions CaptionsOf(BaseShape shape);

}  // namespace calculator

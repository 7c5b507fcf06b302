// The types in which a window and its controls are written down as data. `Window` builds the
// real thing from them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform {

// 1440 to the inch: 15 to a pixel at 96 dpi, and scaled with the desktop from there.
using Twips = double;

// Tab visits the controls from the lowest index to the highest.
using TabIndex = int;

struct Point {
    Twips x;
    Twips y;
};

// Measured from the top-left corner of the container's client area.
struct Place {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

struct Colour {
    int red;
    int green;
    int blue;
};

// A colour that is left out is the system's.
struct Colours {
    std::optional<Colour> back{};
    std::optional<Colour> text{};
};

struct Font {
    std::string_view face;
    double points;
    bool bold = false;
};

enum class Kind { TextBox, MultiLineBox, OptionButton, CommandButton, PictureBox, Frame };

// Flags, to be combined with `|`.
enum Style : unsigned {
    Standard = 0,
    NoBorder = 1 << 0,
    Centred = 1 << 1,
    Right = 1 << 2,
    ReadOnly = 1 << 3,
};

struct ControlLayout {
    Kind kind;
    std::string_view name;  // a member of a control array carries its index: "Text2(0)"
    Place place;
    TabIndex tabIndex;
    Font font;
    Colours colours;
    unsigned style;
    std::string_view content;      // the text, the caption, or the picture's resource path
    std::string_view container{};  // a frame listed earlier; empty for the window itself
};

struct LineLayout {
    std::string_view name;
    Point from;
    Point to;
    int widthInPixels;
    std::optional<Colour> colour{};
};

struct WindowLayout {
    std::string_view caption;
    Twips clientWidth;
    Twips clientHeight;
    Font font;
    Colour backColour;
    std::string_view backgroundPicture;
    std::string_view icon;
    std::span<const ControlLayout> controls;  // in stacking order, front to back
    std::span<const LineLayout> lines;        // drawn in this order, behind all controls
};

}  // namespace platform

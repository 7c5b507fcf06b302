/*
 * Holds one window as constant data: colours and fonts feed a table of controls, which
 * `velmarinLayout` hands on together with the lines. `platform::Window` walks the table once from
 * top to bottom, so Frame1 must stand before the options that name it as their container, and an
 * earlier row ends up in front of a later one. Options in the frame are placed from its corner,
 * not the window's. Tab indices must stay distinct, because the window keeps one widget for each
 * index and a second would replace the first.
 */
#include "resources/layout.h"

#include <array>

namespace resources {
namespace {

using namespace platform;
using enum Kind;

// Qt's grey value for it is (11 * 255 + 16 * 128 + 5 * 128) / 32 = 171, and 128 or more counts as
// light. So the two lines without a colour turn black where the system's text is light.
constexpr Colour pink{255, 128, 128};
constexpr Colour lightGreen{128, 255, 128};
constexpr Colour lightYellow{255, 255, 128};
constexpr Colour paleGreen{192, 255, 192};
// Text1 and Line1(0) share this colour, so a change shows in both.
constexpr Colour green{0, 128, 0};
constexpr Colour darkGrey{64, 64, 64};

// No text colour is given: with a grey value of 191 the ground is light, so a dark system text
// stays and a light one becomes black. An option button also gets a whole light palette with it.
constexpr Colours onGreen{.back = lightGreen};
// Marks Text7 to Text10 alone, the four boxes that Tab visits first.
constexpr Colours onYellow{.back = lightYellow};
// An explicit text colour is applied after the one derived from the ground, so Text18 stays dark
// grey in a dark theme too.
constexpr Colours greyOnGreen{.back = lightGreen, .text = darkGrey};
constexpr Colours greenOnPale{.back = paleGreen, .text = green};

// Points become pixels by way of twips: 8.25 * 20 / 15 = 11. Through `velmarinLayout` this is also
// the font of the whole program. A face that is not installed gives way to Liberation Sans at the
// same pixel size.
constexpr Font regular{.face = "MS Sans Serif", .points = 8.25};
constexpr Font bold{.face = "MS Sans Serif", .points = 8.25, .bold = true};
// 9.75 * 20 / 15 = 13 pixels, in boxes that are 375 / 15 = 25 high.
constexpr Font number{.face = "MS Sans Serif", .points = 9.75};
constexpr Font large{.face = "MS Sans Serif", .points = 18};
// 6 * 20 / 15 = 8 pixels, since Text18 has only 33 for all its lines.
constexpr Font tiny{.face = "Terminal", .points = 6, .bold = true};

// The line breaks are part of the text because Text18 does not wrap. It shows no scroll bars
// either, so what runs past its 121 by 33 pixels is out of view.
constexpr std::string_view credit = "Max Mustermann     \r\nexample.org  m@example.org\r\n";

// Texts such as "t3(5) M" and "Text7" are placeholders, replaced before the window is shown.
// Text1, Text5 and the two pictures lie below the window's bottom edge; only Tab reaches them.
// clang-format off
constexpr auto controls = std::to_array<ControlLayout>({
  // kind           name         left   top width height  tab font     colours      style                        content, container
    {MultiLineBox,  "Text18",   { 120, 3480, 1815,  495}, 38, tiny,    greyOnGreen, NoBorder,                    credit},
    {TextBox,       "Text3(5)", {4080, 1640, 1695,  375}, 37, bold,    onGreen,     NoBorder | Right,            "t3(5) M"},
    {TextBox,       "Text17",   {5880, 1560, 1215,  375}, 36, number,  {},          Standard,                    "Text17"},
    {TextBox,       "Text16",   { 240,  240, 1335,  240}, 35, bold,    onGreen,     NoBorder,                    "regelmäßige"},
    {OptionButton,  "Option2",  { 240, 2640, 1455,  255}, 34, regular, onGreen,     Standard,                    "Quader allg."},
    {TextBox,       "Text3(4)", {4080, 2600, 1695,  375}, 33, bold,    onGreen,     NoBorder | Right,            "t3(4)  d"},
    {TextBox,       "Text15",   {5880, 2520, 1215,  375}, 32, number,  {},          Standard,                    "Text15"},
    {TextBox,       "Text1",    {1920, 4320,  375,  435}, 31, large,   greenOnPale, NoBorder | Centred,          "="},
    {TextBox,       "Text10",   {2640, 3000,  975,  375},  3, number,  onYellow,    Standard,                    "Text10"},
    {TextBox,       "Text9",    {2640, 1560,  975,  375},  2, number,  onYellow,    Standard,                    "Text9"},
    {TextBox,       "Text8",    {2640, 1080,  975,  375},  1, number,  onYellow,    Standard,                    "Text8"},
    {TextBox,       "Text7",    {2640,  600,  975,  375},  0, number,  onYellow,    Standard,                    "Text7"},
    {TextBox,       "Text5",    { 240, 4320, 1335,  375}, 30, regular, {},          Standard,                    "Text5"},
    {TextBox,       "Text2(3)", {5880, 3000, 1215,  375}, 29, number,  {},          Standard,                    "Text2(3)"},
    {TextBox,       "Text2(2)", {5880, 2040, 1215,  375}, 28, number,  {},          Standard,                    "Text2(2)"},
    {TextBox,       "Text2(1)", {5880, 1080, 1215,  375}, 27, number,  {},          Standard,                    "Text2(1)"},
    {TextBox,       "Text3(3)", {4320,  680, 1455,  375}, 26, bold,    onGreen,     NoBorder | Right,            "t3(3)  F"},
    {TextBox,       "Text3(2)", {4320, 3080, 1455,  375}, 25, bold,    onGreen,     NoBorder | Right,            "t3(2)  m"},
    {TextBox,       "Text3(1)", {4320, 2120, 1455,  375}, 24, bold,    onGreen,     NoBorder | Right,            "t3(1)  O"},
    {TextBox,       "Text3(0)", {4320, 1160, 1455,  375}, 23, bold,    onGreen,     NoBorder | Right,            "t3(0)  V"},
    {TextBox,       "Text2(0)", {5880,  600, 1215,  375}, 22, number,  {},          Standard,                    "Text2(0)"},
    {Frame,         "Frame1",   { 120,  480, 1455, 2055}, 14, bold,    onGreen,     Standard,                    "Grundfläche"},
    {OptionButton,  "Option9",  { 120, 1680, 1215,  255}, 21, regular, onGreen,     Standard,                    "ringförmig", "Frame1"},
    {OptionButton,  "Option8",  { 120, 1440, 1215,  255}, 20, regular, onGreen,     Standard,                    "kreisförmig", "Frame1"},
    {OptionButton,  "Option7",  { 120, 1200, 1095,  255}, 19, regular, onGreen,     Standard,                    "rechteckig", "Frame1"},
    {OptionButton,  "Option6",  { 120,  720,  975,  255}, 18, regular, onGreen,     Standard,                    "fünfeckig", "Frame1"},
    {OptionButton,  "Option4",  { 120,  480, 1215,  255}, 16, regular, onGreen,     Standard,                    "quadratisch", "Frame1"},
    {OptionButton,  "Option3",  { 120,  240,  975,  255}, 15, regular, onGreen,     Standard,                    "dreiseitig", "Frame1"},
    {OptionButton,  "Option5",  { 120,  960, 1215,  255}, 17, regular, onGreen,     Standard,                    "sechseckig", "Frame1"},
    {PictureBox,    "Picture2", {1560, 7680, 2175, 1215}, 13, regular, {},          Standard,                    ":/pictures/logo.png"},
    {PictureBox,    "Picture1", {2640, 4320, 1215,  495}, 12, regular, {},          NoBorder,                    ":/pictures/flag.png"},
    {TextBox,       "Text14",   {1680, 1640,  855,  375}, 11, bold,    onGreen,     NoBorder | Right | ReadOnly, "t14 c h "},
    {TextBox,       "Text13",   {1320, 3080, 1215,  375}, 10, bold,    onGreen,     NoBorder | Right | ReadOnly, "t13 roh"},
    {TextBox,       "Text12",   {1680, 1160,  855,  375},  9, bold,    onGreen,     NoBorder | Right,            "t12 b"},
    {TextBox,       "Text11",   {1680,  680,  860,  375},  8, bold,    onGreen,     NoBorder | Right | ReadOnly, "t11  a"},
    {CommandButton, "Command2", {1920, 3480, 1695,  495},  7, regular, {},          Standard,                    "Angaben &Löschen"},
    {CommandButton, "Command1", {4320, 3480, 2775,  495},  4, regular, {},          Standard,                    "&Berechen"},
    {TextBox,       "Text6",    {4320,  240, 2775,  285},  6, regular, onGreen,     Centred | ReadOnly,          "Ergebnisse"},
    {TextBox,       "Text4",    {1800,  240, 1815,  285},  5, regular, onGreen,     Centred | ReadOnly,          "Angaben"},
});
// clang-format on

constexpr auto lines = std::to_array<LineLayout>({
    {"Line1(0)", {3960, 240}, {3960, 3960}, 2, green},
    {"Line1(1)", {0, 0}, {0, 1320}, 1},
    {"Line1(2)", {0, 0}, {0, 1320}, 1},
});

}  // namespace

// The header's `extern` gives this constant external linkage; without that include it would be
// private to this file. Copying the layout copies the spans but not the rows behind them, so both
// arrays need static storage to outlast every window. The client area is 7245 / 15 = 483 by 4110 /
// 15 = 274 pixels, and a control whose top is at 4110 or beyond starts out of sight.
const WindowLayout velmarinLayout{
    .caption = "Tessarin  Version 1.2",
    .clientWidth = 7245,
    .clientHeight = 4110,
    .font = regular,
    .backColour = pink,
    .backgroundPicture = ":/pictures/checkerboard.png",
    .icon = ":/pictures/icon.png",
    .controls = controls,
    .lines = lines,
};

}  // namespace resources

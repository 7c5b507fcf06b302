// The calculator's one window: what happens on each click and key. Its looks are in resources/,
// its arithmetic in core/.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calculator/core/base_shape.h"
#include "calculator/core/calculator_state.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace calculator {

class Velmarin final : public platform::Window {
public:
    Velmarin();

    const CalculatorState& State() const { return state_; }

private:
    using CommandButton = platform::CommandButton;
    using OptionButton = platform::OptionButton;
    using PictureBox = platform::PictureBox;
    using TextBox = platform::TextBox;

    void Load() override;
    void Command1Click();
    void Command2Click();
    void Option2Click();
    void FrameOptionClick(BaseShape shape);
    void Picture2Click();

    // Empty if the shell cannot name the folder.
    static std::string GetSpecialFolder(std::int32_t folder);

    BaseShape SelectedShape() const;
    void FitTo(BaseShape shape);
    void ShowResults();
    void ShowOverflow();
    void ClearInputs();
    void ClearResults();

    CalculatorState state_;

    TextBox Text7{*this, "Text7"};    // the first length
    TextBox Text8{*this, "Text8"};    // the second length
    TextBox Text9{*this, "Text9"};    // the third length
    TextBox Text10{*this, "Text10"};  // the density
    TextBox Text5{*this, "Text5"};    // a spare number box, out of view

    TextBox Text11{*this, "Text11"};  // the caption of the first length
    TextBox Text12{*this, "Text12"};  // ... of the second length
    TextBox Text14{*this, "Text14"};  // ... of the third length
    TextBox Text13{*this, "Text13"};  // ... of the density

    std::array<TextBox, 4> Text2{{
        {*this, "Text2(0)"},  // the base area A
        {*this, "Text2(1)"},  // the volume V
        {*this, "Text2(2)"},  // the surface area O
        {*this, "Text2(3)"},  // the mass m
    }};
    TextBox Text15{*this, "Text15"};  // the space diagonal d
    TextBox Text17{*this, "Text17"};  // the lateral area M

    std::array<TextBox, 6> Text3{{
        {*this, "Text3(0)"},  // the caption of V
        {*this, "Text3(1)"},  // ... of O
        {*this, "Text3(2)"},  // ... of m
        {*this, "Text3(3)"},  // ... of A
        {*this, "Text3(4)"},  // ... of d
        {*this, "Text3(5)"},  // ... of M
    }};

    // The general cuboid stands outside the frame, and so in an option group of its own.
    OptionButton Option2{*this, "Option2"};

    struct FrameOption {
        OptionButton button;
        BaseShape shape;
    };
    std::array<FrameOption, 7> frameOptions_{{
        {{*this, "Option3"}, BaseShape::Triangle},
        {{*this, "Option4"}, BaseShape::Square},
        {{*this, "Option6"}, BaseShape::Pentagon},
        {{*this, "Option5"}, BaseShape::Hexagon},
        {{*this, "Option7"}, BaseShape::Rectangle},
        {{*this, "Option8"}, BaseShape::Circle},
        {{*this, "Option9"}, BaseShape::Ring},
    }};

    CommandButton Command1{*this, "Command1"};  // calculate
    CommandButton Command2{*this, "Command2"};  // clear
    PictureBox Picture2{*this, "Picture2"};     // the logo, out of view
};

}  // namespace calculator

/*
 * Connects the controls to their handlers and carries numbers from the input boxes through the
 * shared state to the result boxes. A calculation reads, checks, computes and shows, in that
 * order. The chosen base is not stored as such: SelectedShape asks the option buttons, while FitTo
 * adapts captions, visible boxes and `ringMode` whenever the choice changes. Option2 and the
 * frame's options form separate groups, so each side's handler has to turn the other off.
 */
#include "calculator/velmarin.h"

#include "calculator/core/formulas.h"
#include "calculator/core/info_text.h"
#include "calculator/core/key_filter.h"
#include "calculator/core/number_text.h"
#include "platform/application.h"
#include "platform/shell.h"
#include "resources/layout.h"

namespace calculator {
namespace {

constexpr std::string_view applicationTitle = "kalvo-tessar";

}  // namespace

Velmarin::Velmarin() : Window(resources::velmarinLayout) {
    // The handlers have to be in place before Load runs, as it relies on the Click of Option2.
    Command1.OnClick([this] { Command1Click(); });
    Command2.OnClick([this] { Command2Click(); });
    Picture2.OnClick([this] { Picture2Click(); });
    Option2.OnClick([this] { Option2Click(); });
    for (FrameOption& option : frameOptions_) {
        option.button.OnClick([this, shape = option.shape] { FrameOptionClick(shape); });
    }
    for (TextBox* box : {&Text7, &Text8, &Text9, &Text10, &Text5}) {
        box->OnKeyPress([box](std::int16_t& keyCode) { NumericKeyFilter(box->Text(), keyCode); });
    }
}

void Velmarin::Load() {
    SetOuterHeight(4545);
    SetOuterWidth(7320);
    Option2.SetValue(true);  // its Click turns the other options off and captions the inputs
    ClearInputs();
    ClearResults();
    // The indices do not match those of Text2: the base area is in Text2[0], but its caption is in
    // Text3[3].
    Text3[3].SetText("Grundfläche  A");
    Text3[0].SetText("Volumen  V");
    Text3[1].SetText("Oberfläche  O");
    Text3[2].SetText("Masse  m");
    Text3[4].SetText("Raumdiagonale  d");
    Text3[5].SetText("Mantel M");
    // If the folder is unknown, this leaves a lone backslash.
    state_.desktopFolder = GetSpecialFolder(platform::CSIDL_DESKTOP) + '\\';
}

void Velmarin::Command1Click() {
    state_.sideA = ParseDecimal(Text7.Text());
    state_.sideB = ParseDecimal(Text8.Text());
    state_.heightC = ParseDecimal(Text9.Text());
    state_.density = ParseDecimal(Text10.Text());

    // ComputeResults does not set every value for every base. Without the reset, a ring would show
    // the space diagonal of the cylinder before it.
    state_.baseArea = 0;
    state_.volume = 0;
    state_.surfaceArea = 0;
    state_.spaceDiagonal = 0;
    state_.lateralArea = 0;

    const BaseShape shape = SelectedShape();
    // Comes before the comparison of diameters, so that an infinite input is reported as overflow.
    // Equal diameters pass and give a base area of 0.
    if (!InputsAreFinite(shape, state_)) {
        ShowOverflow();
    } else if (state_.ringMode == 1 && state_.sideA < state_.sideB) {
        ShowMessage(applicationTitle, "Der Innendurchmesser ist größer, als der Außendurchmesser!");
        ClearResults();
    } else {
        ComputeResults(shape, state_);
        ShowResults();
    }
}

// Empties the boxes only. The chosen base stays, and so do the numbers in the state until the next
// calculation.
void Velmarin::Command2Click() {
    ClearInputs();
    ClearResults();
    Text7.SetFocus();
}

void Velmarin::Option2Click() {
    for (FrameOption& option : frameOptions_) {
        // Turning an option off raises no Click, so the two option handlers do not set each other
        // off.
        option.button.SetValue(false);
    }
    FitTo(BaseShape::GeneralCuboid);
    Text13.SetText("Dichte");
}

void Velmarin::FrameOptionClick(BaseShape shape) {
    Option2.SetValue(false);
    FitTo(shape);
    Text7.SetFocus();
}

void Velmarin::Picture2Click() {
    AssembleInfoText(state_);
}

std::string Velmarin::GetSpecialFolder(std::int32_t folder) {
    platform::ItemIdList* list = nullptr;
    if (platform::SHGetSpecialFolderLocation(nullptr, folder, &list) != 0) {
        return "";
    }
    platform::PathBuffer path{};
    const bool found = platform::SHGetPathFromIDListA(list, path);
    // The shell's list belongs to the caller. It can go at once, as the path is already in the
    // buffer, and it has to go even if no path was found.
    platform::CoTaskMemFree(list);
    return found ? path.data() : "";
}

BaseShape Velmarin::SelectedShape() const {
    for (const FrameOption& option : frameOptions_) {
        if (option.button.Value()) {
            return option.shape;
        }
    }
    // With no option of the frame on, the choice can only be Option2.
    return BaseShape::GeneralCuboid;
}

void Velmarin::FitTo(BaseShape shape) {
    const auto [first, second, third] = CaptionsOf(shape);
    Text11.SetText(first);
    Text14.SetText(third);
    if (second) {
        // Without a second length the old caption stays in the box, which is hidden below.
        Text12.SetText(*second);
    }
    Text12.SetVisible(second.has_value());
    Text8.SetVisible(second.has_value());

    const bool isRing = shape == BaseShape::Ring;
    // Shows both boxes again after a ring, but leaves the old results in them. ShowResults later
    // decides by the values.
    Text15.SetVisible(!isRing);
    Text17.SetVisible(!isRing);
    state_.ringMode = isRing ? 1 : 0;
}

void Velmarin::ShowResults() {
    const std::string separator = platform::DecimalSeparator();
    Text2[0].SetText(FormatResult(state_.baseArea, separator));
    Text2[1].SetText(FormatResult(state_.volume, separator));
    Text2[2].SetText(FormatResult(state_.surfaceArea, separator));
    Text2[3].SetText(FormatResult(state_.mass, separator));

    // Zero marks a value that the base does not have, such as the ring's diagonal, but a height of
    // 0 hides the lateral area too. NaN differs from 0, so it stays in view as overflow.
    Text15.SetVisible(state_.spaceDiagonal != 0);
    if (state_.spaceDiagonal != 0) {
        Text15.SetText(FormatResult(state_.spaceDiagonal, separator));
    }
    Text17.SetVisible(state_.lateralArea != 0);
    if (state_.lateralArea != 0) {
        // A cylinder with radius and height 1 shows M as 6.28318, but V as 3.1415.
        Text17.SetText(FormatNumber(state_.lateralArea, separator));  // M alone is not cut
    }
}

// Serves inputs that are too large. If only a result overflows, FormatNumber puts the same word
// into that box alone.
void Velmarin::ShowOverflow() {
    for (TextBox& box : Text2) {
        box.SetText(overflowText);
    }
    Text15.SetVisible(false);
    Text17.SetVisible(false);
}

void Velmarin::ClearInputs() {
    for (TextBox* box : {&Text7, &Text8, &Text9, &Text10}) {
        // An empty box reads as 0 in the next calculation.
        box->SetText("");
    }
}

// Leaves visibility alone, so a box hidden by ShowResults or ShowOverflow stays hidden until FitTo
// or ShowResults shows it again.
void Velmarin::ClearResults() {
    for (TextBox& box : Text2) {
        box.SetText("");
    }
    Text15.SetText("");
    Text17.SetText("");
}

}  // namespace calculator

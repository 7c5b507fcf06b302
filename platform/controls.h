// Handles on the controls of a window, found by their names in the layout. They offer what an
// event handler needs; the window owns the controls themselves. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Window;

using ClickHandler = std::function<void()>;

// Gets each typed character as its Latin-1 code, or as "?" if it has none, before the box takes
// it. The handler may put another code in its place, or 0 to drop it.
using KeyPressHandler = std::function<void(std::int16_t& keyCode)>;

class TextBox {
public:
    TextBox(const Window& window, std::string_view name);

    std::string Text() const;
    void SetText(std::string_view text);
    void SetVisible(bool visible);
    void SetFocus();
    void OnKeyPress(KeyPressHandler handler);

private:
    class TextWidget& widget_;
};

// The options of one container form a group, in which at most one is on.
class OptionButton {
public:
    OptionButton(const Window& window, std::string_view name);

    bool Value() const;
    void SetValue(bool on);
    // Raised at once when code turns the option on, and whenever the user chooses it.
    void OnClick(ClickHandler handler);

private:
    class OptionWidget& widget_;
};

class CommandButton {
public:
    CommandButton(const Window& window, std::string_view name);

    // Also raised by the access key: Alt and the letter after the "&" in the caption.
    void OnClick(ClickHandler handler);

private:
    class CommandWidget& widget_;
};

class PictureBox {
public:
    PictureBox(const Window& window, std::string_view name);

    void OnClick(ClickHandler handler);

private:
    class PictureWidget& widget_;
};

}  // namespace platform

// A window of fixed size, built from a layout. A subclass adds the behaviour, through the handles
// of controls.h.
#pragma once

#include <memory>
#include <string_view>

#include "platform/layout.h"

class QWidget;

namespace platform {

class Window {
public:
    explicit Window(const WindowLayout& layout);
    virtual ~Window();

    // Raises Load, then shows the window with the focus on the control of lowest `TabIndex`.
    void Show();

    // The Qt widget behind a control. Throws if the layout has no control of that name.
    QWidget& Widget(std::string_view name) const;

protected:
    virtual void Load() = 0;

    // The outer size includes the frame and the caption bar.
    void SetOuterHeight(Twips height);
    void SetOuterWidth(Twips width);

    // A modal box with an OK button. Returns when the user has closed it.
    void ShowMessage(std::string_view caption, std::string_view text);

private:
    std::unique_ptr<QWidget> surface_;
};

}  // namespace platform

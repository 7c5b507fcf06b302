#include <QKeyEvent>
#include <QPushButton>

#include <utility>

#include "platform/controls.h"
#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {

class CommandWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // On its access key Qt takes the focus and clicks only after an animation, by which time
    // later keys have overtaken the click.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut) {
            return QPushButton::event(event);
        }
        click();
        return true;
    }

    // On some desktops, GNOME among them, Qt lets Enter press the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QPushButton::keyPressEvent(event);
        }
    }
};

QWidget* CreateCommandButton(const ControlLayout& control, QWidget* parent) {
    return new CommandWidget(ToQt(control.content), parent);
}

CommandButton::CommandButton(const Window& window, std::string_view name)
    : widget_(dynamic_cast<CommandWidget&>(window.Widget(name))) {}

void CommandButton::OnClick(ClickHandler handler) {
    QObject::connect(&widget_, &QPushButton::clicked, &widget_, std::move(handler));
}

}  // namespace platform

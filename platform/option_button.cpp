#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(const ControlLayout& control, QWidget* parent)
        : QRadioButton(ToQt(control.content), parent) {
        // Qt's own grouping does not let code turn the last option off.
        setAutoExclusive(false);
        connect(this, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                TurnOthersOff();
                onClick();
            }
        });
    }

    ClickHandler onClick = [] {};

protected:
    // Beyond the end of the caption, Qt would take the focus but not choose the option.
    bool hitButton(const QPoint& spot) const override { return rect().contains(spot); }

    // Qt would turn an option off again on a second click.
    void nextCheckState() override {
        if (isChecked()) {
            onClick();
        } else {
            setChecked(true);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            ChooseNeighbour(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            ChooseNeighbour(+1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    QList<QRadioButton*> GroupFromTopToBottom() const {
        auto group = parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        std::ranges::sort(group, {}, &QWidget::y);
        return group;
    }

    void TurnOthersOff() {
        for (QRadioButton* option : GroupFromTopToBottom()) {
            option->setChecked(option == this);
        }
    }

    // The focus moves first, so that the Click handler has the last word on where it ends.
    void ChooseNeighbour(int step) {
        const auto group = GroupFromTopToBottom();
        QRadioButton* neighbour = group[(group.indexOf(this) + step + group.size()) % group.size()];
        neighbour->setFocus();
        neighbour->click();
    }
};

QWidget* CreateOptionButton(const ControlLayout& control, QWidget* parent) {
    return new OptionWidget(control, parent);
}

OptionButton::OptionButton(const Window& window, std::string_view name)
    : widget_(dynamic_cast<OptionWidget&>(window.Widget(name))) {}

bool OptionButton::Value() const {
    return widget_.isChecked();
}

void OptionButton::SetValue(bool on) {
    widget_.setChecked(on);
}

void OptionButton::OnClick(ClickHandler handler) {
    widget_.onClick = std::move(handler);
}

}  // namespace platform

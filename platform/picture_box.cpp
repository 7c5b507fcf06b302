/*
 * Paints a picture control from its resource path and passes left clicks to a single handler,
 * which `PictureBox` stores in the widget it finds by name in a finished window.
 */
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include <string>
#include <utility>

#include "platform/controls.h"
#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {

class PictureWidget : public QFrame {
public:
    PictureWidget(const ControlLayout& control, QWidget* parent)
        : QFrame(parent), picture_(control.content) {
        setFrameStyle((control.style & NoBorder) != 0 ? NoFrame : int{WinPanel} | int{Sunken});
        // A plain `QFrame` takes no focus, and `Window` would then leave the picture out of its
        // tab order.
        setFocusPolicy(Qt::StrongFocus);
    }

    ClickHandler onClick = [] {};

protected:
    // Loading only here spares start-up the pictures that are out of view.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), LoadPicture(picture_));
        // The image is drawn unscaled and may run over the right and lower edge, so the frame
        // comes last.
        drawFrame(&painter);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that was pressed, even when the mouse has left it.
        // Letting go outside cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
            onClick();
        }
    }

private:
    std::string picture_;
};

QWidget* CreatePictureBox(const ControlLayout& control, QWidget* parent) {
    return new PictureWidget(control, parent);
}

PictureBox::PictureBox(const Window& window, std::string_view name)
    : widget_(dynamic_cast<PictureWidget&>(window.Widget(name))) {}

void PictureBox::OnClick(ClickHandler handler) {
    widget_.onClick = std::move(handler);
}

}  // namespace platform

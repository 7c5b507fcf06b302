#include "platform/window.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/widgets.h"

namespace platform {
namespace {

// Outer sizes count with the frame that the layout was designed in, whatever the window manager
// draws. So the client area shows the same controls on every desktop.
constexpr Twips frameEdge = 45;
constexpr Twips frameTop = 330;

// The window itself, and what lies behind its controls: back colour, picture and lines.
class Surface : public QWidget {
public:
    explicit Surface(const WindowLayout& layout)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
          layout_(layout),
          background_(LoadPicture(layout.backgroundPicture)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(ToQt(layout.caption));
        setWindowIcon(QPixmap::fromImage(LoadPicture(layout.icon)));
        setFixedSize(ToPixels(layout.clientWidth), ToPixels(layout.clientHeight));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQt(layout_.backColour));
        painter.drawImage(0, 0, background_);
        for (const LineLayout& line : layout_.lines) {
            const QColor colour = line.colour
                                      ? ToQt(*line.colour)
                                      : ReadableOn(layout_.backColour, palette().text().color());
            painter.setPen(QPen(colour, line.widthInPixels));
            painter.drawLine(ToQt(line.from), ToQt(line.to));
        }
    }

private:
    WindowLayout layout_;
    QImage background_;
};

QWidget* CreateWidget(const ControlLayout& control, QWidget* parent) {
    switch (control.kind) {
    case Kind::TextBox:
        return CreateTextBox(control, parent);
    case Kind::MultiLineBox:
        return CreateMultiLineBox(control, parent);
    case Kind::OptionButton:
        return CreateOptionButton(control, parent);
    case Kind::CommandButton:
        return CreateCommandButton(control, parent);
    case Kind::PictureBox:
        return CreatePictureBox(control, parent);
    case Kind::Frame:
        return new QGroupBox(ToQt(control.content), parent);
    }
    throw std::logic_error("unknown kind of control");
}

void SetFocusOrder(const std::map<TabIndex, QWidget*>& stops) {
    QWidget* previous = nullptr;
    for (const auto& [tabIndex, widget] : stops) {
        if (previous) {
            QWidget::setTabOrder(previous, widget);
        } else {
            widget->setFocus();  // takes effect when the window is shown
        }
        previous = widget;
    }
}

}  // namespace

Window::Window(const WindowLayout& layout) {
    // For the whole program, or new widgets would first load the desktop's font, all for nothing.
    QApplication::setFont(ToQt(layout.font));
    surface_ = std::make_unique<Surface>(layout);

    std::map<TabIndex, QWidget*> stops;
    for (const ControlLayout& control : layout.controls) {
        QWidget* parent = control.container.empty() ? surface_.get() : &Widget(control.container);
        QWidget* widget = CreateWidget(control, parent);
        widget->setObjectName(ToQt(control.name));
        widget->setGeometry(ToQt(control.place));
        widget->setFont(ToQt(control.font));
        ApplyColours(control, *widget);
        widget->lower();  // Qt stacks a new widget in front; the layout lists front to back
        if (widget->focusPolicy() != Qt::NoFocus) {
            stops[control.tabIndex] = widget;
        }
    }
    SetFocusOrder(stops);
}

Window::~Window() = default;

void Window::Show() {
    Load();
    surface_->show();
}

QWidget& Window::Widget(std::string_view name) const {
    auto* widget = surface_->findChild<QWidget*>(ToQt(name));
    if (!widget) {
        throw std::logic_error("the layout has no control " + std::string(name));
    }
    return *widget;
}

void Window::SetOuterHeight(Twips height) {
    surface_->setFixedHeight(ToPixels(height - frameTop - frameEdge));
}

void Window::SetOuterWidth(Twips width) {
    surface_->setFixedWidth(ToPixels(width - 2 * frameEdge));
}

void Window::ShowMessage(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, ToQt(caption), ToQt(text), QMessageBox::Ok,
                    surface_.get());
    box.exec();
}

}  // namespace platform

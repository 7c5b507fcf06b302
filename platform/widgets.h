// What the layer's own files share: the step from layout data to Qt. Not for use outside it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <string_view>

#include "platform/layout.h"

class QWidget;

namespace platform {

// Each stands in the file of its kind of control. The parent owns the widget.
QWidget* CreateTextBox(const ControlLayout& control, QWidget* parent);
QWidget* CreateMultiLineBox(const ControlLayout& control, QWidget* parent);
QWidget* CreateOptionButton(const ControlLayout& control, QWidget* parent);
QWidget* CreateCommandButton(const ControlLayout& control, QWidget* parent);
QWidget* CreatePictureBox(const ControlLayout& control, QWidget* parent);

int ToPixels(Twips twips);
QPoint ToQt(Point point);
QRect ToQt(Place place);
QColor ToQt(Colour colour);
QFont ToQt(Font font);
QString ToQt(std::string_view text);

QImage LoadPicture(std::string_view path);

// The system's text colour, or black where a dark theme would put light on light.
QColor ReadableOn(Colour back, const QColor& systemText);

void ApplyColours(const ControlLayout& control, QWidget& widget);

}  // namespace platform

#include "platform/widgets.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QPalette>
#include <QWidget>

namespace platform {
namespace {

constexpr Twips twipsPerPixel = 15;
constexpr Twips twipsPerPoint = 20;

bool IsLight(const QColor& colour) {
    return qGray(colour.rgb()) >= 128;
}

}  // namespace

int ToPixels(Twips twips) {
    return qRound(twips / twipsPerPixel);
}

QPoint ToQt(Point point) {
    return {ToPixels(point.x), ToPixels(point.y)};
}

QRect ToQt(Place place) {
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
            ToPixels(place.height)};
}

QColor ToQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QFont ToQt(Font font) {
    // The desktop's own fallback for a missing face is slow to find, and too wide for the boxes.
    static const QStringList installed = QFontDatabase::families();
    const QString face = ToQt(font.face);
    QFont result(installed.contains(face) ? face : "Liberation Sans");
    // A size in points would follow the desktop's font resolution, which the boxes do not.
    result.setPixelSize(ToPixels(font.points * twipsPerPoint));
    result.setBold(font.bold);
    return result;
}

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QImage LoadPicture(std::string_view path) {
    QImageReader reader(ToQt(path), "png");
    reader.setAutoDetectImageFormat(false);  // or Qt loads the plug-in of every other format
    return reader.read();
}

QColor ReadableOn(Colour back, const QColor& systemText) {
    return IsLight(ToQt(back)) && IsLight(systemText) ? Qt::black : systemText;
}

void ApplyColours(const ControlLayout& control, QWidget& widget) {
    const bool isBox = control.kind == Kind::TextBox || control.kind == Kind::MultiLineBox;
    const QPalette::ColorRole textRole = isBox ? QPalette::Text : QPalette::WindowText;
    const auto& [back, text] = control.colours;

    QPalette palette = widget.palette();
    if (back) {
        // In a dark theme's colours, an option that is off is a black dot and looks chosen.
        if (control.kind == Kind::OptionButton && IsLight(ToQt(*back))) {
            palette = QPalette(Qt::white);  // Qt derives a light theme from the one colour
        }
        // An option button fills its background from the button role, not the window role.
        palette.setColor(isBox ? QPalette::Base : widget.backgroundRole(), ToQt(*back));
        palette.setColor(textRole, ReadableOn(*back, palette.color(textRole)));
    }
    if (text) {
        palette.setColor(textRole, ToQt(*text));
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);  // or the window's picture shows through
}

}  // namespace platform

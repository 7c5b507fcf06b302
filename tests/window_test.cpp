// The window as it opens: what is where, what it looks like, and the state after Load.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include "tests/driver.h"

namespace {

TEST(Window, OpensEmptyOnTheGeneralCuboid) {
    const Driver app;
    EXPECT_EQ(app.Window().windowTitle().toStdString(), "Tessarin  Version 1.2");
    EXPECT_FALSE(app.Window().windowIcon().isNull());
    EXPECT_EQ(app.ChosenOptions(), Texts{"Quader allg."});
    EXPECT_EQ(app.InputCaptions(), (Texts{"Seite  a", "Seite  b", "Seite  c", "Dichte"}));
    EXPECT_EQ(app.ReadAll({"Text3(3)", "Text3(0)", "Text3(5)", "Text3(1)", "Text3(4)", "Text3(2)"}),
              (Texts{"Grundfläche  A", "Volumen  V", "Mantel M", "Oberfläche  O",
                     "Raumdiagonale  d", "Masse  m"}));
    EXPECT_EQ(app.ReadAll({"Text16", "Text4", "Text6"}),
              (Texts{"regelmäßige", "Angaben", "Ergebnisse"}));
    EXPECT_EQ(app.Control("Frame1").property("title").toString().toStdString(), "Grundfläche");
    // The ampersands make B and L the access keys, which Driver's Calculate and Clear press with
    // Alt.
    EXPECT_EQ(app.Control("Command1").property("text").toString().toStdString(), "&Berechen");
    EXPECT_EQ(app.Control("Command2").property("text").toString().toStdString(),
              "Angaben &Löschen");
    EXPECT_EQ(app.Inputs(), Texts(4, ""));
    EXPECT_EQ(app.Results(), Texts(6, ""));
    EXPECT_EQ(app.Focus(), "Text7");
}

TEST(Window, HasAFixedSizeThatShowsAllButFourControlsWhole) {
    const Driver app;
    EXPECT_EQ(app.Window().minimumSize(), QSize(482, 278));
    EXPECT_EQ(app.Window().maximumSize(), QSize(482, 278));

    Texts outOfView;
    // Only direct children, because geometry() is relative to the parent and so fits the window's
    // rectangle just for them.
    for (const auto* control : app.Window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!app.Window().rect().contains(control->geometry())) {
            // A control that is not wholly inside must be wholly outside, so none is cut by the
            // window's edge.
            EXPECT_FALSE(app.Window().rect().intersects(control->geometry()));
            outOfView.push_back(control->objectName().toStdString());
        }
    }
    EXPECT_THAT(outOfView, testing::UnorderedElementsAre("Text1", "Text5", "Picture1", "Picture2"));
}

// How far down the window the middle of a box's text lies.
int TextY(const QWidget& box) {
    return box.y() + box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().y();
}

TEST(Window, PutsEachCaptionLevelWithTheTextOfItsBox) {
    const Driver app;
    for (const auto& [caption, box] : {std::pair{"Text11", "Text7"},
                                       {"Text12", "Text8"},
                                       {"Text14", "Text9"},
                                       {"Text13", "Text10"},
                                       {"Text3(3)", "Text2(0)"},
                                       {"Text3(0)", "Text2(1)"},
                                       {"Text3(5)", "Text17"},
                                       {"Text3(1)", "Text2(2)"},
                                       {"Text3(4)", "Text15"},
                                       {"Text3(2)", "Text2(3)"}}) {
        EXPECT_NEAR(TextY(app.Control(caption)), TextY(app.Control(box)), 2) << caption;
    }
}

TEST(Window, PaintsBackgroundLinesAndControlsInTheirOrder) {
    const Driver app;
    // The picture includes the child widgets, and its pixels match window coordinates as long as
    // the scale is 1. For a size of 482 by 278 the last pixel is (481, 277); it and its left
    // neighbour must show the two colours of the pattern.
    const QImage picture = app.Window().grab().toImage();
    const QRgb lightGreen = qRgb(128, 255, 128);
    EXPECT_EQ(picture.pixel(481, 277), qRgb(153, 255, 153)) << "checkerboard";
    EXPECT_EQ(picture.pixel(480, 277), qRgb(102, 255, 102)) << "checkerboard";
    EXPECT_EQ(picture.pixel(264, 100), qRgb(0, 128, 0)) << "the rule between the columns";
    EXPECT_EQ(picture.pixel(230, 50), qRgb(255, 255, 128)) << "an input box";
    EXPECT_EQ(picture.pixel(110, 185), lightGreen) << "an option";
    EXPECT_EQ(picture.pixel(128, 250), lightGreen) << "the credit box over the button's edge";
}

// Asks the option's own style where it draws a part, so the tests need no fixed positions.
// initFrom copies the widget's size, font and state, and the result is in the option's
// coordinates.
QRect PartOf(const QRadioButton& option, QStyle::SubElement part) {
    QStyleOptionButton button;
    button.initFrom(&option);
    return option.style()->subElementRect(part, &button);
}

TEST(Window, CutsNoCaption) {
    Driver app;
    for (const auto* option : app.Window().findChildren<QRadioButton*>()) {
        const QRect label = PartOf(*option, QStyle::SE_RadioButtonContents);
        const int room = option->width() - label.left();
        EXPECT_LE(option->fontMetrics().horizontalAdvance(option->text()), room)
            << option->text().toStdString();

        // Going through the options also measures box texts that depend on the choice.
        app.Choose(option->text().toStdString());
        for (auto* box : app.Window().findChildren<QLineEdit*>()) {
            constexpr int margins = 4;
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - margins)
                << box->text().toStdString();
        }
    }
    for (const auto* button : app.Window().findChildren<QPushButton*>()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    const auto& credit = dynamic_cast<QPlainTextEdit&>(app.Control("Text18"));
    // A scroll bar with a maximum of 0 has nothing to scroll, so the credit text fits whole.
    EXPECT_EQ(credit.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(credit.verticalScrollBar()->maximum(), 0);
}

void ExpectADarkDotOnlyOnTheChosenOption(const Driver& app) {
    for (auto* option : app.Window().findChildren<QRadioButton*>()) {
        const QPoint dot = PartOf(*option, QStyle::SE_RadioButtonIndicator).center();
        // The middle of the indicator is where a dot would be; 128 splits the grey values 0 to 255
        // in half.
        const bool isDark = qGray(option->grab().toImage().pixel(dot)) < 128;
        EXPECT_EQ(isDark, option->isChecked()) << option->text().toStdString();
    }
}

TEST(Window, StaysReadableUnderADarkTheme) {
    // This window is already open when the palette changes, and the other is built under the new
    // one. Both must draw their dots dark.
    const Driver openedEarlier;
    // The palette belongs to the whole application, so a copy is kept and put back at the end;
    // otherwise later tests would run under the dark one.
    const QPalette usual = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));  // white text on dark grey
    const Driver app;
    for (const char* name : {"Text11", "Text4", "Text18", "Option2", "Option9"}) {
        // Clear of an option's dot and a box's border, only the text can be dark.
        QWidget& control = app.Control(name);
        const QImage text = control.grab(control.rect().adjusted(20, 3, -3, -3)).toImage();
        int darkPixels = 0;
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x) {
                darkPixels += qGray(text.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        // Both limits are needed. Light text on a light ground would leave hardly any dark pixels
        // and fail the first; the theme's dark ground would make most of them dark and fail the
        // second.
        EXPECT_GT(darkPixels, 10) << name;
        EXPECT_LT(darkPixels, text.width() * text.height() / 2) << name;
    }
    ExpectADarkDotOnlyOnTheChosenOption(app);
    ExpectADarkDotOnlyOnTheChosenOption(openedEarlier);
    QApplication::setPalette(usual);
}

// Writes a list of user folders, points XDG_CONFIG_HOME at it and opens a fresh Driver to see
// which folder is noted. The temporary directory lives until the function returns, so the file is
// there while the Driver starts.
std::string DesktopFolderNotedFor(const std::string& path) {
    const QTemporaryDir settings;
    QFile file(settings.filePath("user-dirs.dirs"));
    EXPECT_TRUE(file.open(QFile::WriteOnly));
    file.write(("XDG_DESKTOP_DIR=\"" + path + "\"\n").c_str());
    file.close();
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    return Driver().State().desktopFolder;
}

TEST(Window, NotesTheDesktopFolderIfItsPathFits) {
    // One slash and 510 letters make 511 characters, or 512 with the backslash that is added. With
    // one letter more the path is left out and just the backslash remains.
    const std::string longest = "/" + std::string(510, 'x');
    EXPECT_EQ(DesktopFolderNotedFor("/jörg/Schreibtisch"), "/jörg/Schreibtisch\\");
    EXPECT_EQ(DesktopFolderNotedFor(longest), longest + "\\");
    EXPECT_EQ(DesktopFolderNotedFor(longest + "x"), "\\");
}

}  // namespace

// Focus order, access keys, and what the boxes make of typed and pasted text.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>

#include "tests/driver.h"

namespace {

// Focus starts in Text7 and the last Tab brings it back there, so the list is one full round. The
// options are visited one by one, and passing over them must not choose any. ASSERT ends the test
// at the first wrong stop, since the later ones would be off as well.
TEST(Keyboard, TabVisitsEveryControlInOrderAndSkipsHiddenOnes) {
    Driver app;
    for (const char* next :
         {"Text8",    "Text9",    "Text10",   "Command1", "Text4",    "Text6",    "Command2",
          "Text11",   "Text12",   "Text13",   "Text14",   "Picture1", "Picture2", "Option3",
          "Option4",  "Option5",  "Option6",  "Option7",  "Option8",  "Option9",  "Text2(0)",
          "Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text2(1)", "Text2(2)", "Text2(3)",
          "Text5",    "Text1",    "Text15",   "Text3(4)", "Option2",  "Text16",   "Text17",
          "Text3(5)", "Text18",   "Text7"}) {
        app.Type("\t");
        ASSERT_EQ(app.Focus(), next);
    }
    EXPECT_EQ(app.ChosenOptions(), Texts{"Quader allg."});
    app.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(app.Focus(), "Text18");

    app.Choose("dreiseitig");
    app.Type("\t");
    EXPECT_EQ(app.Focus(), "Text9");
    app.Type("1\t");
    app.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    app.Type("2");
    EXPECT_EQ(app.Read("Text9"), "12") << "coming back selects nothing";
}

TEST(Keyboard, ChoosesOptionsWithSpaceAndArrows) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* chosen;
        const char* focus;
    };
    Driver app;
    // The rows share one window, so each starts from the choice the row before it left. Up on
    // Option3 reaches the same option as Space on Option9: the arrows go round. Choosing sends the
    // focus to Text7, but Option2 keeps it, even when it is chosen already.
    for (const auto& [from, key, chosen, focus] : {
             Case{"Option9", Qt::Key_Space, "ringförmig", "Text7"},
             Case{"Option4", Qt::Key_Down, "fünfeckig", "Text7"},
             Case{"Option3", Qt::Key_Up, "ringförmig", "Text7"},
             Case{"Option5", Qt::Key_Left, "fünfeckig", "Text7"},
             Case{"Option5", Qt::Key_Right, "rechteckig", "Text7"},
             Case{"Option2", Qt::Key_Space, "Quader allg.", "Option2"},
             Case{"Option2", Qt::Key_Space, "Quader allg.", "Option2"},
         }) {
        app.Control(from).setFocus();
        app.Press(key);
        EXPECT_EQ(app.ChosenOptions(), Texts{chosen});
        EXPECT_EQ(app.Focus(), focus);
    }
}

TEST(Keyboard, AccessKeysAndSpacePressButtonsAtOnceAndMoveNoFocusThemselves) {
    Driver app;
    app.Type("2\t3");
    app.Calculate();
    EXPECT_EQ(app.Read("Text2(0)"), "6");
    EXPECT_EQ(app.Focus(), "Text8");
    app.Clear();
    app.Type("7");
    EXPECT_EQ(app.Inputs(), (Texts{"7", "", "", ""}));

    // From Text7, one Tab leads to Text8 for the 2, three more reach Command1, and the space
    // presses it: 7 * 2 = 14.
    app.Type("\t2\t\t\t ");
    EXPECT_EQ(app.Read("Text2(0)"), "14");
    EXPECT_EQ(app.Focus(), "Command1");
}

TEST(Keyboard, NumberBoxesTakeDigitsBackspaceAndOneSeparator) {
    Driver app;
    for (const char* box : {"Text7", "Text8", "Text9", "Text10"}) {
        app.Click(box);
        // 0 and 9 stay, the first comma is written as a dot, the next two separators are refused,
        // and Backspace takes the 7 again, leaving 09.56. The slash and the colon are the
        // neighbours of the digits in character order, which catches a range that is one too wide.
        app.Type("\b-0/9: e+ä,5.,67\b");
        app.Type("\u0131\u0663\uFF15");  // low byte of "1"; an Arabic 3; a full-width 5
        EXPECT_EQ(app.Read(box), "09.56") << box;
    }
    // Text5 lies outside the window, so it cannot be clicked. Focus by Tab leaves the cursor
    // before its text and selects nothing.
    app.Control("Text5").setFocus(Qt::TabFocusReason);
    app.Type("x1,");
    EXPECT_EQ(app.Read("Text5"), "1.Text5");
}

TEST(Keyboard, ComposedCharactersPassTheFilterToo) {
    Driver app;
    // Kept are the 1, the first comma as a dot, and the 5. Dropped are, among others, a
    // superscript 2, a character whose low byte is that of "2", and a mathematical digit that
    // takes a surrogate pair.
    Driver::Compose("^²1\u0132,\U0001D7D8,5");
    EXPECT_EQ(app.Read("Text7"), "1.5");

    app.Press(Qt::Key_Home, Qt::ShiftModifier);
    Driver::Compose("é");
    app.Type(",");
    EXPECT_EQ(app.Read("Text7"), "1.5") << "a dropped key leaves the selected text alone";

    app.Click("Text2(0)");
    Driver::Compose("é");
    EXPECT_EQ(app.Read("Text2(0)"), "é") << "a box without a filter";
}

TEST(Keyboard, EditingKeysWorkButShortcutsDoNot) {
    Driver app;
    app.Paste("x3,5");
    // Pasting skips the filter, so the x and the comma are in the box. The comma counts as its
    // separator, and the typed dot is refused.
    app.Type(".1");
    app.Press(Qt::Key_Home);
    app.Press(Qt::Key_Delete, {}, "\x7f");
    EXPECT_EQ(app.Read("Text7"), "3,51");

    // Selects the 3, so that a working cut, paste or typed digit would show in the text.
    app.Press(Qt::Key_Right, Qt::ShiftModifier);
    app.Press(Qt::Key_X, Qt::ControlModifier, "\x18");
    app.Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    app.Press(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    app.Press(Qt::Key_1, Qt::ControlModifier, "1");
    app.Press(Qt::Key_5, Qt::AltModifier, "5");
    EXPECT_EQ(app.Read("Text7"), "3,51");
}

TEST(Keyboard, OnlyTheFiveReadOnlyBoxesRefuseText) {
    Driver app;
    Texts refused;
    for (auto* box : app.Window().findChildren<QLineEdit*>()) {
        const QString before = box->text();
        box->setFocus();
        box->selectAll();
        app.Type("7");
        Driver::Compose("8");
        app.Paste("9");
        if (box->text() == before) {
            refused.push_back(box->objectName().toStdString());
        } else {
            EXPECT_EQ(box->text().toStdString(), "789") << box->objectName().toStdString();
        }
    }
    std::ranges::sort(refused);
    EXPECT_EQ(refused, (Texts{"Text11", "Text13", "Text14", "Text4", "Text6"}));
}

TEST(Keyboard, BoxesHaveNoLengthLimit) {
    Driver app;
    // More than the 32,767 characters a QLineEdit takes by default. The 2 typed after the zeros
    // still makes the value 2.
    app.Paste(std::string(40'000, '0'));
    app.Type("2\t3");
    app.Calculate();
    EXPECT_EQ(app.Read("Text2(0)"), "6");
}

}  // namespace

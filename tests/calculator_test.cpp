// Choosing a base, calculating and clearing, in the real window.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/driver.h"

namespace {

// Far beyond the range of a double, which ends near 1.8E+308.
const std::string tooLarge(400, '9');

// One set of inputs serves all the bases, so each case also shows that choosing a base keeps the
// numbers. Results are cut after four decimals, not rounded: the ring's area, 3.92698..., is
// expected as 3,9269.
TEST(Calculator, EachBaseAsksForItsLengthsAndShowsItsResults) {
    struct Case {
        const char* option;
        Texts captions;
        Texts results;
    };
    const Texts oneSide{"Seite  a", hidden, "Höhe  h", "Dichte"};
    Driver app;
    app.Type("3\t2\t10\t7,85");
    for (const auto& [option, captions, results] : {
             Case{"dreiseitig", oneSide, {"3,897", "38,97", "90", "97,794", "10,4403", "305,9144"}},
             Case{"quadratisch", oneSide, {"9", "90", "120", "138", "10,8627", "706,5"}},
             Case{"fünfeckig",
                  oneSide,
                  {"15,4842", "154,8427", "150", "180,9685", "11,1158", "1215,5155"}},
             Case{"sechseckig",
                  oneSide,
                  {"23,3819", "233,82", "180", "226,764", "11,6619", "1835,487"}},
             Case{"rechteckig",
                  {"Seite  a", "Seite  b", "Höhe  h", "Dichte"},
                  {"6", "60", "100", "112", "10,6301", "471"}},
             Case{"kreisförmig",
                  {"Radius  r", hidden, "Höhe  h", "Dichte"},
                  {"28,2743", "282,7431", "188,4954", "245,044", "11,6619", "2219,5333"}},
             Case{"ringförmig",
                  {"Außen-da", "Innen-di", "Höhe  h", "Dichte"},
                  {"3,9269", "39,2698", hidden, "164,9334", hidden, "308,2685"}},
             Case{"Quader allg.",
                  {"Seite  a", "Seite  b", "Seite  c", "Dichte"},
                  {"6", "60", hidden, "112", "10,6301", "471"}},
         }) {
        SCOPED_TRACE(option);
        app.Choose(option);
        EXPECT_EQ(app.ChosenOptions(), Texts{option});
        EXPECT_EQ(app.InputCaptions(), captions);
        // The 2 outlasts the bases that hide its box, and the rectangle, which comes after four of
        // them, needs it again.
        EXPECT_EQ(app.Read("Text8"), captions[1] == hidden ? hidden : "2");
        // Only this option keeps the focus; the others pass it on to the first length.
        EXPECT_EQ(app.Focus(), option == std::string("Quader allg.") ? "Option2" : "Text7");
        app.Click("Command1");
        EXPECT_EQ(app.Results(), results);
    }
}

// M is 2 * 3.14159 = 6.28318 with all five decimals, while O, twice that, is cut from 12.56636 to
// 12.5663. Tab skips the hidden Text8, so the three ones are radius, height and density.
TEST(Calculator, UsesTheRegionalSeparatorAndLeavesOnlyMUncut) {
    Driver app(QLocale::English);
    app.Choose("kreisförmig");
    app.Type("1\t1\t1");
    app.Calculate();
    EXPECT_EQ(app.Results(), (Texts{"3.1415", "3.1415", "6.28318", "12.5663", "2.236", "3.1415"}));
}

// The first calculation gives M = 2 * (2 + 3) * 6 = 60 and d = 7, the root of 4 + 9 + 36. Both
// boxes vanish once the lengths are gone.
TEST(Calculator, HidesDAndMExactlyWhenTheyAreZeroAndKeepsTheirTexts) {
    Driver app;
    app.Choose("rechteckig");
    app.Type("2\t3\t6");
    app.Calculate();
    app.Type("\b");
    app.Click("Text8");
    app.Type("\b");
    app.Click("Text7");
    app.Type("\b");
    app.Calculate();
    EXPECT_EQ(app.Results(), (Texts{"0", "0", hidden, "0", hidden, "0"}));

    app.Choose("Quader allg.");
    // The 60 and the 7 are left from the first calculation: a zero hides the box without writing
    // to it.
    EXPECT_EQ(app.Results(), (Texts{"0", "0", "60", "0", "7", "0"}));
    app.Choose("ringförmig");
    EXPECT_EQ(app.Results(), (Texts{"0", "0", hidden, "0", hidden, "0"}));

    app.Choose("rechteckig");
    app.Calculate();
    // The uncut value decides: d is 0.00005, so its box shows although the text is cut to 0. M is
    // multiplied by the empty height, a true zero, and stays hidden.
    app.Type("0,00005");
    app.Calculate();
    EXPECT_EQ(app.Results(), (Texts{"0", "0", hidden, "0", "0", "0"}));
    EXPECT_EQ(app.messages, Texts{});
}

TEST(Calculator, RefusesOnlyARingThatIsWiderInsideThanOutside) {
    Driver app;
    app.Choose("ringförmig");
    app.Type("4\t4\t1");
    app.Calculate();
    EXPECT_EQ(app.Results(), (Texts{"0", "0", hidden, "25,1327", hidden, "0"}));
    EXPECT_EQ(app.messages, Texts{});

    // The message is modal, so none of this may reach the window: the inputs below are unchanged
    // and M and d are still hidden, as for a ring.
    app.whileMessageIsOpen = [&app] {
        app.Type("5");
        app.Clear();
        app.Choose("quadratisch");
    };
    app.Click("Text8");
    // Lands behind the 4, which makes the inner diameter 40 against an outer one of 4.
    app.Type("0");
    app.Calculate();
    EXPECT_EQ(app.messages,
              Texts{"kalvo-tessar: Der Innendurchmesser ist größer, als der Außendurchmesser!"});
    EXPECT_EQ(app.Results(), (Texts{"", "", hidden, "", hidden, ""}));
    EXPECT_EQ(app.Inputs(), (Texts{"4", "40", "1", ""}));
    EXPECT_EQ(app.Focus(), "Text8");
}

TEST(Calculator, ComputesNothingFromANumberTooLargeUnlessItsBoxIsHidden) {
    const Texts overflow{"Überlauf", "Überlauf", hidden, "Überlauf", hidden, "Überlauf"};
    Driver app;
    app.Choose("rechteckig");
    // Text8 comes last on purpose. No later clearing empties it, so the square below is calculated
    // while the huge number still sits in its hidden box.
    for (const char* box : {"Text7", "Text9", "Text10", "Text8"}) {
        app.Clear();
        app.Click(box);
        app.Paste(tooLarge);
        app.Calculate();
        EXPECT_EQ(app.Results(), overflow) << box;
        EXPECT_EQ(app.Read(box), tooLarge);
    }
    app.Choose("quadratisch");
    app.Type("2\t1");
    app.Calculate();
    EXPECT_EQ(app.Results(), (Texts{"4", "4", "8", "16", "3", "0"}));
}

TEST(Calculator, MarksOnlyTheResultsThatOverflow) {
    Driver app;
    app.Choose("quadratisch");
    app.Paste("1" + std::string(200, '0'));
    app.Type("\t1");
    app.Calculate();
    // The side is 1E+200 and its square leaves the range, but M = 4 * 1E+200 * 1 does not. The
    // mass overflows with the volume, even though the density is empty.
    EXPECT_EQ(app.Results(),
              (Texts{"Überlauf", "Überlauf", "4E+200", "Überlauf", "Überlauf", "Überlauf"}));
}

TEST(Calculator, ShowsALongResultFromItsFirstDigitAndAnExponentWhole) {
    Driver app;
    app.Type("123456,789\t98765,4321\t");
    app.Paste(std::string(100, '8'));
    app.Calculate();
    auto& area = dynamic_cast<QLineEdit&>(app.Control("Text2(0)"));
    // Arriving by Tab is the case in which Qt would select the text and scroll to its end. It
    // settles the scrolling while painting, hence the repaint.
    area.setFocus(Qt::TabFocusReason);
    area.repaint();
    EXPECT_EQ(app.Read("Text2(0)"), "12193263111,2635");
    EXPECT_EQ(area.cursorPositionAt({2, 10}), 0);

    auto& volume = dynamic_cast<QLineEdit&>(app.Control("Text2(1)"));
    EXPECT_EQ(app.Read("Text2(1)"), "1,083E+110");
    // Near the right edge the position is the end of the text, so the last digit of the exponent
    // is in view.
    EXPECT_EQ(volume.cursorPositionAt({volume.width() - 4, 10}), volume.text().size());
}

TEST(Calculator, ClearingEmptiesHiddenBoxesTooAndKeepsTheBase) {
    Driver app;
    app.Choose("rechteckig");
    app.Type("3\t2\t1\t1");
    app.Calculate();
    app.Choose("ringförmig");
    app.Click("Command2");
    EXPECT_EQ(app.Inputs(), Texts(4, ""));
    EXPECT_EQ(app.Results(), (Texts{"", "", hidden, "", hidden, ""}));
    EXPECT_EQ(app.ChosenOptions(), Texts{"ringförmig"});
    EXPECT_EQ(app.State().ringMode, 1);
    EXPECT_EQ(app.Focus(), "Text7");

    // Brings M and d back into view, to show that they were emptied while hidden.
    app.Choose("rechteckig");
    EXPECT_EQ(app.Results(), Texts(6, ""));
}

TEST(Calculator, TheLogoAssemblesTheInfoText) {
    Driver app;
    EXPECT_EQ(app.State().infoText, "");
    // The logo ends at (7680 + 1215) / 15 = 593 pixels, far below the usual height of 274.
    app.Window().setFixedHeight(600);  // no user can do this, or reach the logo at all
    app.Click("Picture2");
    // A second click must build the same text again, not append to the first.
    app.Click("Picture2");

    const auto& state = app.State();
    EXPECT_EQ(state.infoText, state.infoParagraph1 + "\r\r" + state.infoParagraph2 + "\r\r" +
                                  state.infoParagraph3 + "\r");
    std::string outline;
    for (const QString& line : QString::fromStdString(state.infoText).split('\r')) {
        outline += line.isEmpty() ? '-' : 'x';
        EXPECT_LE(line.size(), 93);
        EXPECT_FALSE(line.contains('\n'));
    }
    // An x is a line with text and a dash an empty one. The last dash is what `split` yields after
    // the final `\r`.
    EXPECT_EQ(outline, "xxxx-xx-xxxx-xx-");
}

}  // namespace

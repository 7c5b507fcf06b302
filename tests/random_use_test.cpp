// A long run of senseless clicks, keys and pastes, the same every time. Mainly for the sanitizers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>

#include <random>

#include "tests/driver.h"

namespace {

// Picks one action at a time with a generator of fixed seed and passes it to the Driver it refers
// to, which must outlive it. Entries that stand more than once in its tables come up more often,
// such as the left button in three of five clicks.
class Monkey {
public:
    explicit Monkey(Driver& app) : app_(app) {
        // Leaves out unnamed widgets and those that Qt creates inside others under names such as
        // qt_scrollarea_viewport.
        const QRegularExpression layoutName("^[A-Z]");
        for (const auto* control : app.Window().findChildren<QWidget*>(layoutName)) {
            controls_.push_back(control->objectName().toStdString());
        }
    }

    void Act() {
        switch (random_() % 10) {
        case 0:
        case 1:
        case 2:
            app_.Click(Pick(controls_), Pick(buttons_));
            break;
        case 3:
        case 4:
            app_.Type(QChar(Pick(characters_)));
            break;
        case 5:
            app_.Press(Pick(keys_), Pick(modifiers_));
            break;
        case 6:
            app_.Paste(Pick(pastes_));
            break;
        case 7:
            // Makes the paste meet a clipboard that holds data but no text. The clipboard takes
            // ownership of the object.
            QApplication::clipboard()->setMimeData(new QMimeData);
            app_.Press(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case 8:
            Driver::Compose(QChar(Pick(characters_)));
            break;
        default:
            app_.Calculate();
        }
    }

private:
    // The standard distributions differ from library to library; the engine does not.
    template <typename Choices>
    typename Choices::value_type Pick(const Choices& choices) {
        return choices[random_() % choices.size()];
    }

    Driver& app_;
    std::mt19937 random_{1};
    Texts controls_;
    const std::vector<Qt::MouseButton> buttons_{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                Qt::MiddleButton, Qt::RightButton};
    const std::u16string characters_ = u"0123456789,.,.\t\t\t\b\b -eä^€";
    const std::vector<Qt::Key> keys_{
        Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,
        Qt::Key_End, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backtab,
        Qt::Key_A,   Qt::Key_L,      Qt::Key_V,      Qt::Key_X,      Qt::Key_Z};
    const std::vector<Qt::KeyboardModifier> modifiers_{
        Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    // The last entries probe the range of a double: 160 nines fit but their square does not, 320
    // nines overflow when read, and the dot with 330 zeros underflows to 0. The string with a NUL
    // needs its length given, or it would end after the 1.
    const Texts pastes_{"-5",
                        "1e999",
                        "nan",
                        "3,5",
                        " 7\n8\r\n",
                        "\U0001F4D0\u05D0",
                        std::string("1\0002", 3),
                        std::string(160, '9'),
                        std::string(320, '9'),
                        "." + std::string(330, '0') + "1"};
};

TEST(RandomUse, LeavesAWorkingCalculator) {
    Driver app;
    Monkey monkey(app);
    for (int step = 0; step < 10'000; ++step) {
        monkey.Act();
        const Texts chosen = app.ChosenOptions();
        ASSERT_EQ(chosen.size(), 1) << "step " << step;
        ASSERT_EQ(app.State().ringMode, chosen[0] == "ringförmig" ? 1 : 0) << "step " << step;
    }
    EXPECT_FALSE(app.messages.empty()) << "the run should have met a refused ring";

    app.Press(Qt::Key_Escape);  // in case a context menu is open
    // The order matters: choosing this option leaves the focus on it, and Clear moves it to Text7,
    // where the typing has to start.
    app.Choose("Quader allg.");
    app.Clear();
    app.Type("2\t3\t4\t0,5");
    app.Calculate();
    // By hand: O = 2 * (6 + 8 + 12) = 52, d = sqrt(29) cut to 5,3851, and m = 24 * 0.5 = 12.
    EXPECT_EQ(app.Results(), (Texts{"6", "24", hidden, "52", "5,3851", "12"}));
}

}  // namespace

/*
 * Turns test calls into window-system input: a control is found by name, the event goes to the
 * window's handle, and Qt itself routes it to a widget. Click and Press end in Activate, so the
 * next input finds the window active. If a message box blocks such a call, the timer still fires
 * in the box's own event loop, where AnswerMessage notes and closes the box so that the call can
 * return.
 */
#include "tests/driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

Driver::Driver(QLocale::Language language) {
    // velmarin_ is already constructed here, so this language counts from Show onwards. It holds
    // for the whole process until the next Driver sets its own.
    QLocale::setDefault(language);
    velmarin_.Show();
    Activate();
    messageWatch_.callOnTimeout([this] { AnswerMessage(); });
    messageWatch_.start(1);
}

void Driver::Choose(std::string_view optionCaption) {
    for (const auto* option : Window().findChildren<QRadioButton*>()) {
        if (option->text().toStdString() == optionCaption) {
            Click(option->objectName().toStdString());
            return;
        }
    }
    // FAIL leaves only this function; the test that called it goes on.
    FAIL() << "no option " << optionCaption;
}

void Driver::Click(std::string_view control, Qt::MouseButton button) {
    // Near the right edge: beyond the end of an option's caption, and of the text in a box.
    const QPoint spot(Control(control).width() - 4, Control(control).height() / 2);
    // Qt looks up the widget at this place in the window, so whatever covers the control gets the
    // click instead.
    QTest::mouseClick(Window().windowHandle(), button, {}, Control(control).mapTo(&Window(), spot));
    Activate();
}

void Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, Window().windowHandle(), key, text, modifiers);
    Activate();
}

void Driver::Type(const QString& characters) {
    for (const QChar character : characters) {
        // Qt's codes for letters are those of the capitals: 'b' becomes 0x42, Key_B. Tab and
        // Backspace have key codes that differ from their characters.
        auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        if (character == '\t') {
            key = Qt::Key_Tab;
        } else if (character == '\b') {
            key = Qt::Key_Backspace;
        }
        Press(key, {}, character);
    }
}

void Driver::Compose(const QString& characters) {
    QInputMethodEvent event;
    event.setCommitString(characters);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

void Driver::Paste(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
}

std::string Driver::Read(std::string_view box) const {
    const auto& edit = dynamic_cast<QLineEdit&>(Control(box));
    return edit.isVisible() ? edit.text().toStdString() : hidden;
}

Texts Driver::ReadAll(const Texts& boxes) const {
    Texts texts;
    for (const std::string& box : boxes) {
        texts.push_back(Read(box));
    }
    return texts;
}

Texts Driver::ChosenOptions() const {
    Texts captions;
    for (const auto* option : Window().findChildren<QRadioButton*>()) {
        if (option->isChecked()) {
            captions.push_back(option->text().toStdString());
        }
    }
    return captions;
}

std::string Driver::Focus() const {
    return Window().focusWidget()->objectName().toStdString();
}

// Does what a window manager would do at the start and after a message box.
void Driver::Activate() const {
    // While a message box is open the window cannot become active, and waiting for it would run
    // into the timeout.
    if (!Window().isActiveWindow() && !QApplication::activeModalWidget()) {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
}

void Driver::AnswerMessage() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        whileMessageIsOpen();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
}

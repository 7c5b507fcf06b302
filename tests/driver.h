// Opens the real window and uses it as a person would. Clicks and keys enter Qt where those of a
// display do, so focus, access keys and modality all take part.
#pragma once

#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/velmarin.h"

using Texts = std::vector<std::string>;

// What `Read` gives for a box that is not shown.
inline constexpr const char* hidden = "(hidden)";

class Driver {
public:
    explicit Driver(QLocale::Language language = QLocale::German);

    void Choose(std::string_view optionCaption);
    void Click(std::string_view control, Qt::MouseButton button = Qt::LeftButton);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    // A "\t" presses Tab and a "\b" Backspace.
    void Type(const QString& characters);
    // As a dead key or an input method delivers its characters.
    static void Compose(const QString& characters);
    void Paste(const std::string& text);
    void Calculate() { Press(Qt::Key_B, Qt::AltModifier, "b"); }
    void Clear() { Press(Qt::Key_L, Qt::AltModifier, "l"); }

    std::string Read(std::string_view box) const;
    Texts Inputs() const { return ReadAll({"Text7", "Text8", "Text9", "Text10"}); }
    Texts InputCaptions() const { return ReadAll({"Text11", "Text12", "Text14", "Text13"}); }
    // From top to bottom: A, V, M, O, d, m.
    Texts Results() const {
        return ReadAll({"Text2(0)", "Text2(1)", "Text17", "Text2(2)", "Text15", "Text2(3)"});
    }
    Texts ReadAll(const Texts& boxes) const;
    Texts ChosenOptions() const;
    std::string Focus() const;
    QWidget& Control(std::string_view name) const { return velmarin_.Widget(name); }
    QWidget& Window() const { return *Control("Text7").window(); }
    const calculator::CalculatorState& State() const { return velmarin_.State(); }

    // Each message box is noted here as "caption: text", and then closed with OK.
    Texts messages;
    std::function<void()> whileMessageIsOpen = [] {};

private:
    void Activate() const;
    void AnswerMessage();

    calculator::Velmarin velmarin_;
    QTimer messageWatch_;
};

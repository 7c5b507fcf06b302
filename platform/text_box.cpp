#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <limits>
#include <utility>

#include "platform/controls.h"
#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {
namespace {

Qt::Alignment HorizontalAlignment(unsigned style) {
    if ((style & Centred) != 0) {
        return Qt::AlignHCenter;
    }
    return (style & Right) != 0 ? Qt::AlignRight : Qt::AlignLeft;
}

class MultiLineWidget : public QPlainTextEdit {
public:
    MultiLineWidget(const ControlLayout& control, QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly((control.style & ReadOnly) != 0);
        setFrameShape((control.style & NoBorder) != 0 ? NoFrame : StyledPanel);
        // Qt would keep Tab for the text, pad and wrap the lines, and add scroll bars.
        setTabChangesFocus(true);
        document()->setDocumentMargin(0);
        setLineWrapMode(NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFont(ToQt(control.font));  // before the text, which is then laid out only once
        setPlainText(ToQt(control.content));
    }

protected:
    // Qt 6.4 reads the first of the clipboard's formats, and crashes when there is none.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
        }
    }
};

}  // namespace

class TextWidget : public QLineEdit {
public:
    TextWidget(const ControlLayout& control, QWidget* parent) : QLineEdit(parent) {
        setMaxLength(std::numeric_limits<int>::max());  // Qt's default is 32,767
        setReadOnly((control.style & ReadOnly) != 0);
        setFrame((control.style & NoBorder) == 0);
        // Centred vertically, as Qt has it, a borderless caption sits lower than the box beside it.
        setAlignment(HorizontalAlignment(control.style) |
                     (hasFrame() ? Qt::AlignVCenter : Qt::AlignTop));
        setFont(ToQt(control.font));  // before the text, which is then laid out only once
        ShowFromStart(control.content);
    }

    // Qt scrolls to the end of a new text, where a long number reads as another one.
    void ShowFromStart(std::string_view text) {
        setText(ToQt(text));
        setCursorPosition(0);
    }

    KeyPressHandler onKeyPress;

protected:
    // On Tab, Qt selects the whole text, which scrolls to its end too.
    void focusInEvent(QFocusEvent* event) override {
        const bool byTab =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(byTab ? &withoutSelecting : event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Qt gives Delete a text, although it types no character.
        if (!onKeyPress || event->text().isEmpty() || event->key() == Qt::Key_Delete) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // Qt gives Ctrl+1 and Alt+1 the text "1", although they type nothing. Ctrl+V does type a
        // character, the control character 22.
        const bool isShortcut = event->modifiers().testAnyFlags(Qt::ControlModifier |
                                                                Qt::AltModifier | Qt::MetaModifier);
        if (!isShortcut || !event->text()[0].isPrint()) {
            Type(event->text());
        }
    }

    // Dead keys and input methods deliver their characters here, without a key event. Qt takes
    // them even into a read-only box.
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (isReadOnly()) {
            return;
        }
        if (onKeyPress) {
            Type(event->commitString());
        } else {
            QLineEdit::inputMethodEvent(event);
        }
    }

private:
    void Type(const QString& characters) {
        for (const char32_t character : characters.toUcs4()) {
            const auto typedCode = static_cast<std::int16_t>(character <= 0xFF ? character : U'?');
            std::int16_t code = typedCode;
            onKeyPress(code);
            const char32_t taken = code == typedCode ? character : static_cast<char32_t>(code);
            if (taken == U'\b') {
                backspace();
            } else if (QChar::isPrint(taken)) {
                insert(QString::fromUcs4(&taken, 1));
            }
        }
    }
};

QWidget* CreateTextBox(const ControlLayout& control, QWidget* parent) {
    return new TextWidget(control, parent);
}

QWidget* CreateMultiLineBox(const ControlLayout& control, QWidget* parent) {
    return new MultiLineWidget(control, parent);
}

TextBox::TextBox(const Window& window, std::string_view name)
    : widget_(dynamic_cast<TextWidget&>(window.Widget(name))) {}

std::string TextBox::Text() const {
    return widget_.text().toStdString();
}

void TextBox::SetText(std::string_view text) {
    widget_.ShowFromStart(text);
}

void TextBox::SetVisible(bool visible) {
    widget_.setVisible(visible);
}

void TextBox::SetFocus() {
    widget_.setFocus();
}

void TextBox::OnKeyPress(KeyPressHandler handler) {
    widget_.onKeyPress = std::move(handler);
}

}  // namespace platform

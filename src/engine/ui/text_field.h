#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace rubble {

class Text;

/// A line of text that the player types after tapping it. While it has the focus, keys work no other control.
class TextField : public Control {
public:
    TextField() { pressedScale = 1; }

    Ref<Text> label;
    /// Shown while it is empty and not being typed in; may be none.
    Ref<Object> placeholder;
    /// Typing stops at this many letters.
    int maxLength = 32;
    /// A listener may set the text.
    Event<std::string> onChange;
    /// Enter was pressed.
    Event<std::string> onSubmit;

    const std::string& text() const { return text_; }
    /// Raises `onChange` if that is a change.
    void SetText(std::string text);

    bool focused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { Unfocus(); }

private:
    void Type(std::string_view letter);
    void EraseLastLetter();
    void Show() const;

    std::string text_;
};

}  // namespace rubble

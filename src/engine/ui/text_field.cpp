/*
 * Edits a line of text with the keys while the field has the focus. The focus is a single
 * reference in `Ui`, so no two fields can hold it. Each frame `OnFrame` cuts the typed text into
 * letters for `Type`, and edits go through `SetText`, which updates the label before it raises
 * `onChange`.
 */
#include "engine/ui/text_field.h"

#include "engine/game.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace rubble {

void TextField::SetText(std::string text) {
    if (text == text_) return;
    // Copied and not moved, because the event is raised with the parameter: a listener that sets
    // the text changes `text_` meanwhile.
    text_ = text;
    Show();
    onChange.Raise(text);
}

bool TextField::focused() const { return game().ui().focus_ == *this; }

void TextField::Focus() {
    if (const Ref<TextField> other = game().ui().focus_) other->Unfocus();
    game().ui().focus_ = *this;
    Show();
}

void TextField::Unfocus() {
    // Disabling a field comes through here too, and must not take the focus from another one.
    if (!focused()) return;
    game().ui().focus_ = nullptr;
    if (live()) Show();
}

void TextField::OnPointerDown(const PointerEvent&) {
    if (usable()) Focus();
}

void TextField::OnFrame() {
    std::string_view typed = game().input().typedText();
    // The focus is checked before every letter, since Enter or a listener may end it. Of "ab\ncd",
    // the last two letters are then dropped.
    while (focused() && !typed.empty()) {
        const std::string_view before = typed;
        TakeLetter(typed);
        // `TakeLetter` shortens `typed` by one letter, so the difference in size is that letter's
        // bytes.
        Type(before.substr(0, before.size() - typed.size()));
    }
    if (game().input().WasPressed(Key::Escape)) Unfocus();
}

void TextField::Type(std::string_view letter) {
    if (letter == "\b") {
        EraseLastLetter();
    } else if (letter == "\n") {
        // The focus goes first, so that a listener can give it back.
        Unfocus();
        onSubmit.Raise(std::string(text_));
    } else if (CountLetters(text_) < maxLength) {
        SetText(text_ + std::string(letter));
    }
}

void TextField::EraseLastLetter() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the letter's first one: in "aé", which has 3 bytes,
    // `last` goes from 2 to 1 and "a" remains.
    std::size_t last = text_.size() - 1;
    while (last > 0 && ContinuesLetter(text_[last])) --last;
    SetText(text_.substr(0, last));
}

void TextField::Show() const {
    if (label) {
        label->SetText(text_);
        label->showsCaret = focused();
    }
    if (placeholder) placeholder->SetActive(text_.empty() && !focused());
}

}  // namespace rubble

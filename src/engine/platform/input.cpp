/*
 * Queues what the window or a script feeds and turns it into one frame's state. BeginFrame first
 * clears what lasted a single frame, then applies queued entries in order until one must wait for
 * the next frame. Fingers, the polled pointer and keys are all updated through Apply, so their
 * changes keep the order in which they were fed.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace rubble {
namespace {

constexpr std::string_view kCharacterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr auto kNamedKeys =
    std::to_array<std::string_view>({"Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Shift", "Control",
                                     "Alt", "Left", "Right", "Up", "Down", "MouseLeft", "MouseRight"});
// KeyName indexes the two tables as one list, so they must follow the order of Key. This checks
// only their combined length.
static_assert(kCharacterKeys.size() + kNamedKeys.size() == kKeyCount);

// The parameters are unsigned because tolower is undefined for negative characters other than EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kCharacterKeys.size() ? kCharacterKeys.substr(index, 1) : kNamedKeys[index - kCharacterKeys.size()];
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (int index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        if (std::ranges::equal(KeyName(key), name, SameLetter)) return key;
    }
    return std::nullopt;
}

void Input::SetPointerCaptured(bool captured) {
    if (std::exchange(pointerCaptured_, captured) == captured) return;
    // The left button changes its meaning, so it lets go of what it held.
    if (captured) {
        // Queued rather than applied at once, so the cancel takes its turn behind input fed
        // earlier.
        queue_.push_back({.kind = Kind::Cancel, .id = Touch::kMouse});
    } else {
        ReleaseKey(Key::MouseLeft);
    }
}

void Input::MoveMouse(Vec2 position, Vec2 motion) {
    queue_.push_back({.kind = Kind::Motion, .vector = motion});
    if (pointerCaptured_) return;
    queue_.push_back({.kind = Kind::Hover, .vector = position});
    // Both entries can be queued safely: a hover is ignored while the pointer is held, and a move
    // is ignored without a mouse finger down.
    MoveTouch(Touch::kMouse, position);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // The first entry that must wait holds back everything behind it, which keeps the order
    // intact.
    for (; !queue_.empty() && !MustWait(queue_.front()); queue_.pop_front()) Apply(queue_.front());
}

void Input::ForgetLastFrame() {
    // Ended fingers stay listed for the frame in which they ended and go here, at the start of the
    // next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches_) {
        touch.began = false;
        touch.delta = {};
    }
    pointer_.pressed = pointer_.released = false;
    pressed_.reset();
    released_.reset();
    typedText_.clear();
    mouseMotion_ = {};
    wheel_ = 0;
    focusLost_ = false;
}

// What was let go in this frame goes down again only in the next, so that a slow frame loses no tap.
bool Input::MustWait(const Fed& fed) {
    // For press, release, press in one batch, the first two apply now and the last press waits a
    // frame.
    if (fed.kind == Kind::Press) return released_[fed.id];
    if (fed.kind != Kind::Begin) return false;
    const Touch* const touch = FindTouch(fed.id);
    // Any new finger waits after a pointer release, even one with another id, because Begin
    // overwrites the pointer and would erase that release.
    return pointer_.released || (touch && touch->ended);
}

void Input::Apply(const Fed& fed) {
    switch (fed.kind) {
        case Kind::Begin: Begin(fed.id, fed.vector); break;
        case Kind::Move: Move(fed.id, fed.vector); break;
        case Kind::End: End(fed.id, false); break;
        case Kind::Cancel: End(fed.id, true); break;
        case Kind::Hover:
            // On the frame of a release the pointer stays where it was let go.
            if (!pointer_.held && !pointer_.released) pointer_.position = fed.vector;
            break;
        case Kind::Motion: mouseMotion_ += fed.vector; break;
        case Kind::Wheel: wheel_ += fed.vector.y; break;
        case Kind::Press: Press(fed.id); break;
        case Kind::Release: Release(fed.id); break;
        case Kind::Text: typedText_ += fed.text; break;
        case Kind::LoseFocus:
            focusLost_ = true;
            // End only marks a finger and erases nothing, so the loop over the list stays valid.
            for (const Touch& touch : touches_) End(touch.id, true);
            for (int key = 0; key < kKeyCount; ++key) Release(key);
            break;
    }
}

Touch* Input::FindTouch(int id) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

void Input::Begin(int id, Vec2 position) {
    if (FindTouch(id)) return;
    touches_.push_back({.id = id, .start = position, .position = position, .began = true});
    // A further finger leaves the pointer with the one that holds it.
    if (pointer_.held) return;
    pointer_ = {.position = position, .held = true, .pressed = true};
    pointerTouch_ = id;
}

void Input::Move(int id, Vec2 position) {
    Touch* const touch = FindTouch(id);
    if (!touch || touch->ended) return;
    // Several moves in a frame add up: from x 10 to 14 and then 11 gives a delta of 1.
    touch->delta += position - std::exchange(touch->position, position);
    if (pointer_.held && pointerTouch_ == id) pointer_.position = position;
}

void Input::End(int id, bool cancelled) {
    Touch* const touch = FindTouch(id);
    if (!touch || touch->ended) return;
    touch->ended = true;
    touch->cancelled = cancelled;
    if (pointer_.held && pointerTouch_ == id) {
        pointer_.held = false;
        pointer_.released = true;
    }
}

void Input::Press(int key) {
    // Backspace is typed before the held test, so repeats count; Enter comes after it, so they do
    // not.
    if (key == Index(Key::Backspace)) typedText_ += '\b';
    if (held_[key]) return;
    if (key == Index(Key::Enter)) typedText_ += '\n';
    held_[key] = pressed_[key] = true;
}

void Input::Release(int key) {
    if (!held_[key]) return;
    held_[key] = false;
    // The pressed flag is left set, so a tap within one frame reads as both pressed and released.
    released_[key] = true;
}

}  // namespace rubble

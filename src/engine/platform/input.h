// What the player's fingers, mouse and keyboard do in a frame. Positions are pixels from the screen's bottom left.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// Keys go by their place on the keyboard, whatever its layout.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control, Alt, Left, Right, Up, Down,
    /// The left button is a key only while the pointer is captured; otherwise it is a finger.
    MouseLeft, MouseRight,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::MouseRight) + 1;

/// "W", "1", "Space", "MouseLeft".
std::string_view KeyName(Key key);
/// The key of that name, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger during one frame. It can begin and end in the same one.
struct Touch {
    /// The id of the finger that the mouse's left button is.
    static constexpr int kMouse = -1;

    /// The same from the frame it begins to the frame it ends.
    int id = 0;
    Vec2 start;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;
    bool began = false;
    bool ended = false;
    /// It ended without being lifted, because focus was lost or the pointer was captured: it clicks nothing.
    bool cancelled = false;
};

/// The first finger down, or the mouse, for code that polls. The interface does not block it.
struct Pointer {
    /// It stays where it last was, and follows a free mouse with no button down.
    Vec2 position;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// The input of the current frame. The window or a script feeds it, and what is fed shows in the next frame.
class Input {
public:
    /// Oldest first, with those that end in this frame.
    std::span<const Touch> touches() const { return touches_; }
    const Pointer& pointer() const { return pointer_; }

    bool IsHeld(Key key) const { return held_[Index(key)]; }
    bool WasPressed(Key key) const { return pressed_[Index(key)]; }
    bool WasReleased(Key key) const { return released_[Index(key)]; }
    /// What was typed in this frame, as UTF-8. Backspace, which repeats, is '\b' and Enter is '\n'.
    const std::string& typedText() const { return typedText_; }

    /// In pixels, captured or not.
    Vec2 mouseMotion() const { return mouseMotion_; }
    /// Notches away from the player.
    float wheel() const { return wheel_; }
    /// Whether the window lost focus in this frame, which also let go of every key and finger.
    bool focusLost() const { return focusLost_; }

    /// While the pointer is captured it is hidden, and the mouse gives only motion and keys.
    bool pointerCaptured() const { return pointerCaptured_; }
    void SetPointerCaptured(bool captured);

    // Feeding

    void BeginTouch(int id, Vec2 position) { queue_.push_back({.kind = Kind::Begin, .id = id, .vector = position}); }
    void MoveTouch(int id, Vec2 position) { queue_.push_back({.kind = Kind::Move, .id = id, .vector = position}); }
    void EndTouch(int id) { queue_.push_back({.kind = Kind::End, .id = id}); }
    void MoveMouse(Vec2 position, Vec2 motion);
    void TurnWheel(float notches) { queue_.push_back({.kind = Kind::Wheel, .vector = {0, notches}}); }
    /// Pressing a key that is held is the keyboard's repeat.
    void PressKey(Key key) { queue_.push_back({.kind = Kind::Press, .id = Index(key)}); }
    void ReleaseKey(Key key) { queue_.push_back({.kind = Kind::Release, .id = Index(key)}); }
    void Type(std::string text) { queue_.push_back({.kind = Kind::Text, .text = std::move(text)}); }
    void LoseFocus() { queue_.push_back({.kind = Kind::LoseFocus}); }

    /// Makes what was fed the new frame's input.
    void BeginFrame();

private:
    enum class Kind { Begin, Move, End, Cancel, Hover, Motion, Wheel, Press, Release, Text, LoseFocus };

    struct Fed {
        Kind kind;
        int id = 0;
        Vec2 vector;
        std::string text;
    };

    static int Index(Key key) { return static_cast<int>(key); }

    void ForgetLastFrame();
    bool MustWait(const Fed& fed);
    void Apply(const Fed& fed);
    Touch* FindTouch(int id);
    void Begin(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void End(int id, bool cancelled);
    void Press(int key);
    void Release(int key);

    std::deque<Fed> queue_;
    std::vector<Touch> touches_;
    Pointer pointer_;
    int pointerTouch_ = 0;
    std::bitset<kKeyCount> held_, pressed_, released_;
    std::string typedText_;
    Vec2 mouseMotion_;
    float wheel_ = 0;
    bool focusLost_ = false;
    bool pointerCaptured_ = false;
};

}  // namespace rubble

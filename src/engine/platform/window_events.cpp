/*
 * Drains SDL's event queue and turns what it finds into calls on a game and its input. Deliver
 * polls until the queue is empty, Handle sorts the events by type, and window changes and mouse
 * buttons go on to handlers of their own. They share the flag away_: losing focus sets it, which
 * pauses the game, stops mouse motion and frees the pointer, while regained focus, a click or a
 * touch clears it. Positions are passed on in pixels of the game's screen, counted from the bottom
 * left.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <limits>
#include <optional>
#include <utility>

#include "engine/game.h"
#include "engine/platform/input.h"

namespace rubble {
namespace {

// Goes by the place of a key and not by the letter that the user's layout puts there, so controls
// stay under the same fingers on other keyboards.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::Alt;
        // Every other key has the same name here as in SDL.
        default: return KeyNamed(SDL_GetScancodeName(place));
    }
}

/// Never negative, so that it cannot be the mouse's.
int TouchId(const SDL_TouchFingerEvent& finger) {
    // SDL's ids are 64 bits wide. The mask keeps the low 31, which fit an int with its sign bit
    // clear.
    return static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
}

}  // namespace

WindowEvents::WindowEvents(SDL_Window& window, Game& game) : window_(window), game_(game), input_(game.input()) {}

void WindowEvents::Deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Worked out once the queue is empty, so that a loss of focus among these events frees the
    // pointer at once.
    const bool capture = input_.pointerCaptured() && !away_;
    if (std::exchange(captured_, capture) != capture) SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return game_.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, so several presses may come before one
            // release.
            if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
                event.type == SDL_KEYDOWN ? input_.PressKey(*key) : input_.ReleaseKey(*key);
            }
            return;
        case SDL_TEXTINPUT: return input_.Type(event.text.text);
        case SDL_MOUSEMOTION:
            if (away_) return;
            // Only the position is scaled to the game's screen. The movement stays in the window's
            // units, with y negated because SDL counts it downwards.
            return input_.MoveMouse(ToPixels(event.motion.x, event.motion.y),
                                    Vec2(event.motion.xrel, -event.motion.yrel));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                                     ToPixels(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return input_.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            SetAway(false);
            return input_.BeginTouch(TouchId(event.tfinger), FractionToPixels({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERMOTION:
            return input_.MoveTouch(TouchId(event.tfinger), FractionToPixels({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP: return input_.EndTouch(TouchId(event.tfinger));
    }
}

void WindowEvents::HandleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return SetAway(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return SetAway(false);
    }
}

void WindowEvents::HandleMouseButton(int button, bool down, Vec2 position) {
    // Not every desktop gives a window focus when it is clicked.
    if (down) SetAway(false);
    if (button == SDL_BUTTON_RIGHT) return down ? input_.PressKey(Key::MouseRight) : input_.ReleaseKey(Key::MouseRight);
    if (button != SDL_BUTTON_LEFT) return;
    // The pointer may have been captured or freed since the press, so a release ends both the key
    // and the touch that the press may have begun.
    if (!down) {
        input_.ReleaseKey(Key::MouseLeft);
        input_.EndTouch(Touch::kMouse);
    } else if (input_.pointerCaptured()) {
        input_.PressKey(Key::MouseLeft);
    } else {
        input_.BeginTouch(Touch::kMouse, position);
    }
}

void WindowEvents::SetAway(bool away) {
    // Minimising can bring a loss of focus as well; only the first of the two gets past here.
    if (std::exchange(away_, away) == away) return;
    if (away) input_.LoseFocus();
    game_.SetPaused(away);
}

Vec2 WindowEvents::ToPixels(int x, int y) const {
    IVec2 size;
    SDL_GetWindowSize(&window_, &size.x, &size.y);
    // The window's units need not be the screen's pixels, so the way leads through fractions.
    // Holding the size to 1 avoids a division by zero.
    return FractionToPixels(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

// Turns y over: on a screen of 1600 by 1200, the fraction (0.25, 0.25) from the top left becomes
// (400, 900) from the bottom left.
Vec2 WindowEvents::FractionToPixels(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(game_.screenSize());
}

}  // namespace rubble

#pragma once

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;

namespace rubble {

class Game;
class Input;

/// Turns what happens to a window into a game's input, pause and quit.
class WindowEvents {
public:
    WindowEvents(SDL_Window& window, Game& game);

    /// Passes on the events that have come, and captures or frees the pointer as the game asks.
    void Deliver();
    /// Whether the window is minimised or has lost focus.
    bool away() const { return away_; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleMouseButton(int button, bool down, Vec2 position);
    void SetAway(bool away);
    /// From the window's own units, which count down from the top.
    Vec2 ToPixels(int x, int y) const;
    Vec2 FractionToPixels(Vec2 fraction) const;

    SDL_Window& window_;
    Game& game_;
    Input& input_;
    bool away_ = false;
    bool captured_ = false;
};

}  // namespace rubble

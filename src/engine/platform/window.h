// The game's window, with its OpenGL ES 3.0 context. A window must outlive the game that draws in it.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/result.h"

struct SDL_Window;

namespace rubble {

class Game;

class Window {
public:
    /// A window that can be resized. A failure's reason tells the player what is missing.
    static Result<std::unique_ptr<Window>> Open(const char* title, IVec2 size);
    /// A context that needs no display, for pictures.
    static Result<std::unique_ptr<Window>> OpenOffscreen();

    Window(const Window&) = delete;
    ~Window();

    /// In pixels.
    IVec2 size() const;

    /// Plays and shows `game` at 60 frames a second until it or the player quits. While the player is away from the
    /// window, the game is paused.
    void Run(Game& game);

private:
    Window() = default;

    Status Create(const char* title, IVec2 size, unsigned flags);
    void Show(Game& game);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace rubble

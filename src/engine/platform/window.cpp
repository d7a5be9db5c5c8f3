#include "engine/platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/game.h"
#include "engine/platform/window_events.h"
#include "engine/render/graphics.h"

namespace rubble {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr IVec2 kSmallestSize{480, 320};
constexpr int kPausedRedrawMilliseconds = 250;

/// Holds frames to the game's rate on a display of any rate.
class Pacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float NextFrame() {
        // A late frame is not made up for: the ones after it would come too fast.
        due_ = std::max(due_ + kFrame, Time::now());
        std::this_thread::sleep_until(due_);
        return std::chrono::duration<float>(due_ - std::exchange(last_, due_)).count();
    }

private:
    using Time = std::chrono::steady_clock;
    static constexpr auto kFrame =
        std::chrono::duration_cast<Time::duration>(std::chrono::duration<float>(Clock::kFrameTime));

    Time::time_point due_ = Time::now();
    Time::time_point last_ = due_;
};

/// With no display, SDL settles for a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == kOffscreenDriver || driver == "dummy");
}

/// A graphics driver that is unloaded with its context leaks its own tables, which would hide leaks of ours.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const char* title, IVec2 size) {
    // A finger and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        return Failure{"no display was found; start the game from a desktop (X11 or Wayland)"};
    }
    const Status created = window->Create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!created) return created.failure();
    SDL_SetWindowMinimumSize(window->window_, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    return window;
}

Result<std::unique_ptr<Window>> Window::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // Nothing reads this window's events, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{SDL_GetError()};
    if (const Status created = window->Create("", {1, 1}, SDL_WINDOW_HIDDEN); !created) return created.failure();
    return window;
}

Status Window::Create(const char* title, IVec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Failure{fmt::format("the graphics driver gives no OpenGL ES 3.0 ({})", SDL_GetError())};
    KeepLibrariesLoaded();
    return {};
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Run(Game& game) {
    WindowEvents events(*window_, game);
    Pacer pacer;
    while (!game.quitRequested()) {
        const float seconds = pacer.NextFrame();
        game.SetScreenSize(size());
        events.Deliver();
        if (events.away()) {
            SDL_WaitEventTimeout(nullptr, kPausedRedrawMilliseconds);
            pacer = {};
        } else {
            game.Step(seconds);
        }
        Show(game);
    }
}

void Window::Show(Game& game) {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    game.graphics().DrawFrame();
    SDL_GL_SwapWindow(window_);
}

}  // namespace rubble

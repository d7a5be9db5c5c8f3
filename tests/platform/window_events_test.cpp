// Events as the window brings them, through the game to the weapon in hand.
#include "engine/platform/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "sandbox/combat/firearms.h"
#include "support/shooting_range.h"

namespace rubble {
namespace {

/// A hidden window that needs no display.
class OffscreenWindow {
public:
    OffscreenWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        }
    }
    ~OffscreenWindow() {
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* get() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

void PushMouseButton(Uint32 type) {
    SDL_Event event{};
    event.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = Uint8(type == SDL_MOUSEBUTTONDOWN)};
    SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, Vec2 fraction) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 1, .fingerId = 3, .x = fraction.x, .y = fraction.y};
    SDL_PushEvent(&event);
}

struct QuickClick {
    const char* how;
    void (*push)(Vec2 fireButton);
};

// Each comes down and goes up before the game's next frame.
const QuickClick kQuickClicks[] = {
    {"the captured mouse",
     [](Vec2) {
         PushMouseButton(SDL_MOUSEBUTTONDOWN);
         PushMouseButton(SDL_MOUSEBUTTONUP);
     }},
    {"a finger",
     [](Vec2 fireButton) {
         PushFinger(SDL_FINGERDOWN, fireButton);
         PushFinger(SDL_FINGERUP, fireButton);
     }},
};

TEST(WindowEvents, EveryInstantClickOnTheFireButtonThrowsItsDynamite) {
    const OffscreenWindow window;
    ASSERT_TRUE(window.get()) << SDL_GetError();
    for (const QuickClick& click : kQuickClicks) {
        ShootingRange play;
        WindowEvents events(*window.get(), play.game());
        ShootBehaviour& dynamite = *play.Choose("tnt").Get<ShootBehaviour>();
        ASSERT_TRUE(play.game().input().pointerCaptured());
        const Vec2 fire = play.game().ui().FindControl("Fire").value().point / Vec2(play.game().screenSize());
        // Past the cycle that holds back the first throw after drawing, and between throws.
        constexpr float kPause = 1;
        for (int throws = 0; throws < 3; ++throws) {
            play.Wait(kPause);
            // Only what the test pushes, and not what the window itself reports.
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            click.push({fire.x, 1 - fire.y});
            events.Deliver();
            play.Frames(1);
        }
        play.Frames(1);
        EXPECT_EQ(dynamite.numberOfBullets, dynamite.magazineStorage - 3) << click.how;
    }
}

}  // namespace
}  // namespace rubble

// A game with one screen, and fingers and keys to work it.
#pragma once

#include <gtest/gtest.h>

#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace rubble::content {

using Lines = std::vector<std::string>;

// Members are destroyed in reverse order, so the notes outlive the game whose listeners write to
// them, and the screen can be built from a game that already exists.
class ScreenTest : public testing::Test {
protected:
    // All of it must work while the world stands still.
    ScreenTest() { game.clock().timeScale = 0; }

    // Asking for a point with no place on the screen throws, which fails the test.
    static Vec2 MiddleOf(Parent widget) { return widget.object.Get<Widget>()->LocalToScreen({}).value(); }

    void Down(Vec2 point, int id = 0) { Feed(&Input::BeginTouch, id, point); }
    void Move(Vec2 point, int id = 0) { Feed(&Input::MoveTouch, id, point); }
    void Up(int id = 0) { Feed(&Input::EndTouch, id); }
    void Tap(Vec2 point) {
        Down(point);
        Up();
    }
    // Throws when the control cannot be reached; CanReach asks without that risk.
    void Tap(std::string_view control) { Tap(game.ui().FindControl(control).value().point); }
    bool CanReach(std::string_view control) { return game.ui().FindControl(control).has_value(); }
    void Press(Key key) { Feed(&Input::PressKey, key); }
    void Release(Key key) { Feed(&Input::ReleaseKey, key); }
    void Stroke(Key key) {
        Press(key);
        Release(key);
    }
    // Each event gets a frame of its own. To put several into one frame, call game.input()
    // directly.
    template <class Method, class... Args>
    void Feed(Method method, Args... args) {
        (game.input().*method)(args...);
        game.Frames(1);
    }

    /// Has `line` noted whenever the event is raised.
    template <class... Args>
    void Note(Event<Args...>& event, std::string line) {
        event.Add(screen, [notes = &notes, line](Object&) { notes->push_back(line); });
    }
    // Empties the notes, so each check sees only what happened since the last one.
    Lines TakeNotes() { return std::exchange(notes, {}); }

    Lines notes;
    TestGame game;
    Object& screen = AddScreen(game.scenes().active(), "Screen");
};

// Takes either a Vec2 or its two numbers, and ignores the depth of a Vec3.
#define EXPECT_CLOSE(actual, ...) EXPECT_LT(Distance(Vec2(actual), Vec2(__VA_ARGS__)), 0.01f)

}  // namespace rubble::content

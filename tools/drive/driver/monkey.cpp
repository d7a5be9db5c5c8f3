/*
 * Plays at random by feeding touches, keys, text and mouse moves into the game's input. Each frame
 * first moves the fingers that are down and then, now and then, starts one new action. Fingers and
 * keys stay held from one call to the next, so LetGo has to end a run. The random choices come
 * from one seeded generator, so the number and order of draws are part of what a seed replays.
 */
#include "driver/monkey.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

/// About six actions a second.
constexpr float kActionChance = 0.1f;
constexpr std::size_t kMostFingers = 3;
constexpr std::size_t kMostKeys = 3;
// Both limits are left out of the draw: a tap lasts 1 to 4 frames, a hold or drag 1 to 89.
constexpr int kLongestTap = 5;
constexpr int kLongestHold = 90;

enum class Action { Tap, Hold, Drag, DragAnywhere, Key, Type, Mouse };

/// Each as often as it is listed.
constexpr Action kActions[] = {Action::Tap, Action::Tap,  Action::Tap,  Action::Tap,          Action::Tap,
                               Action::Tap, Action::Hold, Action::Drag, Action::DragAnywhere, Action::Key,
                               Action::Key, Action::Type, Action::Mouse};

/// Half of all key presses go to these, so that it gets about.
constexpr Key kBusyKeys[] = {Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::MouseLeft};

// Besides plain names these hold a path, Cyrillic letters, an unclosed tag, a quote with a
// backslash, and backspaces.
constexpr const char* kTexts[] = {"a",      "Tower", "my map",  "12",   "-0.5",  "../..",
                                  "savers", "Город", "<color=", "\"\\", "\b\b\b"};

}  // namespace

void Monkey::Act(Game& game) {
    // Goes first, so a finger put down in this frame stays at its starting point until the next.
    MoveFingers(game.input());
    if (random_.Chance(kActionChance)) TryNewThing(game);
}

void Monkey::LetGo(Input& input) {
    // The exchange empties the member and loops over the old content, so a second call finds
    // nothing to lift.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) input.EndTouch(id);
    for (const Key key : std::exchange(heldKeys_, {})) input.ReleaseKey(key);
}

void Monkey::MoveFingers(Input& input) {
    for (auto& [id, finger] : fingers_) {
        input.MoveTouch(id, finger.position += finger.stepPerFrame);
        // Touches start with at least one frame left, so the count meets 0 exactly once.
        if (--finger.framesLeft == 0) input.EndTouch(id);
    }
    // Finished fingers are removed after the loop, since erasing one inside it would break the
    // iteration.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.framesLeft == 0; });
}

void Monkey::TryNewThing(Game& game) {
    Input& input = game.input();
    // Six of the 13 entries are taps, so a little under half of all actions are.
    switch (random_.Pick(kActions)) {
        case Action::Tap: return Touch(input, {PointOnControl(game), {}, random_.Int(1, kLongestTap)});
        case Action::Hold: return Touch(input, {PointOnControl(game), {}, random_.Int(1, kLongestHold)});
        case Action::Drag: return Touch(input, {PointOnControl(game), Stroke(), random_.Int(1, kLongestHold)});
        case Action::DragAnywhere: return Touch(input, {PointOnScreen(game), Stroke(), random_.Int(1, kLongestHold)});
        case Action::Key: return FlipKey(input);
        case Action::Type: return input.Type(random_.Pick(kTexts));
        case Action::Mouse:
            input.TurnWheel(random_.Float(-2, 2));
            const Vec2 motion = Stroke() * kFastestStroke;
            return input.MoveMouse(PointOnScreen(game), motion);
    }
}

void Monkey::Touch(Input& input, const Finger& finger) {
    // With three fingers down the action is dropped, though its random numbers have been drawn by
    // then.
    if (fingers_.size() == kMostFingers) return;
    fingers_[nextFinger_] = finger;
    input.BeginTouch(nextFinger_++, finger.position);
}

Vec2 Monkey::PointOnControl(Game& game) {
    // A list is one control however many entries it holds, touched wherever a thumb lands in its window: so a longer
    // catalogue changes what the monkey does only where it taps past the old end.
    std::vector<Vec2> points;
    std::vector<Ref<Object>> lists;
    for (const ReachableControl& control : game.ui().ReachableControls()) {
        const Ref<Object> list = NearestWith<ScrollList>(control.object);
        if (!list) {
            points.push_back(control.point);
        } else if (std::ranges::find(lists, list) == lists.end()) {
            lists.push_back(list);
        }
    }
    const int choices = static_cast<int>(points.size() + lists.size());
    if (choices == 0) return PointOnScreen(game);
    // Single controls come first and lists after them. With 4 controls and 2 lists the draw is 0
    // to 5: 0 to 3 choose a control, 4 and 5 a list, each equally likely.
    const auto choice = static_cast<std::size_t>(random_.Int(0, choices));
    if (choice < points.size()) return points[choice];
    const Ref<Widget> window = lists[choice - points.size()]->Get<Widget>();
    if (!window) return PointOnScreen(game);
    const Rect rect = window->rect();
    const std::optional<Vec2> point =
        window->LocalToScreen(rect.min + Vec2{random_.Value(), random_.Value()} * rect.size());
    // If the window's point has no place on the screen, any point of the screen will do.
    return point ? *point : PointOnScreen(game);
}

Vec2 Monkey::PointOnScreen(const Game& game) {
    // Braces evaluate from left to right, so x is drawn before y; a plain function call would
    // leave that order open.
    return Vec2{random_.Value(), random_.Value()} * Vec2(game.screenSize());
}

void Monkey::FlipKey(Input& input) {
    // With three keys held, a flip can only release one, picked at random, so the limit is never
    // passed.
    if (heldKeys_.size() == kMostKeys) {
        const auto held = std::next(heldKeys_.begin(), random_.Int(0, kMostKeys));
        return input.ReleaseKey(heldKeys_.extract(held).value());
    }
    const Key key = random_.Chance(0.5f) ? random_.Pick(kBusyKeys) : static_cast<Key>(random_.Int(0, kKeyCount));
    // The set ignores a key that is held already, so it is pressed again but will be released
    // once.
    heldKeys_.insert(key);
    input.PressKey(key);
}

}  // namespace rubble

// The driver's commands that touch the screen.
#include <fmt/core.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/core/float_text.h"
#include "engine/ui/ui.h"

namespace rubble {
namespace {

// Both halves must be numbers, so "640,360" is a point, while a control whose name merely has a
// comma in it is still looked up by name.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const std::optional<float> x = ParseFloat(text.substr(0, comma)), y = ParseFloat(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace

Vec2 Driver::Locate(const Target& target) {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
    if (const std::optional<ReachableControl> control = game_->ui().FindControl(target)) return control->point;
    // Only chooses the wording of the error. Without a slash rfind gives npos, and adding 1 wraps
    // to 0, so the whole target is taken as the name.
    const bool exists = !!game_->FindObject(target.substr(target.rfind('/') + 1), Search::Everything);
    throw DriveError(fmt::format(
        "\"{}\" {}", target, exists ? "is hidden, covered, disabled, off the screen or no control" : "does not exist"));
}

void Driver::Press(const Target& target) {
    if (fingers_.contains(target)) throw DriveError(fmt::format("\"{}\" is pressed already", target));
    // Locating the target may throw, which has to happen before the finger is stored, or the
    // target would count as pressed.
    const Finger finger{nextFinger_++, Locate(target)};
    fingers_[target] = finger;
    game_->input().BeginTouch(finger.id, finger.position);
    Frames(1);
}

void Driver::Release(const Target& target) {
    // Fingers are kept under the exact text they were pressed with, so a release by another
    // spelling of the same control finds none.
    const auto held = fingers_.extract(target);
    if (!held) throw DriveError(fmt::format("\"{}\" is not pressed", target));
    game_->input().EndTouch(held.mapped().id);
    Frames(1);
}

void Driver::Tap(const Target& target) {
    Press(target);
    Release(target);
    // What the tap showed or loaded gets its first frame.
    Frames(1);
}

void Driver::Drag(const Target& target, Vec2 offset, float seconds) {
    const bool wasHeld = fingers_.contains(target);
    if (!wasHeld) Press(target);
    // The position is updated in the map itself, so a later drag of a held target goes on from
    // where this one stopped.
    Finger& finger = fingers_.at(target);
    const Vec2 from = finger.position;
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Each step is worked out from the start, not from the last step, so rounding does not add
        // up and the last frame ends at the full offset.
        finger.position = Lerp(from, from + offset, static_cast<float>(frame) / frames);
        game_->input().MoveTouch(finger.id, finger.position);
        Frames(1);
    }
    if (!wasHeld) Release(target);
}

std::vector<std::string> Driver::Controls() {
    std::vector<std::string> paths;
    for (const ReachableControl& control : game_->ui().ReachableControls()) paths.push_back(control.object->path());
    return paths;
}

bool Driver::CanReach(std::string_view control) { return game_->ui().FindControl(control).has_value(); }

void Driver::PlayMonkey(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) {
        monkey_.Act(*game_);
        Frames(1);
    }
    monkey_.LetGo(game_->input());
    // Gives the game a frame in which to see the fingers and keys go up.
    Frames(1);
}

}  // namespace rubble

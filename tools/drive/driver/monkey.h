#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/platform/input.h"

namespace rubble {

class Game;

/// A player with several fingers and no plan. It only feeds input, so it can do nothing that a person could not.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// Feeds the input of one frame.
    void Act(Game& game);
    /// Lifts every finger and key.
    void LetGo(Input& input);

private:
    struct Finger {
        Vec2 position;
        Vec2 stepPerFrame;
        int framesLeft = 0;
    };

    void MoveFingers(Input& input);
    void TryNewThing(Game& game);
    void Touch(Input& input, const Finger& finger);
    Vec2 PointOnControl(Game& game);
    Vec2 PointOnScreen(const Game& game);
    Vec2 Stroke() { return random_.InsideUnitCircle() * kFastestStroke; }
    void FlipKey(Input& input);

    /// In pixels a frame.
    static constexpr float kFastestStroke = 12;

    Random random_;
    std::map<int, Finger> fingers_;
    std::set<Key> heldKeys_;
    int nextFinger_ = 1'000'000;  ///< Clear of the driver's own fingers.
};

}  // namespace rubble

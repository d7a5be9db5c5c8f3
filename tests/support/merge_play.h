#pragma once

#include <vector>

#include "modes/merge_fight/board.h"
#include "modes/merge_fight/fighter.h"
#include "support/played_game.h"

namespace rubble {

/// The merge-and-fight scene, played by a finger. Places count from 0.
class MergePlay : public PlayedGame {
public:
    static constexpr const char* kScene = "Merge & Fight";
    static constexpr int kEmpty = -1;

    using PlayedGame::PlayedGame;

    /// Opens the scene after the tutorial, with these stored values on the first places.
    void Open(const std::vector<int>& board, int level = 0, int money = 0);

    /// The stored value of each place, without the empty ones at the end.
    std::vector<int> Board();
    int Money();
    /// The living fighters of one side, oldest first.
    std::vector<Ref<merge_fight::NewSingleCharacter>> Fighters(bool enemies = false);

    /// Carries whoever stands at `feet` over each of the places in turn, and lets go.
    void Carry(Vec3 feet, const std::vector<int>& places);
    void Carry(int from, const std::vector<int>& places) { Carry(SeatOf(from), places); }
    /// Plays a fight that has begun until its result shows, and goes on to the next battle.
    void FinishBattle();

    Vec3 SeatOf(int place);
    /// Where a finger finds whoever stands at `feet`.
    Vec2 OnScreen(Vec3 feet);
};

}  // namespace rubble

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

    /// What one battle of a player who spends all there is came to.
    struct Battle {
        /// Of the level's root, from 0.
        int level = 0;
        bool won = false;
        /// The money before the shop, and what the fight earned.
        int balance = 0, pay = 0;
        /// The lower of the two prices as the fight began.
        int cheapest = 0;
    };
    /// Buys both kinds and merges twins for as long as either is possible.
    void BuyAndMerge();
    /// Buys and merges, then fights, and goes on to the next battle.
    Battle PlayBattle();

    Vec3 SeatOf(int place);
    /// Where a finger finds whoever stands at `feet`.
    Vec2 OnScreen(Vec3 feet);
};

}  // namespace rubble

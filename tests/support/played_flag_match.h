#pragma once

#include <random>
#include <string>

#include "modes/flag_to_flag/match.h"
#include "support/played_game.h"

namespace rubble {

/// Flag Forts, opened at the first countdown, and a player who can play a series by the controls.
class PlayedFlagMatch : public PlayedGame {
public:
    explicit PlayedFlagMatch(const DriveOptions& options = {});

    flag_to_flag::FlagToFlagGameController& match();
    Object& player();
    /// As the scoreboard shows it: "blue:red".
    std::string Score();

    /// Plays until the series ends or the time is up, and returns whether it ended. An active player walks the way
    /// that the bots take to the red flag and home again, and stops to shoot the red bots that it sees on the way,
    /// as a person does: it opens fire a moment after it has seen one, and its aim wavers. An idle one stands where
    /// each match puts it.
    bool PlaySeries(bool active, float seconds);

    /// What the player did in the series played last.
    struct Tally {
        int captures = 0;
        int deaths = 0;
        float damageTaken = 0;
    };
    const Tally& tally() const { return tally_; }

private:
    /// One step of the active player, which holds the keys and the fire button for the frames that follow.
    void Act();
    /// Whether the match runs and the player is in it, alive.
    bool Playing();
    /// The nearest red bot in reach and in sight, if any.
    Ref<Object> Target();
    void Walk(bool held);
    /// Steps aside for a moment when walking has got it nowhere, as a person who has run into a corner does.
    void Unstick(float now);
    void HoldFire(bool held);

    Tally tally_;
    /// Its own, so that its aim leaves the game's draws alone.
    std::minstd_rand aimDraws_;
    Ref<Object> sighted_;
    /// Since when it has seen `sighted_`.
    float sightedAt_ = 0;
    bool firing_ = false;
    bool walking_ = false;
    Vec3 lastGoodSpot_;
    float lastGoodAt_ = 0;
    float sidestepUntil_ = 0;
    bool sidestepping_ = false;
    /// It tries the other way each time.
    Key sidestepKey_ = Key::D;
};

}  // namespace rubble

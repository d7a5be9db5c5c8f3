/*
 * Drives the speed cliff scene for tests: the constructor loads it, and the helpers then walk the
 * player to a dock and into a boat. Player, health and boat are all looked up through the scene's
 * dock manager on each call, so nothing is cached between calls.
 */
#pragma once

#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/docks.h"
#include "sandbox/player/player_manager.h"
#include "support/played_game.h"

namespace rubble {

/// The speed cliff, just opened.
class CliffPlay : public PlayedGame {
public:
    static constexpr std::string_view kSceneName = "Speed Cliff";

    explicit CliffPlay(const DriveOptions& options = {}) : PlayedGame(options) { Load(kSceneName); }

    speed_cliff::DockManagerScript& docks() { return *game().Find<speed_cliff::DockManagerScript>(); }
    Object& player() { return *docks()._player; }
    // A reference, so a test can also set the health.
    float& health() { return player().Get<PlayerManager>()->_health; }
    /// The boat that the player is in, or none.
    Ref<Object> boat() { return docks().ReturnBoatPlayerIn(); }
    bool isRagdoll() { return boat() && boat()->Has<speed_cliff::InvisibleBoatForPlayerScript>(); }

    // The player's position is at the eyes, so the eye height is added to the feet.
    void StandAt(Vec3 feet) {
        player().SetPosition(feet + kUp * PlayerManager::kEyeHeight);
        Frames(3);
    }
    /// At the head of the slipway of dock 0, 1 or 2.
    void GoToDock(int index) {
        // The index is not checked, so it has to be 0, 1 or 2.
        const Ref<Object> all[] = {docks().firstDock, docks().secondDock, docks().thirdDock};
        StandAt(all[index]->position() - kForward);
    }
    // Picks the card named after the kind, such as "DuckCard", and gives the choice two frames
    // before boarding. The result is dereferenced, so boarding must have succeeded.
    Object& Board(int dock = 1, const std::string& kind = "Duck") {
        GoToDock(dock);
        Tap(kind + "Card");
        Frames(2);
        Tap("Board");
        return *boat();
    }
};

}  // namespace rubble

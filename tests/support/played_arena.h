#pragma once

#include <random>

#include "modes/big_mob/body_part.h"
#include "modes/big_mob/cars.h"
#include "support/played_game.h"

namespace rubble {

/// The giant arena, opened with its first monster and its cars in place.
class PlayedArena : public PlayedGame {
public:
    explicit PlayedArena(const DriveOptions& options = {});

    Object& player();
    Object& monster();
    big_mob::BubbaPartOfBodyScript& part(std::string_view name);
    big_mob::SpawnedCarsManager& cars() { return *game().Find<big_mob::SpawnedCarsManager>(); }

    /// The share of a part's voxels that is left.
    float LivingShare(std::string_view name);
    /// Chips at a part until less than `share` of it is left.
    void WearDown(std::string_view name, float share);
    /// Gets into a car of the set, and returns it.
    Object& Board(std::string_view name);
    /// Stands a car at rest on the ring road, at the mouth of the lane that is driven with that heading.
    void LineUp(Object& car, float heading, float aside = 0);
    /// Takes out a weapon, and waits until it can fire.
    void Choose(std::string_view weapon);
    /// Stands at a point and holds the fire button at a target for that long, then reloads. As a person's hand
    /// does, the aim wanders over the target: it is never the same point twice.
    void ShootAt(Vec3 feet, const Object& target, float seconds);
    /// Drives the car that the player is in at a point with the keys, at full throttle, until `done` holds or the
    /// time is up. Returns whether `done` held.
    bool DriveAt(Vec3 point, const std::function<bool()>& done, float seconds);

private:
    /// Its own, so that the aim leaves the game's draws alone.
    std::minstd_rand aimDraws_;
};

}  // namespace rubble

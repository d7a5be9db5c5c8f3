// What the tests of the tools share.
#pragma once

#include <gtest/gtest.h>

#include "content/sandbox/tools/tools.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/weapons/placement.h"
#include "sandbox/world/tags.h"
#include "support/played_sandbox.h"

namespace rubble {

using namespace content::tool_names;

/// A loose cube, 4 a side, that stands on the ground.
inline Body& AddCube(PlayedSandbox& play, Vec3 foot, float mass = 20) {
    return play.AddWall(foot + kUp * 2.0f, Vec3(4)).SetTag(tags::kGrabbable).Add<Body>().SetMass(mass);
}

/// A registered creature that stands in front of the player, with the crosshair on its chest.
inline MobBasicBehavior& FaceCreature(PlayedSandbox& play, std::string_view name) {
    Object& creature = play.Place(name, {0, 0, 14}, SpawnKindOf(play.sandbox().Template(name)));
    play.Wait(0.2f);
    play.AimAt(creature.Get<Collider>()->bounds().center() + kUp);
    return *creature.Get<MobBasicBehavior>();
}

}  // namespace rubble

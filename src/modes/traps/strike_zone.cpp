/*
 * Strikes all that is in a box around its object, at a steady beat, for as long as `isStriking` is
 * set. Each blow goes through the colliders in the box, cuts voxel models, tosses bodies and then
 * deals harm to the collider's object and to its body's. Ids gathered during the blow keep an
 * object from being hurt twice by it.
 */
#include "modes/traps/strike_zone.h"

#include <unordered_set>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::traps {
namespace {

/// The share of a toss that goes in a random direction.
constexpr float kScatter = 0.25f;
constexpr float kTumble = 5;

}  // namespace

void StrikeZone::OnFixedStep() {
    if (!isStriking || game().time() < nextBlow_) return;
    // Counted from now and not from when the blow was due, so a late one is never made up for:
    // after a blow at 5.03 with a period of 0.1, the next comes no sooner than 5.13.
    nextBlow_ = game().time() + strike_.period;

    std::unordered_set<std::uint64_t> struck;
    // Asks and marks in one go: a second call for the same object within a blow gives false.
    const auto isFresh = [&](const Object& target) { return struck.insert(target.id()).second; };
    const Pose pose = object().pose();
    for (const Ref<Collider>& collider :
         game().physics().OverlapBox(pose.position, strike_.size / 2.0f, pose.rotation)) {
        if (!collider || !isFresh(collider->object())) continue;
        const Ref<Body> body = collider->body();
        if (strike_.cut.strength > 0) CutInto(*collider);
        if (body && strike_.toss != Vec3()) Toss(*body);
        Hurt(collider->object(), object(), strike_.harm);
        // What is tossed by a limb or a bumper is out of reach by the next blow.
        if (body && isFresh(body->object())) Hurt(body->object(), object(), strike_.harm);
    }
}

void StrikeZone::CutInto(const Collider& collider) const {
    // What merely sticks to a model, such as a mine, is below it too.
    const Object& touched = collider.object();
    const auto classicModel = touched.Has<VoxelCollider>() ? touched.GetInParents<VoxelObject>() : nullptr;
    const auto dynamicModel = touched.GetInParents<DynamicVoxelObj>();
    if (!classicModel && !dynamicModel) return;

    const Cut& cut = strike_.cut;
    for (int tooth = 0; tooth < strike_.teeth; ++tooth) {
        // The middle of each of `teeth` equal shares of the width, from -0.5 to 0.5. Four teeth
        // give -0.375, -0.125, 0.125 and 0.375, which in a box 2 wide lie at -0.75 to 0.75.
        const float across = (tooth + 0.5f) / strike_.teeth - 0.5f;
        const Vec3 point = collider.ClosestPoint(object().PointToWorld(kRight * (across * strike_.size.x)));
        if (classicModel) classicModel->AddDestruction(cut.strength, point, DirectionTo(touched, object()), cut.reach);
        if (dynamicModel) dynamicModel->AddDestruction_Sphere(point, cut.reach);
    }
}

void StrikeZone::Toss(Body& body) const {
    if (const auto creature = body.Get<MobBasicBehavior>()) creature->LoseFooting();
    Random& random = game().random();
    // This replaces the old velocity and does not add to it. A toss of length 8 gets a random part
    // of up to 2.
    body.SetVelocity(object().DirectionToWorld(strike_.toss) +
                     random.InsideUnitSphere() * (kScatter * Length(strike_.toss)))
        .SetAngularVelocity(random.InsideUnitSphere() * kTumble);
}

}  // namespace rubble::traps

/*
 * Finds ground by casting rays from random origins, gathers targets from nearby colliders, and
 * turns objects by a fraction of the remaining way in each frame. Nothing is kept between calls,
 * so a caller that wants a full turn must call again every frame.
 */
#include "modes/simulated_multiplayer/bot_senses.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble::simulated_multiplayer {
namespace {

constexpr int kGroundTries = 40;
constexpr float kRayLength = 10000;
constexpr float kRayHeight = 10;

}  // namespace

std::optional<Vec3> FindGround(const Object& seeker, std::string_view tag, const std::function<Vec3()>& drawOrigin) {
    for (int tries = 0; tries < kGroundTries; ++tries) {
        // Just the first thing that the ray meets is tested, so a roof with another tag hides the
        // ground below it and costs one of the 40 tries.
        const auto hit = seeker.game().physics().Raycast({drawOrigin(), -seeker.up()}, kRayLength, {masks::kAim});
        if (hit && hit->object->HasTag(tag)) return hit->point;
    }
    return std::nullopt;
}

std::optional<Vec3> FindGroundAround(const Object& bot, std::string_view tag, float least, float most) {
    Random& random = bot.game().random();
    return FindGround(bot, tag, [&] {
        return bot.position() + Vec3{random.Float(least, most), kRayHeight, random.Float(least, most)};
    });
}

std::vector<Ref<Object>> AimsAround(const Object& seeker, float radius, bool (*isAim)(const Object&)) {
    std::vector<Ref<Object>> aims;
    for (const Ref<Collider>& collider : CollidersAround(seeker, radius)) {
        // An object with several colliders comes up several times here.
        if (isAim(collider->object())) MobsController::Enlist(aims, collider->object());
    }
    return aims;
}

bool IsCreatureOrPlayer(const Object& object) { return object.Has<MobBasicBehavior>() || object.Has<PlayerManager>(); }

void TurnTowards(Object& object, Vec3 point, float rate) {
    const Quat facing = LookRotation(point - object.position());
    // At a rate of 5 and a frame of 0.02 s this covers a tenth of what is left, so the turn slows
    // as it nears the point.
    object.SetRotation(Lerp(object.rotation(), facing, rate * object.game().deltaTime()));
}

void YawTowards(Object& object, Vec3 point, float rate) {
    // With the point brought to the object's own height, the direction has no vertical part.
    TurnTowards(object, WithY(point, object.position().y), rate);
}

}  // namespace rubble::simulated_multiplayer

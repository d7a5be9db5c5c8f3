#include "sandbox/combat/damage.h"

#include <functional>
#include <unordered_set>

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mode_hooks.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

/// Deals `amount`, if there is one, to the `Victim` of `target`, if it has one.
template <class Victim, class Amount, class Deal>
bool Strike(const Object& target, const std::optional<Amount>& amount, Deal deal) {
    const Ref<Victim> victim = amount ? target.Get<Victim>() : nullptr;
    if (victim) std::invoke(deal, *victim, *amount);
    return static_cast<bool>(victim);
}

template <class T>
Ref<T> AboveOrBelow(const Object& object) {
    const Ref<T> above = object.GetInParents<T>();
    return above ? above : object.GetInChildren<T>();
}

}  // namespace

bool Hurt(Object& target, Object& source, const Harm& harm) {
    const auto drain = [](auto& victim, float damage) { victim._health -= damage; };
    const auto knock = [&](PartOfBodyScript& part, Blow blow) {
        part.ObjectTouchedByBullet(source, blow.power, blow.damage);
    };
    return Strike<PartOfBodyScript>(target, harm.bodyPart, knock) ||
           (target.Has<NextbotScript>() && Strike<MobBasicBehavior>(target, harm.nextbot, drain)) ||
           Strike<MobBasicBehavior>(target, harm.creature, drain) ||
           Strike<PlayerManager>(target, harm.player, &PlayerManager::Hitted) ||
           Strike<PlayerManager>(target, harm.playerDirectly, drain) ||
           Strike<VehicleHealthManager>(target, harm.vehicle, &VehicleHealthManager::VehicleHitted) ||
           Strike<barrel>(target, harm.barrel, &barrel::Damage) ||
           Strike<BlastedBoat>(target, harm.boat, &BlastedBoat::DamagePlayer) ||
           Strike<BotHealth>(target, harm.bot, &BotHealth::Hurt);
}

std::vector<Ref<Collider>> CollidersAround(const Object& source, float radius, LayerMask layers) {
    return source.game().physics().OverlapSphere(source.position(), radius, {.layers = layers});
}

void HurtAround(Object& source, float radius, const Harm& harm) {
    std::unordered_set<std::uint64_t> hurt;
    for (const Ref<Collider>& collider : CollidersAround(source, radius)) {
        if (collider && hurt.insert(collider->object().id()).second) Hurt(collider->object(), source, harm);
    }
}

float KnockOf(const Contact& contact) {
    const Vec3 force = glm::abs(contact.impulse / Clock::kFixedStep);
    return std::max({force.x, force.y, force.z});
}

VoxelTarget VoxelTargetOf(const Object& touched) {
    return {AboveOrBelow<VoxelObject>(touched), AboveOrBelow<DynamicVoxelObj>(touched)};
}

Vec3 DirectionTo(const Object& target, const Object& source) {
    return Normalized(target.position() - source.position());
}

void CutAround(const Object& source, float radius, const Cut& cut) {
    // A mine that sticks to a model is below it, but its colliders are not the model's.
    const LayerMask models = LayerMask::All().Without({layers::kProjectile, layers::kBlast});
    for (const Ref<Collider>& collider : CollidersAround(source, radius, models)) {
        const Ref<VoxelObject> model = collider ? collider->object().GetInParents<VoxelObject>() : nullptr;
        if (!model) continue;
        model->AddDestruction(cut.strength, source.position(), DirectionTo(collider->object(), source), cut.reach);
    }
}

void CarveAround(const Object& source, float radius, float voxels) {
    for (const Ref<Collider>& collider : CollidersAround(source, radius)) {
        const Ref<DynamicVoxelObj> model = collider ? collider->object().GetInParents<DynamicVoxelObj>() : nullptr;
        if (model) model->AddDestruction_Sphere(source.position(), voxels);
    }
}

void SetOffExplosive(const Object& carrier) {
    if (const Ref<Explosive> explosive = carrier.Get<Explosive>()) explosive->Explode();
}

}  // namespace rubble

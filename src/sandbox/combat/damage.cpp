#include "sandbox/combat/damage.h"

#include <unordered_set>

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

constexpr HarmKind kHarmKinds[] = {HarmKind::BodyPart, HarmKind::Nextbot,        HarmKind::Creature,
                                   HarmKind::Player,   HarmKind::PlayerDirectly, HarmKind::Vehicle,
                                   HarmKind::Barrel,   HarmKind::Boat,           HarmKind::Bot};
/// The amount that `Harm` holds for each kind but a body part, in the order of the kinds.
constexpr std::optional<float> Harm::*kAmounts[] = {nullptr,       &Harm::nextbot,        &Harm::creature,
                                                    &Harm::player, &Harm::playerDirectly, &Harm::vehicle,
                                                    &Harm::barrel, &Harm::boat,           &Harm::bot};

bool Carries(const Harm& harm, HarmKind kind) {
    return kind == HarmKind::BodyPart ? harm.bodyPart.has_value()
                                      : (harm.*kAmounts[static_cast<int>(kind)]).has_value();
}

/// The part of `harm` that `Carries` for `kind`. An amount is a blow without power.
Blow BlowFor(const Harm& harm, HarmKind kind) {
    return kind == HarmKind::BodyPart ? *harm.bodyPart : Blow{.damage = *(harm.*kAmounts[static_cast<int>(kind)])};
}

Victim* AsVictim(Component& component) {
    return static_cast<Victim*>(component.type().Cast(component, TypeQuery::Of<Victim>()));
}

template <class T>
Ref<T> AboveOrBelow(const Object& object) {
    const Ref<T> above = object.GetInParents<T>();
    return above ? above : object.GetInChildren<T>();
}

}  // namespace

bool Hurt(Object& target, Object& source, const Harm& harm) {
    for (const HarmKind kind : kHarmKinds) {
        const Ref<Victim> victim = Carries(harm, kind) ? VictimOf(target, kind) : nullptr;
        if (!victim) continue;
        victim->TakeHarm(kind, source, BlowFor(harm, kind));
        return true;
    }
    return false;
}

Ref<Victim> VictimOf(const Object& target, HarmKind kind) {
    for (const auto& component : target.componentList()) {
        Victim* const victim = AsVictim(*component);
        if (victim && victim->TakesHarm(kind)) return Ref<Victim>(*component, *victim);
    }
    return nullptr;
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

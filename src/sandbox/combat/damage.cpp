/*
 * Finds what an attack reaches and delivers its harm or cuts. `Hurt` walks one shared table of
 * kinds in order of rank and asks `VictimOf` for a component that takes each kind; the first match
 * ends the search. The area functions start from the same sphere query: `HurtAround` then acts
 * once per object, while the cutting functions act once per collider. A kind that is missing from
 * the table is never looked for.
 */
#include "sandbox/combat/damage.h"

#include <algorithm>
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

/// A kind of harm in the order of lookup, with where `Harm` holds its amount: none for a body part, whose harm is a
/// blow.
struct Lookup {
    HarmKind kind;
    HarmAmount amount;
};

/// The sandbox's own kinds, to which the modes add theirs before anything is hurt.
std::vector<Lookup>& Order() {
    // A static inside a function is built at its first use, so `AddHarmKind` finds it complete
    // even when it is called while other globals are still being set up. The entries must stand in
    // rising rank, because `AddHarmKind` inserts by comparing with them.
    static std::vector<Lookup> order{{HarmKind::BodyPart, nullptr},
                                     {HarmKind::Nextbot, &Harm::nextbot},
                                     {HarmKind::Creature, &Harm::creature},
                                     {HarmKind::Player, &Harm::player},
                                     {HarmKind::PlayerDirectly, &Harm::playerDirectly},
                                     {HarmKind::Vehicle, &Harm::vehicle},
                                     {HarmKind::Barrel, &Harm::barrel}};
    return order;
}

bool Carries(const Harm& harm, const Lookup& lookup) {
    // A null member pointer stands for the body part, whose harm is a whole `Blow` and not a
    // single number.
    return lookup.amount ? (harm.*lookup.amount).has_value() : harm.bodyPart.has_value();
}

/// The part of `harm` that it `Carries` for that kind. An amount is a blow without power.
Blow BlowFor(const Harm& harm, const Lookup& lookup) {
    return lookup.amount ? Blow{.damage = *(harm.*lookup.amount)} : *harm.bodyPart;
}

Victim* AsVictim(Component& component) {
    // `Victim` is not a `Component` but a separate base beside it, as in `barrel`, so the
    // component's runtime type must supply the pointer. It is null for a component that is no
    // victim.
    return static_cast<Victim*>(component.type().Cast(component, TypeQuery::Of<Victim>()));
}

template <class T>
Ref<T> AboveOrBelow(const Object& object) {
    const Ref<T> above = object.GetInParents<T>();
    return above ? above : object.GetInChildren<T>();
}

}  // namespace

bool AddHarmKind(HarmKind kind, HarmAmount amount) {
    std::vector<Lookup>& order = Order();
    // The result is true here as well, so it does not tell whether the kind was new.
    if (std::ranges::any_of(order, [&](const Lookup& lookup) { return lookup.kind == kind; })) return true;
    // The new kind goes before the first one of higher rank: 3 entered into 1, 2, 4 gives 1, 2, 3,
    // 4. If none is higher, it goes to the end.
    const auto later = std::ranges::find_if(order, [&](const Lookup& lookup) { return kind < lookup.kind; });
    order.insert(later, {kind, amount});
    return true;
}

std::optional<HarmKind> HarmKindOf(HarmAmount amount) {
    for (const Lookup& lookup : Order()) {
        if (lookup.amount == amount) return lookup.kind;
    }
    return std::nullopt;
}

bool Hurt(Object& target, Object& source, const Harm& harm) {
    for (const Lookup& lookup : Order()) {
        const Ref<Victim> victim = Carries(harm, lookup) ? VictimOf(target, lookup.kind) : nullptr;
        if (!victim) continue;
        victim->TakeHarm(lookup.kind, source, BlowFor(harm, lookup));
        // Stopping here means that a target is hurt in one way only. With {.creature = 8, .vehicle
        // = 20}, something that takes both loses 8, because `Creature` comes before `Vehicle` in
        // the table.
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
    // The source's own colliders are not filtered out, so a caller that must spare itself has to
    // check, as `BombForToiletWithRockets::Push` does.
    return source.game().physics().OverlapSphere(source.position(), radius, {.layers = layers});
}

void HurtAround(Object& source, float radius, const Harm& harm) {
    std::unordered_set<std::uint64_t> hurt;
    for (const Ref<Collider>& collider : CollidersAround(source, radius)) {
        // `insert` reports true only for an id not seen before, so an object with three colliders
        // is hurt once. Child objects with colliders of their own count separately. A collider may
        // be gone by now, because an earlier victim's harm can destroy others.
        if (collider && hurt.insert(collider->object().id()).second) Hurt(collider->object(), source, harm);
    }
}

float KnockOf(const Contact& contact) {
    // An impulse is force times time, so dividing by the step gives the force. If the step were
    // 0.02 s, an impulse of (0, -8, 2) would give (0, 400, 100) and a knock of 400, enough for a
    // barrel whose limit is 300.
    const Vec3 force = glm::abs(contact.impulse / Clock::kFixedStep);
    return std::max({force.x, force.y, force.z});
}

VoxelTarget VoxelTargetOf(const Object& touched) {
    // The two searches are independent, so one model may be found above the object and the other
    // below it.
    return {AboveOrBelow<VoxelObject>(touched), AboveOrBelow<DynamicVoxelObj>(touched)};
}

Vec3 DirectionTo(const Object& target, const Object& source) {
    // `BombForToiletWithRockets::Push` relies on getting a zero vector when both positions are the
    // same.
    return Normalized(target.position() - source.position());
}

void CutAround(const Object& source, float radius, const Cut& cut) {
    // A mine that sticks to a model is below it, but its colliders are not the model's.
    const LayerMask models = LayerMask::All().Without({layers::kProjectile, layers::kBlast});
    for (const Ref<Collider>& collider : CollidersAround(source, radius, models)) {
        const Ref<VoxelObject> model = collider ? collider->object().GetInParents<VoxelObject>() : nullptr;
        if (!model) continue;
        // Each cut is centred on the source, but its direction is towards the collider that was
        // found, so a model with several colliders is cut in several directions.
        model->AddDestruction(cut.strength, source.position(), DirectionTo(collider->object(), source), cut.reach);
    }
}

void CarveAround(const Object& source, float radius, float voxels) {
    // Unlike `CutAround`, this leaves out no layer.
    for (const Ref<Collider>& collider : CollidersAround(source, radius)) {
        const Ref<DynamicVoxelObj> model = collider ? collider->object().GetInParents<DynamicVoxelObj>() : nullptr;
        if (model) model->AddDestruction_Sphere(source.position(), voxels);
    }
}

void SetOffExplosive(const Object& carrier) {
    if (const Ref<Explosive> explosive = carrier.Get<Explosive>()) explosive->Explode();
}

}  // namespace rubble

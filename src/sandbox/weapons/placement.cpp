/*
 * Sorts a template into a kind by the components it carries, and puts copies of templates on the
 * map. The placing step takes the kind from its order as given, and that kind decides the lift,
 * the facing and the registry list. A caller therefore normally asks for the kind first and passes
 * it on.
 */
#include "sandbox/weapons/placement.h"

#include "sandbox/combination/entety_factory.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/props/props.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/world/markers.h"

namespace rubble {
namespace {

constexpr float kAircraftLift = 0.7f;
constexpr float kBuildingLift = 0.4f;
constexpr float kPropLift = 0.1f;

// Creatures and `None` get no lift. A car brings its own height, so one with 0.5 that is put down
// at height 3 starts at 3.5, while an aircraft there starts at 3.7.
float LiftOf(const Object& original, SpawnKind kind) {
    if (kind == SpawnKind::Building) return kBuildingLift;
    if (kind == SpawnKind::Prop) return kPropLift;
    if (kind != SpawnKind::Vehicle) return 0;
    const Ref<CarController> car = original.Get<CarController>();
    return car ? car->height_from_ground : kAircraftLift;
}

bool StaysLevel(SpawnKind kind) {
    return kind == SpawnKind::Vehicle || kind == SpawnKind::Building || kind == SpawnKind::Prop;
}

}  // namespace

SpawnKind SpawnKindOf(const Object& original) {
    // Creatures are tested first, so the side decides even if other components are there. With
    // several flags set, nextbot wins over enemy, and enemy over ally.
    if (const Ref<MobBasicBehavior> creature = original.Get<MobBasicBehavior>()) {
        if (creature->isItNextbot) return SpawnKind::Nextbot;
        if (creature->isItEnemy) return SpawnKind::Enemy;
        return creature->isItAlly ? SpawnKind::Ally : SpawnKind::None;
    }
    if (original.Has<CarController>() || original.Has<HelicopterController>() ||
        original.Has<airbaloonflightscript>()) {
        return SpawnKind::Vehicle;
    }
    if (original.Has<BuildingScript>()) return SpawnKind::Building;
    return original.Has<PropScript>() ? SpawnKind::Prop : SpawnKind::None;
}

Object& PlaceTemplate(const Object& original, const PlacementOrder& order, MobsController& registry) {
    const Vec3 position = order.point + kUp * LiftOf(original, order.kind);
    // Measured from the lifted position, not from `order.point`.
    const Vec3 toPlacer = order.placer - position;
    const Quat rotation = LookRotation(StaysLevel(order.kind) ? Flat(toPlacer) : toPlacer);

    const Ref<MobBasicBehavior> creature = original.Get<MobBasicBehavior>();
    Object& copy = creature && order.factory ? order.factory->Create(*creature, position, rotation).object()
                                             : original.Copy(position, rotation);
    registry.Register(copy.SetActive(true), order.kind);
    if (const auto preview = copy.Get<PropTemplateScript>(); preview && order.kind == SpawnKind::Prop) {
        preview->SetThatItIsntTemplate();
    }
    return copy;
}

}  // namespace rubble

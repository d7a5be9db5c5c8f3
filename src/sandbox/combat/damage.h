// The ways in which weapons, blasts and traps hurt what they touch.
//
//     Hurt(*hit.object, object(), {.bodyPart = Blow{.power = 50, .damage = 8}, .creature = 8, .barrel = 2});
//     CutAround(object(), radius, {force, overrideMax});
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "sandbox/world/victim.h"

namespace rubble {

class Collider;
class DynamicVoxelObj;
class Object;
class VoxelObject;
struct Contact;

/// The damage that a hit does to each kind of thing, in the order in which the kinds are looked for. A kind that is
/// left out is not looked for, nor is one that no mode has entered.
struct Harm {
    std::optional<Blow> bodyPart;
    std::optional<float> nextbot;
    /// Any creature, a nextbot too.
    std::optional<float> creature;
    std::optional<float> player;
    /// Taken straight from the health: without a sound, and in creative mode too.
    std::optional<float> playerDirectly;
    std::optional<float> vehicle;
    std::optional<float> barrel;
    /// For the kinds that modes bring: boats and bots.
    std::optional<float> boat;
    std::optional<float> bot;
};

/// Where `Harm` holds the amount of a kind of harm.
using HarmAmount = std::optional<float> Harm::*;

/// Enters a kind of harm whose amount `Harm` holds at `amount` in the order of lookup, at the place of its rank. Each
/// mode enters the kinds of the victims that it brings as it is loaded. Entering a kind again changes nothing.
bool AddHarmKind(HarmKind kind, HarmAmount amount);
/// The kind entered for that amount, or none if no mode has entered one.
std::optional<HarmKind> HarmKindOf(HarmAmount amount);

/// Hurts `target` as the first of the kinds of `harm` that it is itself, whatever its parents are. False if none.
bool Hurt(Object& target, Object& source, const Harm& harm);
/// The first component of `target` itself that takes harm of `kind`, or none.
Ref<Victim> VictimOf(const Object& target, HarmKind kind);

/// Every collider within `radius` of `source`.
std::vector<Ref<Collider>> CollidersAround(const Object& source, float radius, LayerMask layers = LayerMask::All());
/// Hurts the objects of those colliders, each once however many it has.
void HurtAround(Object& source, float radius, const Harm& harm);

/// The largest force of a contact along any one axis.
float KnockOf(const Contact& contact);

/// The voxel models that an object belongs to or, failing that, holds. Either may be none.
struct VoxelTarget {
    Ref<VoxelObject> classicModel;
    Ref<DynamicVoxelObj> dynamicModel;
};

VoxelTarget VoxelTargetOf(const Object& touched);

/// A hit on a classic voxel model.
struct Cut {
    float strength = 0;
    /// In voxels.
    float reach = 0;
};

/// The unit vector along which `source` strikes `target`.
Vec3 DirectionTo(const Object& target, const Object& source);

/// Cuts the destructible classic models around `source`, once for each of their colliders within `radius`.
void CutAround(const Object& source, float radius, const Cut& cut);
/// Takes a ball of `voxels` around `source` out of the dynamic models within `radius`.
void CarveAround(const Object& source, float radius, float voxels);
/// Sets off the `Explosive` of an object, if it has one.
void SetOffExplosive(const Object& carrier);

}  // namespace rubble

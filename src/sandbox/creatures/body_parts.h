// Bodies that come apart: parts break off when they are shot or struck hard, and acid eats them one after another.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/world/victim.h"

namespace rubble {

class MeshRenderer;
class PartOfBodyScript;

struct PartHit {
    PartOfBodyScript& part;
    /// The weapon, blast volume or trap that dealt it.
    const Object& source;
    float damage;
};

/// The list of a figure's parts, on its root. At its start it makes the first collider of each a trigger.
class BodyHolder : public Component {
public:
    static constexpr float kFallApartPower = 100;

    /// The torso, which acid eats last.
    Ref<Object> main_body_part;
    /// Parts that were shot off stay listed, so it may hold dead entries.
    std::vector<Ref<Object>> body_parts;

    /// A part that was still attached took a hit, whether or not it comes off.
    Event<PartHit> onPartHit;
    /// A part has broken off or melted away.
    Event<Ref<PartOfBodyScript>> onPartLost;

    /// Breaks off every listed part that has no health.
    void FallApart();
    /// Lists every part on and below its object.
    void GetBodyParts();

private:
    void OnStart() override;
};

/// One part of a body, on the object of its collider.
class PartOfBodyScript : public Component, public Victim {
public:
    /// The root of the figure. A part that has come off may outlive it.
    Ref<Object> BodyHolderObj;
    /// No hit lowers it, and only without any does a hit break the part off. Acid takes three seconds over it.
    float _body_part_health = 0;
    /// Whether it is still attached.
    bool isItAlivePart = true;
    /// Whether its own object is what is seen and flies off. Otherwise `partOfskin` is seen until the part breaks, and
    /// the inactive `partOfBodyRealObj` flies off in its place.
    bool isToilet = true;
    Ref<Object> partOfskin;
    Ref<Object> partOfBodyRealObj;
    /// A contact that pushes with more force than this along any axis breaks it off, whatever its health.
    float MinImpulsToDestruct = 10000;
    bool isPartAcided = false;
    /// Whether it has passed its acid on, which it does once.
    bool isItAcidedAnotherPart = false;
    /// The coat that fades in, and that coat as it began.
    Material acid_material;
    Material init_acid_material;
    Ref<Object> init_acid_effect;
    float init_body_part_health = 0;

    /// Breaks it off if it has no health. A `power` of 100 gives the piece a speed of 2.
    void ObjectTouchedByBullet(const Object& bullet, float power, float _damage);
    /// Takes its object out of the body, and pushes it if it has a rigid body.
    void ObjectInBombZone(const Object& bullet, float power);
    /// `copy_mat` should blend, from alpha 0. A copy of `effect` is put on each part that the acid reaches, turned by
    /// -90 degrees about x and ten times its size.
    void PartTouchedWithAcidSyringe(const Material& copy_mat, Ref<Object> effect);
    bool ReturnAcidStatus() const { return isPartAcided; }
    void TurnGravityOn();

    bool TakesHarm(HarmKind kind) const override { return kind == HarmKind::BodyPart; }
    void TakeHarm(HarmKind, const Object& source, Blow blow) override {
        ObjectTouchedByBullet(source, blow.power, blow.damage);
    }

    /// What flies off when it breaks.
    Ref<Object> piece() const { return isToilet ? object() : partOfBodyRealObj; }

private:
    void OnContactEnter(const Contact& contact) override;
    void OnFixedStep() override;

    Ref<BodyHolder> holder() const;
    void BreakOff(float power);
    /// Takes the piece out of the figure and schedules its removal.
    void Detach();
    void LeaveList();
    void AnnounceLoss();

    /// The first listed part, other than the main one, that acid has yet to reach.
    Ref<PartOfBodyScript> NextLimbToEat() const;
    void StartAcidEating(const Material& material, Ref<Object> effect);
    std::vector<Ref<MeshRenderer>> renderers() const;
    void Eat();
    void SpreadAcid();
    void DieOfAcid();

    Ref<Object> acidBubbles_;
};

/// Removes a piece that has come off.
class destroyPartOfBody : public Component {
public:
    void SetUpDeleting(float minTime, float maxTime);

private:
    void DeleteObj() { object().Destroy(); }
};

}  // namespace rubble

/*
 * Takes parts off a figure through hits, hard contacts and acid. BreakOff and DieOfAcid both go
 * through Detach, which clears isItAlivePart, so that a part is lost once; BreakOff then shows and
 * pushes the piece, while acid leaves nothing to see. Parts find their figure through
 * BodyHolderObj and not through the parent, so lists and events still work after the piece is
 * unparented. Acid advances in fixed steps and passes from part to part, with the main part last.
 */
#include "sandbox/creatures/body_parts.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr float kShortestLitter = 4;
constexpr float kLongestLitter = 8;
constexpr float kImpactThresholdPerPower = 100;

constexpr float kStepsToEat = 150;
constexpr float kSpreadingAlpha = 0.4f;
constexpr float kAcidEffectScale = 10;

/// The collider of the first of these kinds that `object` has.
template <class... Kinds>
Ref<Collider> FirstCollider(const Object& object) {
    Ref<Collider> found;
    (void)((found = object.Get<Kinds>()) || ...);
    return found;
}

// Scaling by the mass makes the speed gained independent of it.
void Push(Body& body, float power) { body.AddRelativeForce(body.object().forward() * (power * body.mass())); }

}  // namespace

void BodyHolder::OnStart() {
    for (const Ref<Object>& part : body_parts) {
        if (!part) continue;
        const auto collider = FirstCollider<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>(*part);
        if (collider) collider->SetTrigger(true);
    }
}

void BodyHolder::FallApart() {
    // The loop runs on a copy, since listeners to onPartHit and onPartLost may change the list
    // meanwhile.
    for (const Ref<Object>& entry : std::vector(body_parts)) {
        const auto part = entry ? entry->Get<PartOfBodyScript>() : nullptr;
        if (part) part->ObjectTouchedByBullet(object(), kFallApartPower, 0);
    }
}

void BodyHolder::GetBodyParts() {
    body_parts.clear();
    for (const auto& part : object().GetAllInChildren<PartOfBodyScript>(Search::Everything)) {
        body_parts.emplace_back(part->object());
    }
}

// Breaking off

Ref<BodyHolder> PartOfBodyScript::holder() const { return BodyHolderObj ? BodyHolderObj->Get<BodyHolder>() : nullptr; }

void PartOfBodyScript::ObjectTouchedByBullet(const Object& bullet, float power, float _damage) {
    if (!isItAlivePart) return;
    // Raised before the health is checked, so that a part that holds reports its hit too.
    if (const auto body = holder()) body->onPartHit.Raise({*this, bullet, _damage});
    if (_body_part_health > 0) return;
    if (isToilet) {
        // BodyHolder::OnStart makes colliders triggers, and a piece that stayed one would fall
        // through the ground.
        if (const auto box = Get<BoxCollider>()) box->SetTrigger(false);
        // Has to be there before BreakOff, because Detach schedules the removal only of a piece
        // that has this component.
        object().GetOrAdd<destroyPartOfBody>();
    }
    BreakOff(power);
}

void PartOfBodyScript::OnContactEnter(const Contact& contact) {
    if (!isItAlivePart || KnockOf(contact) <= MinImpulsToDestruct) return;
    const auto creature = BodyHolderObj ? BodyHolderObj->Get<MobBasicBehavior>() : nullptr;
    if (!creature) return;
    creature->WakeWorld();
    // The creature loses all that the part had left: with a part of 30, its 100 becomes 70. At
    // zero health and detached, the part is no longer eaten by acid either.
    creature->_health -= std::exchange(_body_part_health, 0);
    LeaveList();
    // The push grows with the threshold: 10000 gives a power of 100, as much as FallApart uses.
    BreakOff(MinImpulsToDestruct / kImpactThresholdPerPower);
}

void PartOfBodyScript::ObjectInBombZone(const Object&, float power) {
    object().SetParent(nullptr);
    if (const auto body = Get<Body>()) Push(*body, power);
    LeaveList();
}

void PartOfBodyScript::TurnGravityOn() { object().GetOrAdd<Body>(); }

void PartOfBodyScript::BreakOff(float power) {
    Detach();
    Push(piece()->SetActive(true).GetOrAdd<Body>(), power);
    AnnounceLoss();
}

void PartOfBodyScript::Detach() {
    isItAlivePart = false;
    piece()->SetParent(nullptr);
    if (const auto removal = piece()->Get<destroyPartOfBody>()) removal->SetUpDeleting(kShortestLitter, kLongestLitter);
    if (isToilet) return;
    // The bare "true" is intended: it marks each skinned part that comes off.
    game().log().Info("true");
    if (const auto own = FirstCollider<BoxCollider, CapsuleCollider, SphereCollider>(object())) own->SetEnabled(false);
    partOfskin->SetActive(false);
    if (acidBubbles_) acidBubbles_->Destroy();
}

void PartOfBodyScript::LeaveList() {
    if (const auto body = holder()) MobsController::Delist(body->body_parts, object());
}

void PartOfBodyScript::AnnounceLoss() {
    if (const auto body = holder()) body->onPartLost.Raise(*this);
}

// Acid

Ref<PartOfBodyScript> PartOfBodyScript::NextLimbToEat() const {
    const auto body = holder();
    if (!body) return nullptr;
    for (const Ref<Object>& entry : body->body_parts) {
        const auto part = entry && entry != body->main_body_part ? entry->Get<PartOfBodyScript>() : nullptr;
        if (part && part->isItAlivePart && !part->isPartAcided) return part;
    }
    return nullptr;
}

void PartOfBodyScript::PartTouchedWithAcidSyringe(const Material& copy_mat, Ref<Object> effect) {
    const auto body = holder();
    if (isPartAcided || !body) return;
    // Acid on the main part goes to the first untouched limb instead, and does so once; more of it
    // has no effect while such limbs remain. With none left, the main part itself is eaten. The
    // call for the limb goes no deeper, as NextLimbToEat never returns the main part.
    const auto limb = body->main_body_part == object() ? NextLimbToEat() : nullptr;
    if (!limb) return StartAcidEating(copy_mat, effect);
    if (!std::exchange(isItAcidedAnotherPart, true)) limb->PartTouchedWithAcidSyringe(copy_mat, effect);
}

void PartOfBodyScript::StartAcidEating(const Material& material, Ref<Object> effect) {
    init_body_part_health = _body_part_health;
    acid_material = init_acid_material = material;
    init_acid_effect = effect;
    if (effect) {
        acidBubbles_ =
            effect->Copy(object().position(), Euler(-90, 0, 0)).SetLocalScale(kAcidEffectScale).SetParent(object());
        if (const auto bubbles = acidBubbles_->Get<ParticleSystem>())
            bubbles->SetStartColor(material.color.WithAlpha(1));
    }
    for (const Ref<MeshRenderer>& renderer : renderers()) {
        // The coat goes in both first and last, and Eat relies on these two places when it
        // replaces it in each step.
        renderer->materials.insert(renderer->materials.begin(), material);
        renderer->materials.push_back(material);
    }
    isPartAcided = true;
}

std::vector<Ref<MeshRenderer>> PartOfBodyScript::renderers() const {
    std::vector<Ref<MeshRenderer>> found;
    // A skinned part has its hidden piece coated along with the visible skin, so that a piece that
    // breaks off midway shows the acid too.
    if (piece()) found.push_back(piece()->Get<MeshRenderer>());
    if (!isToilet && partOfskin) found.push_back(partOfskin->Get<MeshRenderer>());
    PruneDead(found);
    return found;
}

void PartOfBodyScript::OnFixedStep() {
    if (!isPartAcided) return;
    if (_body_part_health > 0) {
        Eat();
    } else if (isItAlivePart) {
        DieOfAcid();
    }
}

void PartOfBodyScript::Eat() {
    // A part of 30 loses 0.2 a step and lasts about 150 steps, in which the alpha rises by 1. From
    // alpha 0 the acid spreads after about 60 steps, while this part is still being eaten.
    acid_material.color.a += 1 / kStepsToEat;
    _body_part_health -= init_body_part_health / kStepsToEat;
    for (const Ref<MeshRenderer>& renderer : renderers()) {
        renderer->materials.front() = renderer->materials.back() = acid_material;
    }
    if (acid_material.color.a > kSpreadingAlpha && !std::exchange(isItAcidedAnotherPart, true)) SpreadAcid();
}

void PartOfBodyScript::SpreadAcid() {
    Ref<PartOfBodyScript> next = NextLimbToEat();
    // When acid has reached all the limbs, the main part is next. It gets the initial material, so
    // that its coat starts as faint as this one did.
    if (!next && holder() && holder()->main_body_part) next = holder()->main_body_part->Get<PartOfBodyScript>();
    if (next && next->isItAlivePart) next->PartTouchedWithAcidSyringe(init_acid_material, init_acid_effect);
}

void PartOfBodyScript::DieOfAcid() {
    Detach();
    if (isToilet) {
        // The piece is hidden here instead of dropped. For a skinned part, Detach has hidden the
        // skin and the piece is not activated.
        object().SetActive(false);
        if (const auto renderer = Get<MeshRenderer>()) renderer->SetEnabled(false);
    }
    LeaveList();
    AnnounceLoss();
}

void destroyPartOfBody::SetUpDeleting(float minTime, float maxTime) {
    After(game().random().Float(minTime, maxTime), &destroyPartOfBody::DeleteObj);
}

}  // namespace rubble

/*
 * Injects what the view's centre ray hits with the chosen dose, which can resize a creature,
 * change its side, burn a body part with acid or turn a vehicle evil. The trigger flag is polled
 * each frame and a cycle limits the shots. A change of side has to keep three records in
 * agreement: the marker component, the registry's lists and the creature's own flags.
 */
#include "sandbox/weapons/syringe.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

// Sizes and steps, as shares of the size that a creature was made in.
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 2;
constexpr float kStepBelowNormal = 0.1f;
constexpr float kStepAboveNormal = 0.2f;

// Steps are coarser above normal size than below it. Growing from 1 goes to 1.2, 1.4 and on to
// about 2, where the step becomes 0; shrinking from 1 goes down by 0.1 to about 0.5.
float GrowingStep(float size) { return size < 1 ? kStepBelowNormal : size < kLargest ? kStepAboveNormal : 0; }
float ShrinkingStep(float size) { return size > 1 ? -kStepAboveNormal : size > kSmallest ? -kStepBelowNormal : 0; }

void Resize(const MobBasicBehavior& creature, float (*stepFrom)(float size)) {
    const auto normal = creature.Get<MobInitialSizeScript>();
    if (creature.isItNextbot || !normal) return;
    const Vec3 scale = creature.object().localScale();
    // The x axis alone gives the current share, and the step is a share of the initial scale, so
    // proportions are kept. A creature made at 1.5 and still that size grows by 0.3 to 1.8.
    creature.object().SetLocalScale(scale + normal->initial_scale * stepFrom(scale.x / normal->initial_scale.x));
}

/// The creature that `target` is, or is or was a part of. None if that is gone.
Ref<MobBasicBehavior> CreatureOf(const Object& target) {
    if (const auto creature = target.Get<MobBasicBehavior>()) return creature;
    const auto part = target.Get<PartOfBodyScript>();
    return part && part->BodyHolderObj ? part->BodyHolderObj->Get<MobBasicBehavior>() : nullptr;
}

void MarkAsEnemy(Object& creature) {
    if (const auto marker = creature.Get<AllyScript>()) {
        // The particle is reached through the old marker, so this has to come before the marker is
        // removed.
        marker->TurnViruseParticle(true);
        marker->RemoveNow();
    }
    creature.Add<EnemyScript>();
}

void MarkAsAlly(Object& creature) {
    if (const auto marker = creature.Get<EnemyScript>()) {
        if (marker->virus_particle) marker->virus_particle->SetActive(true);
        marker->RemoveNow();
    }
    creature.Add<AllyScript>();
}

/// Only once in a creature's life, and only if the registry agrees about the side that it is on.
void ChangeSide(MobBasicBehavior& creature) {
    // Kept in a local because the flags are overwritten below. It also picks which list is the old
    // side and which the new.
    const bool wasAlly = creature.isItAlly;
    if (creature.isVirused || !(wasAlly || creature.isItEnemy)) return;
    MobsController& registry = *creature._mobs_controller_obj;
    MobsController::List& oldSide = wasAlly ? registry.allies : registry.enemies;
    MobsController::List& newSide = wasAlly ? registry.enemies : registry.allies;
    Object& object = creature.object();
    // Checked before anything is changed, so a creature that the registry lists otherwise keeps
    // its marker, lists and flags as they were.
    if (!MobsController::IsListed(oldSide, object) || MobsController::IsListed(newSide, object)) return;

    wasAlly ? MarkAsEnemy(object) : MarkAsAlly(object);
    MobsController::Delist(oldSide, object);
    MobsController::Enlist(newSide, object);
    creature.isItEnemy = wasAlly;
    creature.isItAlly = !wasAlly;
    // Blocks any later change of side, so a second dose does not turn the creature back.
    creature.isVirused = true;
}

/// With `always`, it counts as infected even if it does not change its side.
void Infect(MobBasicBehavior& creature, bool always) {
    // Has to come before the flag is set, because `ChangeSide` refuses a creature that is already
    // infected.
    ChangeSide(creature);
    creature.isVirused |= always;
    // Runs even when the side stayed the same.
    creature.StopBehaviorInViruseChange();
}

void Corrupt(const Object& target) {
    const auto vehicle = target.Get<CarEvilnessController>();
    if (vehicle && !vehicle->isAlreadyEvil) vehicle->TransformIntoEvilness();
}

}  // namespace

void syringer_script::Change_Syringer_Icon(const Material& mat) {
    // Both meshes must already have a material in the slot that is replaced.
    matrix->Get<MeshRenderer>()->materials.at(kMatrixSlot) = mat;
    trigger->Get<MeshRenderer>()->materials.at(kTriggerSlot) = mat;
}

void syringer_script::OnFrame() {
    if (syringer_shoot) Shoot_Syringer();
}

std::optional<RayHit> syringer_script::Aim() const {
    return game().physics().Raycast(player_cam->CenterRay(), maxEffectDistance, {layer_mask});
}

void syringer_script::Shoot_Syringer() {
    // `OnFrame` calls this in every frame while the flag is set, so this test alone spaces the
    // shots.
    if (!CycleIsOver(nextTimeToShoot, game().time(), syringer_shootCycle)) return;
    anim->SetTrigger("shoot");
    syringeTrigger_anim->SetTrigger("shoot");
    syringer_sound->Play();

    const auto hit = Aim();
    // A miss has already played the animations and the sound. `onHit`, in contrast, is raised for
    // whatever the ray strikes, even if the dose has no effect on it.
    if (!hit) return;
    Inject(*hit->object);
    onHit.Raise(hit->point);
}

void syringer_script::Inject(Object& target) const {
    // Evil and acid act on the very object that was hit. The doses further down look for the
    // creature that it belongs to, so a hit on a limb counts for the whole body.
    if (cur_syringer == doses::kEvil) return Corrupt(target);
    if (cur_syringer == doses::kAcid) {
        const auto part = target.Get<PartOfBodyScript>();
        // A part that already has acid on it is not treated again.
        if (part && !part->ReturnAcidStatus()) part->PartTouchedWithAcidSyringe(acid_mat, acid_part_syst);
        return;
    }

    const Ref<MobBasicBehavior> creature = CreatureOf(target);
    if (!creature) return;
    if (cur_syringer == doses::kGrow) {
        Resize(*creature, GrowingStep);
    } else if (cur_syringer == doses::kShrink) {
        Resize(*creature, ShrinkingStep);
    } else if (cur_syringer == doses::kVirus && (creature->isItAlly || creature->isItEnemy)) {
        // A hit on the creature's own object infects it for certain. Through a body part, it
        // counts as infected only if its side really changed.
        Infect(*creature, target.Has<MobBasicBehavior>());
    }
}

// The creature must have a `MobBasicBehavior`. Its side is not tested here, so one without a side
// is marked as infected too.
void syringer_script::SetVirusToMob(Object& creature) { Infect(*creature.Get<MobBasicBehavior>(), true); }

void syringer_script::MadeEvilCar() {
    // Uses the same aim as a shot, but skips the cycle, the chosen dose, the animations and
    // `onHit`.
    if (const auto hit = Aim()) Corrupt(*hit->object);
}

}  // namespace rubble

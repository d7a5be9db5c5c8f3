/*
 * Runs the weapons that work by touch: one that is swung or thrown, a pair of boxing gloves, and a
 * drill. The controlling scripts switch isPunching or isDrilling on the glove or the bit, which
 * does the harm itself. It does so by two paths: OnFrame carves dynamic voxel models nearby, while
 * OnTriggerStay cuts a classic model or, where there is none, hurts what it touches.
 */
#include "sandbox/weapons/melee.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/combat/damage.h"
#include "sandbox/combat/firearms.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

/// How near a dynamic model must be.
constexpr float kGloveReach = 1;
constexpr float kDrillReach = 0.3f;
/// The radius of the drill's hole in a dynamic model, in voxels for each unit of force.
constexpr float kDrillBore = 3;
/// A punch ends this long before the next.
constexpr float kPauseBetweenPunches = 0.05f;

/// What a touch of some force does in one physics step.
Harm TouchHarm(float force, float creatureFactor) {
    // It adds up over the steps that a touch lasts. A force of 0.5 gives a body part 4 and a
    // barrel 1; a creature gets 1 from a glove and 4 from the drill.
    return {
        .bodyPart = Blow{.power = 50, .damage = force * 8}, .creature = force * creatureFactor, .barrel = force * 2};
}

constexpr float kGloveCreatureFactor = 2;
constexpr float kDrillCreatureFactor = 8;

}  // namespace

void Demo_Weapon::Throw_Weapon() {
    if (!isThrowable || !CycleIsOver(nextTimeToThrow, game().time(), fireCycle)) return;
    if (const Ref<Body> thrown = throwingPrefab->Copy(object().position(), object().rotation()).Get<Body>()) {
        thrown->AddForce(mainCamera->object().forward() * throwingForce, ForceMode::VelocityChange);
        thrown->AddTorque(game().random().InsideUnitSphere() * throwingTorque, ForceMode::VelocityChange);
    }
    // Only the renderers go off, so the object itself stays active while its copy flies.
    Show(false, Search::ActiveOnly);
    After(fireCycle, &Demo_Weapon::Activate);
}

void Demo_Weapon::OnStart() {
    ani = Get<Animator>();
    // Both times start one cycle ahead, so a weapon just brought in can neither strike nor be
    // thrown at once.
    nextTimeToFire = nextTimeToThrow = game().time() + fireCycle;
}

void Demo_Weapon::OnFrame() {
    // A throw holds back the next blow too.
    if (!isHitting || !isHitable || game().time() <= nextTimeToThrow ||
        !CycleIsOver(nextTimeToFire, game().time(), fireCycle)) {
        return;
    }
    if (ani) ani->SetTrigger("Hit");
    if (const Ref<HammerController> head = Get<HammerController>()) head->Shoot();
}

void Demo_Weapon::Show(bool shown, Search among) const {
    for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>(among))
        renderer->SetEnabled(shown);
}

void BoxingGloveDamageScript::OnFrame() {
    if (isPunching) CarveAround(object(), kGloveReach, force);
}

void BoxingGloveDamageScript::OnTriggerStay(Collider& other) {
    if (!isPunching) return;
    Object& touched = other.object();
    if (const Ref<VoxelObject> model = touched.GetInParents<VoxelObject>()) {
        model->AddDestruction(force, object().position(), DirectionTo(touched, object()), overrideMax);
    } else {
        Hurt(touched, object(), TouchHarm(force, kGloveCreatureFactor));
    }
}

void BoxingGlovesScript::OnCreate() {
    left_glove_init_position = left_glove->localPosition();
    right_glove_init_position = right_glove->localPosition();
    left_glove_init_localScale = left_glove->localScale();
    right_glove_init_localScale = right_glove->localScale();
}

void BoxingGlovesScript::OnFixedStep() {
    if (isPunching) Punch();
}

void BoxingGlovesScript::SetPunching(bool punching) {
    isPunching = punching;
    // Before OnCreate the resting poses have not been recorded, and setting them would move the
    // gloves to default values.
    if (!created()) return;
    // The animation may be cut off at any point of a punch, so both gloves are put back at the
    // start and at the end.
    left_glove->SetLocalPosition(left_glove_init_position).SetLocalScale(left_glove_init_localScale);
    right_glove->SetLocalPosition(right_glove_init_position).SetLocalScale(right_glove_init_localScale);
}

void BoxingGlovesScript::Punch() {
    if (!CycleIsOver(nextTimeToPunch, game().time(), punch_cycle)) return;
    const Object& glove = isLeftGlovePunch ? *left_glove : *right_glove;
    const Ref<BoxingGloveDamageScript> fist = glove.Get<BoxingGloveDamageScript>();
    fist->isPunching = true;
    glove.Get<Animator>()->SetTrigger("punch");
    Run(StopGloveDamage(fist));
    (isLeftGlovePunch ? left_glove_punch_sound : right_glove_punch_sound)->Play();
    isLeftGlovePunch = !isLeftGlovePunch;
}

// With a punch_cycle of 0.5 a glove does harm for 0.45 seconds and is off before the other one
// starts. The reference is taken by value, because the caller's local is gone when the routine
// resumes.
Routine BoxingGlovesScript::StopGloveDamage(Ref<BoxingGloveDamageScript> glove) const {
    co_await Seconds(punch_cycle - kPauseBetweenPunches);
    glove->isPunching = false;
}

void DrillBitScript::OnFrame() {
    // A force of 0.5 bores a hole with a radius of 1.5 voxels.
    if (isDrilling) CarveAround(object(), kDrillReach, force * kDrillBore);
}

void DrillBitScript::OnTriggerStay(Collider& other) {
    if (!isDrilling) return;
    Object& touched = other.object();
    if (const Ref<VoxelObject> model = touched.GetInParents<VoxelObject>()) {
        // Has to come before the cut, so that the model's own sound is off by then; drillSound
        // plays meanwhile.
        model->TurnOffTheSoundOfDestruct();
        model->ComputeCollision(force, object().position(), DirectionTo(touched, object()), overrideMax);
    } else {
        Hurt(touched, object(), TouchHarm(force, kDrillCreatureFactor));
    }
}

// Flag, animation and sound change together here. Setting isDrilling elsewhere would leave a bit
// that cuts in silence or whirs without cutting.
void DrillScript::SetDrilling(bool drilling) {
    _drill_bit->isDrilling = drilling;
    anim->SetBool("drill", drilling);
    drilling ? drillSound->Play() : drillSound->Stop();
}

}  // namespace rubble

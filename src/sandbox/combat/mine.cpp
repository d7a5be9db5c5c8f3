/*
 * Flies a mine until it touches something, then replaces it there with a stuck copy that beeps and
 * blows up when its fuse ends. The fixed step counts the fuse down in flight too, so a mine that
 * sticks to nothing still bursts. `isBursted` lets a single explosion through, and a flying mine
 * that has left its copy sets it to retire without one.
 */
#include "sandbox/combat/mine.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/passing_effects.h"

namespace rubble {
namespace {

constexpr float kBeepVolume = 2;
/// With this much fuse left it beeps faster, by this much.
constexpr float kHurryTime = 2;
constexpr float kHurry = 3;
/// It bursts this much early, so that its bomb's own countdown never gets to.
constexpr float kBurstLead = 0.04f;

}  // namespace

void MineScript::ActivateMine() {
    if (const Ref<Body> body = Get<Body>()) body->SetKinematic(true);
    isItActivated = true;
    BeepSound();
}

void MineScript::BeepSound() {
    beep->Play();
    timer->SetActive(!timer->activeSelf());
    // Each call books the next, so another call from outside would start a second chain of beeps.
    // With 0.8 between beeps, the gap drops to about 0.27 once 2 seconds or less remain.
    After(TimeToBurst > kHurryTime ? time_between_beeps : time_between_beeps / kHurry, &MineScript::BeepSound);
}

void MineScript::ExplodeRightNow() {
    if (!std::exchange(isBursted, true)) BlowUp(object());
}

void MineScript::OnStart() {
    if (const Ref<Demo_Bomb> bomb = Get<Demo_Bomb>()) TimeToBurst = bomb->triggerDelay;
    beep->volume = kBeepVolume;
}

void MineScript::OnFrame() {
    if (!isItActivated) {
        FaceGun();
    } else if (object().localPosition() != holdedPosition) {
        object().SetLocalPosition(holdedPosition);
    }
}

void MineScript::OnFixedStep() {
    TimeToBurst -= Clock::kFixedStep;
    if (TimeToBurst > kBurstLead || isBursted) return;
    LeaveBehind(burst->object());
    burst->Play();
    ExplodeRightNow();
}

void MineScript::OnContactEnter(const Contact& contact) {
    const Ref<Object> surface = contact.object;
    if (isItActivated || isBursted || !surface || surface->Has<PlayerManager>() || surface->Has<MineProof>()) return;
    FaceGun();
    Get<Body>()->SetKinematic(true);
    Get<BoxCollider>()->SetEnabled(false);
    LeaveCopyOn(*surface);
    // Its own fuse must not run out in the steps that this frame still has.
    isItActivated = isBursted = true;
    // Now that this one counts as stuck, `OnFrame` would otherwise move it to an outdated
    // position.
    holdedPosition = object().localPosition();
    object().Destroy();
}

void MineScript::FaceGun() const {
    if (obj_to_look_at) object().LookAt(obj_to_look_at->position());
}

void MineScript::LeaveCopyOn(Object& surface) const {
    Object& copy = mine->Copy(object().position(), object().rotation()).SetParent(surface);
    MineScript& stuck = *copy.Get<MineScript>();
    // Read after the parent is set, so it is relative to the surface and the mine rides along when
    // that moves.
    stuck.holdedPosition = copy.localPosition();
    stuck.ActivateMine();
    // The copy comes from the template, so the damage that the gun gave this mine has to be passed
    // on.
    if (const auto blast = object().GetInChildren<BombSphereScript>()) SetBlastDamage(copy, blast->_damage);
    if (const auto registry = game().Find<MobsController>()) MobsController::Enlist(registry->buildings, copy);
}

}  // namespace rubble

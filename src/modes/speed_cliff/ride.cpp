#include "modes/speed_cliff/ride.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/docks.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "sandbox/world/passing_effects.h"
#include "sandbox/world/tags.h"

namespace rubble::speed_cliff {
namespace {

/// On top of gravity, which alone would let a fast boat sail over half of the course.
constexpr float kDownforce = 14;
/// The share of its speed along each axis that a boat loses in a second at sea.
const Vec3 kSeaDrag{0.9f, 5, 0.7f};
/// A slower boat points as if it went this fast, so that it never lies across the slide.
constexpr float kSteerageSpeed = 32;
/// The share of the way to its trim that a boat turns in a second.
constexpr float kTrimRate = 9;
constexpr float kLevelCameraPitch = 14;
constexpr float kCameraShareOfPitch = 0.7f;

/// The speed at which the wake is at its fullest, and the particles a second of each stream then.
constexpr float kFullSpeed = 75;
constexpr float kFullRate = 110;
/// A shorter hop ends without a splash.
constexpr float kShortestFlight = 0.35f;

constexpr float kFlightSeconds = 2.5f;
constexpr float kReturnSeconds = 8;

void PlayWithSound(ParticleSystem& effect) {
    effect.Play();
    effect.Get<AudioSource>()->Play();
}

}  // namespace

void Keel::OnFixedStep() {
    const Ref<Body> body = Get<Body>();
    if (!body) return;
    if (body->excludedLayers() != passesThrough) body->SetExcludedLayers(passesThrough);
    body->AddForce(Resistance(body->velocity()), ForceMode::Acceleration);
    Trim(*body);
}

void Keel::OnFrame() {
    gimbal->SetRotation({});
    camera->pitch = kLevelCameraPitch + kCameraShareOfPitch * DeltaAngle(0, object().eulerAngles().x);
}

Vec3 Keel::Resistance(Vec3 velocity) const {
    if (Submersion(object()) > 0) return -velocity * kSeaDrag;
    const float drift = Get<BoatScript>()->isOnTheRoad ? velocity.x : 0;
    return -(velocity * Length(velocity) * airDrag + kRight * drift * grip + kUp * kDownforce);
}

void Keel::Trim(Body& body) const {
    const auto floor = game().physics().Raycast({object().position(), -kUp}, kInfinity, {masks::kGround, false});
    const Vec3 up = floor ? floor->normal : kUp;
    const Vec3 heading{body.velocity().x, 0, std::max(body.velocity().z, kSteerageSpeed)};
    const Quat turn = LookRotation(ProjectOnPlane(heading, up), up) * Inverse(object().rotation());
    // Twice the vector part of a rotation is about its axis times its angle.
    body.SetAngularVelocity(Vec3(turn.x, turn.y, turn.z) * std::copysign(2 * kTrimRate, turn.w));
}

void Wake::OnFrame() {
    const BoatScript& boat = *Get<BoatScript>();
    const bool atSea = Submersion(object()) > 0;
    const bool inAir = !atSea && !boat.isOnTheRoad;
    if (!inAir && secondsInAir_ > kShortestFlight) PlayWithSound(atSea ? *plunge : *landing);
    secondsInAir_ = inAir ? secondsInAir_ + game().deltaTime() : 0;

    const float pace = Clamp01(Length(boat.velocity()) / kFullSpeed);
    for (const Object* stream : spray->childList()) {
        stream->Get<ParticleSystem>()->settings.rate = inAir ? 0 : kFullRate * pace;
    }
    boat.speed_wind->settings.rate = inAir ? kFullRate * pace : 0;
    rush->volume = inAir ? pace / 2 : pace;
    rush->pitch = Lerp(0.7f, inAir ? 2.0f : 1.4f, pace);
}

void Obstacle::OnContactEnter(const Contact& contact) {
    if (!contact.body || contact.object->layer() != layers::kVehicle || !model->activeSelf()) return;
    // The solver has stopped it as a wall would.
    contact.body->SetVelocity(contact.relativeVelocity * keptSpeed);
    FlingModel(contact.relativeVelocity);
    PlayEffectAt(*burst, contact.point);
    model->SetActive(false);
    // The others must still hear of this contact.
    After(0, &Obstacle::Clear);
    After(kReturnSeconds, &Obstacle::Return);
}

void Obstacle::FlingModel(Vec3 velocity) const {
    constexpr float kLift = 13, kScatter = 16, kSpin = 6;
    const float side = game().random().Chance(0.5f) ? 1 : -1;
    Object& wreck = model->Copy(model->position(), model->rotation());
    wreck.Add<Body>()
        .SetVelocity(velocity + Vec3(side * kScatter, kLift, 0))
        .SetAngularVelocity(Vec3(1, 0, -side) * kSpin);
    wreck.DestroyAfter(kFlightSeconds);
}

void Obstacle::Clear() { Get<Collider>()->SetEnabled(false); }

void Obstacle::Return() {
    Get<Collider>()->SetEnabled(true);
    model->SetActive(true);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    const Ref<BoatScript> boat = other.Get<BoatScript>();
    if (boat && boat->dock_manager->ReturnBoatPlayerIn() == other.object()) onPassed.Raise();
}

}  // namespace rubble::speed_cliff

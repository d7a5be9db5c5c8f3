/*
 * Assembles the gravity gun: its model, the lines it draws, its limits and masks, and its sounds
 * and effects. BuildGravityGun fills in the GravityGun component and leaves the behaviour to it.
 * AddFeedback then listens to its two events: onPlaced sets off single effects, while onHolding
 * passes a bool that keeps the hum and the pulling animation going.
 */
#include "sandbox/weapons/gravity_gun.h"

#include "content/kit/effects.h"
#include "content/sandbox/player/weapon_kit.h"
#include "content/sandbox/tools/tool_kit.h"
#include "content/sandbox/tools/tools.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/world/curved_line.h"
#include "sandbox/world/passing_effects.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr Color kField = Color::Hex(0x3bd6f0);
/// Far enough to put down a castle without standing in it.
constexpr float kReach = 70;

// Drift plays at rest, pull loops while "hold" is set, and conjure plays once per "shoot". The
// looping clips use whole turns and whole cycles, so their end meets their start without a jump.
AnimatorController Clips() {
    const Clip drift = Clip(4).Spin("Core", {360, 720, 0});
    const Clip pull = Clip(0.5f)
                          .Spin("Magnet", {0, 0, 360})
                          .Spin("Core", {360, 360, 0})
                          .Throb("Core", Vec3(0.2f), {.cycles = 2})
                          .Bob("Model", {0.006f, 0.004f, 0}, {.cycles = 9});
    // The core is gone for the first 0.4 of the clip and then grows back, as if it had been spent.
    const Clip conjure = Recoil(0.45f, 0.22f)
                             .Turn("Magnet", {{1, {0, 0, 180}, Ease::OutBack}})
                             .Scale("Core", {{0, 0}, {0.4f, 0}, {1, 1}});
    return AnimatorController().Rest(drift, {.fade = 0}).LoopWhile("hold", pull).PlayOn("shoot", conjure, {.fade = 0});
}

void AddHoldLine(Object& gun, Object& muzzle) {
    LineRenderer& line = AddBeam(muzzle.AddChild("HoldLine"), {.color = kField});
    line.startWidth = 0.14f;
    // Without points the line draws nothing until lineBetweenObjects has something to connect.
    // Just its start, the muzzle, is known here.
    line.points.clear();
    lineBetweenObjects& hold = gun.Add<lineBetweenObjects>();
    hold.lineRendererComponent = line;
    hold.startedPoint = muzzle;
}

void AddFeedback(GravityGun& gun, Object& muzzle) {
    Animator& clips = gun.object().Add<Animator>(Clips());
    gun.onPlaced.Add(clips, &Animator::SetTrigger, "shoot");
    gun.onPlaced.Add(AddMuzzleFlash(muzzle.AddChild("Flash"), {.scale = 0.6f, .color = kField}), &ParticleSystem::Play);
    // One template serves for every placement; PlayEffectAt receives it together with the place
    // from the event.
    Object& arrival = gun.object().scene().AddTemplate("PlacementPoof");
    AddPoof(arrival.AddChild("Cloud", kUp), {.scale = 1.4f});
    AddStarBurst(arrival.AddChild("Stars", kUp), {.scale = 1.6f, .color = kField});
    gun.onPlaced.Add(arrival, PlayEffectAt);

    // The sound starts when its object is switched on, so the bool from onHolding can go straight
    // to SetActive.
    Object& hum = muzzle.AddChild("Hum").SetActive(false);
    AddPlayingSound(hum, "MagnetLoop", {.volume = kToolVolume, .loop = true});
    gun.onHolding.Add(hum, &Object::SetActive);
    gun.onHolding.Add(clips, &Animator::SetBool, "hold");
}

}  // namespace

GravityGun& BuildGravityGun(Object& object, Camera& view, MobsController& registry) {
    Object& body = AddToolModel(object, "tools/gravity_gun.vox");
    body.Find("Core")->Get<MeshRenderer>()->emission = kField.Shaded(0.45f);
    Object& muzzle = *body.Find("Muzzle");
    AddHoldLine(object, muzzle);

    // Takes the component that is already on the object, if there is one, so that there are not
    // two.
    GravityGun& gun = object.GetOrAdd<GravityGun>();
    gun.cam = view;
    gun.maxGrabDistance = kReach;
    // A child of the camera, so what is held there moves and turns with the view.
    gun.objectHolder = view.object().AddChild("HoldPoint");
    gun._layer_mask = masks::kScenery;
    gun._mobs_controller = registry;
    gun._laser_trail = muzzle.AddChild("Beam").SetActive(false);
    AddBeam(*gun._laser_trail, {.scale = 2, .color = kField}).startWidth = 0.2f;
    gun.laserSound = AddSound(object, "Conjure", {.volume = kToolVolume});
    gun._transparent_for_template = {
        .color = Color::Hex(0xc8e6ff, 0.7f), .emission = kField.Shaded(0.3f), .blend = Blend::Alpha};
    // Needs the model to be in place, since the clips address its parts by name.
    AddFeedback(gun, muzzle);
    return gun;
}

}  // namespace rubble::content

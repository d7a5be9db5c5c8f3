// The two guns that fix something to what they hit.
#include "content/kit/clips.h"
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/player/weapon_kit.h"
#include "content/sandbox/tools/tool_kit.h"
#include "content/sandbox/tools/tools.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "sandbox/weapons/balloons.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "sandbox/world/passing_effects.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr Color kBalloonColors[] = {Color::Hex(0xff4a45), Color::Hex(0xffd23b), Color::Hex(0x3f9bff),
                                    Color::Hex(0x5fd84a), Color::Hex(0xff7ac8), Color::Hex(0xa878ff)};

/// The round leaves the gun, and the next one is there by the time that it can fire again.
Clip ShootAndReload() { return Recoil(1, 0.2f, 0.35f).Scale("Round", {{0, 0}, {0.4f, 0}, {0.9f, 1, Ease::OutBack}}); }

/// A trigger that is set on a template is still set on its copies.
void PopInWhenCopied(Object& model, Clip rest = Clip()) {
    model.Add<Animator>(AnimatorController().Rest(std::move(rest)).PlayOn("appear", clips::PopIn(), {.fade = 0}))
        .SetTrigger("appear");
}

Object& AddBoosterTemplate(Scene& scene) {
    constexpr float kVoxelSize = 0.15f;
    constexpr float kLength = 19 * kVoxelSize;
    // The next shot must find what this one is fixed to.
    Object& booster = scene.AddTemplate("Booster").SetLayer(kIgnoreRaysLayer);
    PopInWhenCopied(AddModel(booster.AddChild("Model"), "tools/booster.vox", {.voxelSize = kVoxelSize}).object());
    booster.Add<BoxCollider>(Vec3(1, 1, kLength), -kForward * (kLength / 2));
    // It lies on the ground once it is spent, and until then must not wrestle with the parts of its rider.
    booster.Add<Body>().SetMass(0.05f).SetExcludedLayers(LayerMask::All().Without(masks::kScenery));
    booster.Add<FixedJoint>();

    RocketEngineScript& engine = booster.Add<RocketEngineScript>();
    engine.speed = 12;
    engine._smoke =
        booster.AddChild("Exhaust", -kForward * kLength).Add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
    AddJetFlame(engine._smoke->object().AddChild("Flame"), {.waits = true});
    AddSmoke(engine._smoke->object().AddChild("Smoke", -kForward * 2.0f),
             {.scale = 0.6f, .color = kWhite, .direction = -kForward, .waits = true});
    engine.rocket_sound = AddSound(booster, "JetLoop", {.volume = 0.6f, .pitch = 1.25f, .loop = true});
    return booster;
}

void Pop(Object& balloon, Ref<Object> scraps) {
    const Object& skin = *balloon.Find("Model");
    const Ref<MeshRenderer> renderer = skin.Get<MeshRenderer>();
    PlayEffectAt(*scraps, renderer->bounds().center()).Get<ParticleSystem>()->SetStartColor(renderer->tint);
}

Object& AddBalloonTemplate(Scene& scene) {
    Object& balloon = scene.AddTemplate("Balloon");
    Object& model = AddModel(balloon.AddChild("Model"), "tools/balloon.vox", {.voxelSize = 0.24f}).object();
    PopInWhenCopied(model, Clip(4).Swing("", {7, 0, 0}).Swing("", {0, 0, 9}, {.cycles = 2}));
    // Its drag sets the pace: one balloon takes a crate up at about 5 units a second, and a car at about 1.5.
    balloon.Add<Body>().SetMass(4).SetDrag(3).SetUsesGravity(false).SetFrozen(Freeze::Rotation);
    SpringJoint& string = balloon.Add<SpringJoint>();
    string.spring = 40;
    string.damper = 8;
    string.maxDistance = 4.5f;

    BaloonTieRenderScript& rope = balloon.Add<BaloonTieRenderScript>();
    rope.startedPoint = balloon;
    rope.lineRendererComponent = balloon.Add<LineRenderer>();
    rope.lineRendererComponent->SetWidth(0.09f);

    BaloonScript& script = balloon.Add<BaloonScript>();
    script.baloon_tie_script = rope;
    script.fly_force = 50;
    Object& scraps = scene.AddTemplate("BalloonScraps");
    AddStarBurst(scraps);
    AddPlayingSound(scraps, "Pop");
    script.onBurst.Add(balloon, Pop, Ref(scraps));
    return balloon;
}

/// Gives a new balloon the colour of the one on the gun, which takes the next.
void HandOnColor(MeshRenderer& round, Ref<Object> balloon) {
    balloon->Find("Model")->Get<MeshRenderer>()->tint = round.tint;
    const auto next = std::ranges::find(kBalloonColors, round.tint) + 1;
    round.tint = next == std::end(kBalloonColors) ? kBalloonColors[0] : *next;
}

}  // namespace

RocketBoosterSpawner& BuildBoosterGun(Object& object, Camera& view) {
    Object& muzzle = *AddToolModel(object, "tools/booster_gun.vox").Find("Muzzle");
    RocketBoosterSpawner& gun = object.Add<RocketBoosterSpawner>();
    gun.player_cam = view;
    gun.layer_mask = masks::kAim;
    gun.rocket_booster = AddBoosterTemplate(object.scene());

    Animator& clips = object.Add<Animator>(AnimatorController().PlayOn("shoot", ShootAndReload(), {.fade = 0}));
    gun.onShot.Add(clips, &Animator::SetTrigger, "shoot");
    gun.onShot.Add(AddSound(object, "Clamp", {.volume = kToolVolume}), &AudioSource::Play);
    gun.onShot.Add(AddMuzzleFlash(muzzle, {.scale = 0.7f}), &ParticleSystem::Play);
    return gun;
}

BaloonSpawner& BuildBalloonGun(Object& object, Camera& view) {
    Object& body = AddToolModel(object, "tools/balloon_gun.vox");
    BaloonSpawner& gun = object.Add<BaloonSpawner>();
    gun.player_cam = view;
    gun.layer_mask = masks::kAim;
    gun.baloon = AddBalloonTemplate(object.scene());

    MeshRenderer& round = *body.Find("Round")->Get<MeshRenderer>();
    round.tint = kBalloonColors[0];
    gun.onShot.Add(round, HandOnColor);
    const Clip pump = ShootAndReload().Turn("Valve", {{0.3f, {}}, {1, {0, 360, 0}}});
    gun.onShot.Add(object.Add<Animator>(AnimatorController().PlayOn("shoot", pump, {.fade = 0})), &Animator::SetTrigger,
                   "shoot");
    gun.onShot.Add(AddSound(object, "Inflate", {.volume = kToolVolume}), &AudioSource::Play);
    gun.onShot.Add(AddPoof(*body.Find("Muzzle"), {.scale = 0.12f, .waits = true}), &ParticleSystem::Play);
    return gun;
}

}  // namespace rubble::content

/*
 * Makes portals, the gun that shoots them and the linked pairs that stand in the map. BuildPortal
 * is the one recipe: AddPortalResource registers it under the gun's path, and AddPortalPair copies
 * a template named Portal, which has to exist before it is called. A portal carries its own
 * trigger, arrival points, look and preview camera, laid out in a frame whose y axis leaves the
 * surface. The gun takes its status colours from the same two presets as the portals, so the two
 * agree.
 */
#include "sandbox/weapons/portals.h"

#include "content/kit/clips.h"
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/player/weapon_kit.h"
#include "content/sandbox/tools/tool_kit.h"
#include "content/sandbox/tools/tools.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

// The Ring colour of both presets also tints the gun's status film and, through the gun, the pips
// of its crosshair.
constexpr Portal::ColorPreset kEntry{Color::Hex(0xff4fc3), Color::Hex(0xffb8ec), Color::Hex(0xc42ea0)};
constexpr Portal::ColorPreset kExit{Color::Hex(0x9cf53a), Color::Hex(0xe2ffb0), Color::Hex(0x3fbf4a)};
// The discs, the particles and the trigger scale with this, but the frame's size comes from its
// voxels and has to be matched by hand.
constexpr float kRadius = 2.8f;

// A portal's y axis points out of its surface, and on a wall its z axis points down. Arrivals come out high enough
// for the player's object, which is at the eyes, and clear of the trigger even if they are wide.
const Vec3 kWallArrival{0, 4.5f, -2.8f};
// The trigger reaches 1.82 to either side of the middle, so 6.5 leaves 4.68 for half the width of
// whatever arrives.
const Vec3 kFloorArrival{6.5f, 3.6f, 0};

/// Grey, to be tinted: three arms that wind into a dark middle.
Sprite Whirl(Game& game) {
    return game.resources().Cached<Texture>("portal/whirl", [] {
        return Texture(Image::Painted({96, 96}, [](Vec2 at) {
            // Moves the origin to the middle of the picture, so that the length of the offset is
            // the distance from there.
            const Vec2 offset = at * 2.0f - 1.0f;
            // One turn around the middle runs through three periods, which makes three arms. The
            // factor has to be whole, or a seam would show where atan2 jumps from pi to -pi. The 9
            // winds them: from the middle to a distance of 1 an arm turns by 9 / 3 = 3 radians,
            // nearly half a turn.
            const float arm = std::sin(3 * std::atan2(offset.y, offset.x) + 9 * Length(offset));
            // In the middle the shade is 0.12 whatever the arm. The arm's own shade is reached at
            // 1 / 1.3, about 0.77 of the way out; where the sine is 0, that is 0.72 + 0.28 * 0.5 =
            // 0.86.
            return kWhite.Shaded(Lerp(0.12f, 0.72f + 0.28f * InverseLerp(-0.3f, 0.3f, arm), Length(offset) * 1.3f));
        }));
    });
}

/// Upright and the right way round for someone who looks at the portal.
SpriteRenderer& AddDisc(Object& parent, std::string name, float height, float radius) {
    // The disc faces along -y, into the surface, as its viewer does. Its top is towards -z,
    // because z points down on a wall.
    Object& object = parent.AddChild(std::move(name), kUp * height).SetLocalRotation(LookRotation(-kUp, -kForward));
    SpriteRenderer& disc = object.Add<SpriteRenderer>();
    disc.size = Vec2(2 * radius);
    // A corner radius of half the side turns the square into a circle.
    disc.cornerRadius = radius;
    return disc;
}

// The clips find Frame and Deep by name below the look, so a child renamed here has to be renamed
// there too.
void AddLook(Portal& portal) {
    Object& look = portal.object().AddChild("Look");
    portal.frame = AddModel(look.AddChild("Frame"), "tools/portal_frame.vox", {.voxelSize = 0.21f});
    portal.frame->emission = kWhite.Shaded(0.12f);
    portal.frame->shadowCasting = ShadowCasting::Off;
    portal._deepRenderer = AddDisc(look, "Deep", 0.06f, kRadius);
    portal._deepRenderer->sprite = Whirl(look.game());
    // Lies 0.1 in front of the whirl, so that the two do not share a plane, and is smaller: 2.8 *
    // 0.84 is about 2.35, which leaves a rim of 0.45 of whirl around the picture.
    portal._previewRenderer = AddDisc(look, "Preview", 0.16f, kRadius * 0.84f);
    portal._previewRenderer->SetEnabled(false);

    portal._ringRenderer = look.AddChild("Ring", kUp * 0.3f)
                               .Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                                                     .rate = 26,
                                                                     .loop = true,
                                                                     .shape = EmitterShape::Circle,
                                                                     .radius = kRadius,
                                                                     .life = {0.5f, 0.9f},
                                                                     .speed = {0.6f, 1.6f},
                                                                     .size = {0.15f, 0.32f}});
    portal._dustRenderer = look.AddChild("Dust").Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Star,
                                                                                      .rate = 8,
                                                                                      .loop = true,
                                                                                      .radius = kRadius * 0.8f,
                                                                                      .angle = 8,
                                                                                      .life = {0.8f, 1.4f},
                                                                                      .speed = {1, 2.2f},
                                                                                      .size = {0.4f, 0.8f},
                                                                                      .sizeOverLife = {0, 1, 0}});

    // Both spins are whole turns, one for the frame and six for the whirl, so the clip ends in the
    // pose it began with and can repeat without a jump.
    const Clip turn = Clip(12).Spin("Frame", {0, 360, 0}).Spin("Deep", {0, 0, 2160});
    // The opening has a layer of its own, so that the turning goes on beneath it.
    look.Add<Animator>(AnimatorController().Rest(turn).AddLayer("Opening").PlayOn("open", clips::PopIn(), {.fade = 0}))
        .SetTrigger("open");
}

void AddOwnView(Portal& portal) {
    // Looks out of the surface from 1 in front of it, beyond both discs, with the same -z for its
    // top as they have.
    Object& eye = portal.object().AddChild("PreviewCamera", kUp).SetLocalRotation(LookRotation(kUp, -kForward));
    portal._previewCamera = eye.SetActive(false).Add<Camera>();
    portal._previewCamera->offScreen = true;
    portal._previewCamera->fieldOfView = 80;
    // In first person the player is only a hand and a gun.
    portal._previewCamera->cullingMask = LayerMask::All().Without({layers::kPlayer, layers::kPortal});
}

// Stands a stone on the site and puts a copy of the Portal template on its face. The caller still
// has to link the result to its partner.
Portal& AddFixedPortal(const Sandbox& sandbox, const PortalSite& site, Portal::PortalType type) {
    // In the stone's own frame: 4 up and 1 ahead of its foot. PointToWorld applies the heading, so
    // the stone has to be turned before the portal is placed.
    const Vec3 face{0, 4, 1};
    Object& stone = sandbox.scenery.AddChild("PortalStone", site.foot).Rotate({0, site.heading, 0});
    AddModel(stone, "tools/portal_stone.vox", {.voxelSize = 0.5f, .solid = Solid::Box});
    Portal& portal =
        *sandbox.Template("Portal").Copy(stone.PointToWorld(face), PortalRotation(stone.forward())).Get<Portal>();
    portal._loadOnStartup = true;
    portal._startupPortalType = type;
    // It takes its picture as it opens, and voxel models have no meshes in a map's first frames.
    constexpr float kOpensAfter = 1;
    portal.object().SetActive(false);
    // The wait starts when the object is already inactive, so it relies on timers that run on
    // regardless.
    portal.After(kOpensAfter, [&portal] { portal.object().SetActive(true); });
    return portal;
}

}  // namespace

// Turns an empty object into a whole portal. It is used as a builder of templates, so it takes
// nothing but the object and leaves the type and the partner to be set on the copies.
Portal& BuildPortal(Object& object) {
    constexpr float kDepth = 0.9f;
    constexpr float kOpening = 1.3f * kRadius;
    // The preview camera's mask leaves this layer out, to keep portals out of the pictures.
    object.SetLayer(layers::kPortal);
    // Raised by half its depth, the box spans 0 to 0.9 in front of the surface and does not reach
    // into the wall. Its side is 1.3 * 2.8 = 3.64, so its corners, about 2.57 from the middle,
    // stay within the round opening.
    object.Add<BoxCollider>(Vec3(kOpening, kDepth, kOpening), kUp * (kDepth / 2)).SetTrigger(true);

    Portal& portal = object.Add<Portal>();
    portal._entryColors = kEntry;
    portal._exitColors = kExit;
    portal._portalDefaultPoint = object.AddChild("DefaultPoint", kWallArrival);
    portal._portalSidePoint = object.AddChild("SidePoint", kFloorArrival);
    AddLook(portal);
    AddOwnView(portal);
    portal.onArrival.Add(AddSound(object, "Warp"), &AudioSource::Play);
    portal.onArrival.Add(AddStarBurst(object.AddChild("Arrival", kUp), {.waits = true}), &ParticleSystem::Play);
    return portal;
}

void AddPortalResource(Resources& resources) {
    resources.AddTemplate(std::string(WeaponPortalGun::kPortalPath), BuildPortal);
}

void AddPortalPair(const Sandbox& sandbox, const PortalSite& entrySite, const PortalSite& exitSite) {
    Portal& entry = AddFixedPortal(sandbox, entrySite, Portal::PortalType::Entry);
    Portal& exit = AddFixedPortal(sandbox, exitSite, Portal::PortalType::Exit);
    // Both portals have to exist before either can name the other. They are still inactive here
    // and open a second later, by which time the links are set.
    entry._startupRelatedPortal = exit;
    exit._startupRelatedPortal = entry;
}

WeaponPortalGun& BuildPortalGun(Object& object, Camera& view, MobsController& registry) {
    // The model has to have a part named Muzzle, since the result of Find is used unchecked.
    Object& muzzle = *AddToolModel(object, "tools/portal_gun.vox").Find("Muzzle");
    // Keys are fractions of the clip's length: the hoop is widest at 0.25 * 0.4 = 0.1 and back to
    // its size at the end.
    const Clip blow = Recoil(0.4f, 0.18f).Scale("Hoop", {{0.25f, 1.35f, Ease::OutQuad}, {1, 1}});
    Animator& clips = object.Add<Animator>(AnimatorController()
                                               .Rest(Clip(5).Spin("Hoop", {0, 0, 360}))
                                               .AddLayer("Shot")
                                               .PlayOn("shoot", blow, {.fade = 0}));
    // A film in the hoop, in the colour of the next portal.
    ParticleSystem& status =
        muzzle.AddChild("Status").Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                                                       .rate = 70,
                                                                       .loop = true,
                                                                       .shape = EmitterShape::Circle,
                                                                       .radius = 0.36f,
                                                                       .local = true,
                                                                       .life = 0.35f,
                                                                       .speed = -0.8f,
                                                                       .size = {0.07f, 0.11f}});
    // The circle lies across the emitter's y axis, so that axis is turned forward to make the film
    // fill the hoop as seen along the barrel.
    status.object().SetLocalRotation(FromToRotation(kUp, kForward));

    WeaponPortalGun& gun = object.AddWith<WeaponPortalGun>([&](WeaponPortalGun& made) {
        made.mobsController = registry;
        made._camera = view;
        made.layerMask = masks::kScenery;
        // The crosshair's pips are coloured from these two fields, so they have to be set before
        // the cursor is made.
        made._entryStatusColor = kEntry.Ring;
        made._exitStatusColor = kExit.Ring;
        made._statusEffect = status;
    });
    // The name has to match the one given to PlayOn above.
    gun.onShot.Add(clips, &Animator::SetTrigger, "shoot");
    gun.onShot.Add(AddSound(object, "PortalOpen", {.volume = kToolVolume}), &AudioSource::Play);
    gun.onShot.Add(AddMuzzleFlash(muzzle.AddChild("Flash"), {.scale = 0.6f, .color = Color::Hex(0xc4a9f2)}),
                   &ParticleSystem::Play);
    return gun;
}

}  // namespace rubble::content

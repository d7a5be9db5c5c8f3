/*
 * Places portals where the gun's ray lands, pairs them, and moves the player and creatures between
 * partners. Shots alternate between an entry and an exit, and the exit's shot links both ways and
 * lets each portal photograph what the other sees. An arrival stamps the partner's clock, which
 * keeps it from sending the traveller straight back.
 */
#include "sandbox/weapons/portals.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

using enum Portal::PortalType;

constexpr int kPictureSize = 256;
/// How long after an arrival a portal takes nobody, in real seconds.
constexpr float kRestAfterArrival = 0.2f;
constexpr float kReach = 60;

}  // namespace

bool Portal::NeedUseSidePoint() const {
    constexpr float kLevel = 0.9f;
    // Relies on the turn that `PortalRotation` gives. On an upright wall the forward axis points
    // straight down, so its world z is 0 and the default point is used. The limit of 0.9 allows
    // about 26 degrees between the axis and world z.
    return std::abs(object().forward().z) >= kLevel;
}

void Portal::Set(PortalType type) {
    portalType = type;
    const ColorPreset& colors = type == Exit ? _exitColors : _entryColors;
    _ringRenderer->SetStartColor(colors.Ring);
    _dustRenderer->SetStartColor(colors.Dust);
    _deepRenderer->color = colors.Deep;
    frame->tint = colors.Ring;
}

void Portal::CreatePreview(Portal& partner) {
    // The link comes before the camera check, so it also holds when the partner has no camera left
    // and the old picture stays.
    _relatedPortal = partner;
    const Ref<Camera> camera = partner.PreviewCamera();
    if (!camera) return;
    _previewRenderer->sprite = Texture::Make(camera->Render(IVec2(kPictureSize)));
    _previewRenderer->SetEnabled(true);
    camera->object().Destroy();
}

void Portal::UpdateLastRelatedTeleportTime() { _relatedPortal->LastTeleportTime = game().clock().unscaledTime(); }

void Portal::OnStart() {
    if (!_loadOnStartup) return;
    Set(_startupPortalType);
    if (_startupRelatedPortal) CreatePreview(*_startupRelatedPortal);
}

void Portal::OnTriggerEnter(Collider& other) {
    // The rest applies to everybody, not just to whoever arrived. After an arrival at 10.0 this
    // portal refuses entries until 10.2, and as the time is unscaled, slow motion does not stretch
    // that.
    if (!_relatedPortal || game().clock().unscaledTime() - LastTeleportTime < kRestAfterArrival) return;
    Object& traveller = other.object();
    if (!traveller.Has<PlayerManager>()) {
        if (!traveller.Has<MobBasicBehavior>()) return;
        // A creature loses its speed here and must have a `Body`; the player's velocity is left
        // alone.
        traveller.Get<Body>()->SetVelocity({});
    }
    const Portal& partner = *_relatedPortal;
    // The partner's own lie picks the point, since that is where the traveller comes out.
    traveller.SetPosition(
        (partner.NeedUseSidePoint() ? partner.PortalSidePoint() : partner.PortalDefaultPoint())->position());
    UpdateLastRelatedTeleportTime();
    partner.onArrival.Raise();
}

Quat PortalRotation(Vec3 normal) { return LookRotation(normal) * Euler(90, 0, 0); }

void LinkPortals(Portal& entry, Portal& exit) {
    entry.CreatePreview(exit);
    exit.CreatePreview(entry);
}

void WeaponPortalGun::TrowPortal() {
    // Logged on every throw on purpose: the line traces the portal gun.
    game().log().Info("PAU");
    Fire();
}

void WeaponPortalGun::Fire(float) {
    const Object& eye = _camera->object();
    const auto hit = game().physics().Raycast({eye.position(), eye.forward()}, kReach, {layerMask});
    // A miss returns before the turn changes, so the next shot still places the same type.
    if (!hit) return game().log().Info("No target within 40 units");

    const Object& original = *game().resources().Template(kPortalPath);
    Object& placed = original.Copy(hit->point, PortalRotation(hit->normal)).SetActive(true);
    MobsController::Enlist(mobsController->portals, placed);

    // An entry that has been cleared off the map cannot have its exit, so a new pair begins.
    const bool completesPair = _lastPortalType == Exit && _lastPortal;
    Portal& portal = *placed.Get<Portal>();
    // The first shot gives an entry and sets the turn to `Exit`. The second gives an exit, links
    // the two and sets the turn back to `Entry`, so the third starts a new pair and the first
    // stays linked. If the entry is gone before the second shot, that shot places another entry.
    portal.Set(completesPair ? Exit : Entry);
    if (completesPair) LinkPortals(*_lastPortal, portal);
    _lastPortalType = completesPair ? Entry : Exit;
    _lastPortal = portal;
    RedrawStatus();
    onShot.Raise();
}

void WeaponPortalGun::ResetStatus() {
    // Portals already on the map stay. A lone entry is forgotten and remains without a partner, so
    // it takes nobody.
    _lastPortalType = Entry;
    _lastPortal = nullptr;
    RedrawStatus();
}

void WeaponPortalGun::RedrawStatus() {
    _statusEffect->SetStartColor(_lastPortalType == Exit ? _exitStatusColor : _entryStatusColor);
}

void WeaponPortalGun::ShowCursor(bool own) {
    if (portalCursor) portalCursor->SetActive(own);
    if (defaultCursor) defaultCursor->SetActive(!own);
}

}  // namespace rubble

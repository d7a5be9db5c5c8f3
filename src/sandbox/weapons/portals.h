// Portals, and the gun that shoots them onto walls and floors in linked pairs.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Camera;
class MeshRenderer;
class MobsController;
class ParticleSystem;
class SpriteRenderer;

/// Sends the player and creatures that enter it to its partner, and shows a still of what the partner sees.
/// Its y axis points out of the surface that it lies on.
class Portal : public Component {
public:
    enum class PortalType { Entry = 0, Exit = 1 };

    struct ColorPreset {
        Color Ring;
        Color Dust;
        Color Deep;
    };

    ColorPreset _entryColors;
    ColorPreset _exitColors;
    Ref<ParticleSystem> _ringRenderer;
    Ref<ParticleSystem> _dustRenderer;
    Ref<SpriteRenderer> _deepRenderer;
    Ref<SpriteRenderer> _previewRenderer;
    /// Gone once it has taken the partner's picture.
    Ref<Camera> _previewCamera;
    Ref<Object> _portalDefaultPoint;
    Ref<Object> _portalSidePoint;
    /// For a portal that is a part of its map: it takes this type and partner when it starts.
    bool _loadOnStartup = false;
    Ref<Portal> _startupRelatedPortal;
    PortalType _startupPortalType = PortalType::Entry;
    /// The real time of the last arrival here.
    float LastTeleportTime = 0;
    PortalType portalType = PortalType::Entry;
    Ref<Portal> _relatedPortal;
    /// Takes the colour of the ring.
    Ref<MeshRenderer> frame;
    /// Someone has come out here.
    Event<> onArrival;

    Ref<Camera> PreviewCamera() const { return _previewCamera; }
    Ref<Object> PortalDefaultPoint() const { return _portalDefaultPoint; }
    Ref<Object> PortalSidePoint() const { return _portalSidePoint; }
    /// Whether it lies on a floor or a ceiling, where arrivals are put beside it.
    bool NeedUseSidePoint() const;

    void Set(PortalType type);
    /// Links this portal to `partner`, one way. There is no picture if the partner has given one before.
    void CreatePreview(Portal& partner);
    void UpdateLastRelatedTeleportTime();
    void SetActiveDelay() {}

private:
    void Needs(References& needs) const override {
        needs("_ringRenderer", _ringRenderer)("_dustRenderer", _dustRenderer)("_deepRenderer", _deepRenderer)(
            "_previewRenderer", _previewRenderer)("_previewCamera", _previewCamera)(
            "_portalDefaultPoint", _portalDefaultPoint)("_portalSidePoint", _portalSidePoint)("frame", frame);
    }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// How a portal lies on a surface with this normal.
Quat PortalRotation(Vec3 normal);
/// Links two portals both ways.
void LinkPortals(Portal& entry, Portal& exit);

/// Shoots entries and exits in turn.
class WeaponPortalGun : public Component, public Weapon {
public:
    static constexpr std::string_view kPortalPath = "Prefabs/Weapons/Portal";

    Ref<MobsController> mobsController;
    /// Either may be none.
    Ref<Object> defaultCursor;
    Ref<Object> portalCursor;
    Ref<Camera> _camera;
    LayerMask layerMask;
    Color _entryStatusColor;
    Color _exitStatusColor;
    Ref<ParticleSystem> _statusEffect;
    /// The type of the next portal.
    Portal::PortalType _lastPortalType = Portal::PortalType::Entry;
    Ref<Portal> _lastPortal;
    /// A portal has been placed.
    Event<> onShot;

    /// The fire press. Misspelt on purpose: the weapon selector calls it by this name.
    void TrowPortal();
    void Fire(float spreadFactor = 0);
    /// Starts a new pair.
    void ResetStatus();

    /// A press shoots a portal; nothing is done at the release.
    TriggerOutcome PullTrigger() override {
        TrowPortal();
        return {};
    }
    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }

private:
    void OnCreate() override { ResetStatus(); }
    void OnEnable() override { ShowCursor(true); }
    void OnDisable() override { ShowCursor(false); }
    void ShowCursor(bool own);
    void RedrawStatus();
};

}  // namespace rubble

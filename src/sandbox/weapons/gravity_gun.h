#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/event.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/weapon.h"
#include "voxel/tags.h"

namespace rubble {

class AudioSource;
class Body;
class Camera;
class EntetyFactory;
class ISaveableRegistry;
struct RayHit;

/// Places what was chosen in the spawn menu where the player aims, and carries things about.
///
/// Its object also has the `lineBetweenObjects` that shows the hold.
class GravityGun : public Component, public Weapon {
public:
    /// A fire press in deferred creation, with the point aimed at.
    Event<Vec3> OnDeferredCreation;
    Event<> OnNoDeferredCreation;
    Ref<Camera> cam;
    /// The reach of placing too.
    float maxGrabDistance = 10;
    /// What a held body is drawn to. It moves with the view.
    Ref<Object> objectHolder;
    /// None on a map that is not saved.
    Ref<ISaveableRegistry> distributedLoader;
    Ref<Object> _gravity_drag_button;
    /// What placing can aim at.
    LayerMask _layer_mask;
    Ref<Body> grabbedRB;
    /// Marks the spot by which the body was taken.
    Ref<Object> objectIntouch;
    std::string grabbable_tag{tags::kGrabbable};
    /// A held body's speed for each unit that it is off the hold point.
    float move_speed = 4;
    /// A bot has none.
    Ref<Object> gravity_move_icon;
    bool isIconLightened = false;
    /// Shown for a moment at each placement, with its line drawn to the spot.
    Ref<Object> _laser_trail;
    Ref<AudioSource> laserSound;
    std::string ground_tag{tags::kGround};
    Ref<Object> _object_for_spawn;
    /// A template of no kind is placed as the one before it was.
    SpawnKind type_of_mob = SpawnKind::None;
    Ref<MobsController> _mobs_controller;
    float nextTimeToSpawn = 0;
    float spawnCycle = 1.5f;
    /// The preview of a prop.
    Ref<Object> _template_Object_to_move;
    Material _transparent_for_template;
    Vec3 position_of_hitPoint;
    float _tempMass = 0;
    float _tempDrag = 0;
    bool _deferredCreation = false;
    /// Before each vehicle is placed, until the tutorial about vehicles has been shown.
    Event<> OnVehSpawn;
    /// Where each placement went, for its effects.
    Event<Vec3> onPlaced;
    /// Whether it now holds something.
    Event<bool> onHolding;

    /// Chooses what to place, and ends deferred creation.
    void SetNewObjForSpawn(Ref<Object> original);
    /// From now on a fire press only reports its point, for someone else to build there.
    void SetDeferredCreationObject();
    void SetNullObjForSpawn() { _object_for_spawn = nullptr; }
    /// The fire press.
    void SpawnObj();
    /// Only the beam, the sound and the effects of one.
    void ShowPlacement(Vec3 point);
    void DeleteTemplateOfProp();

    void Take();
    void Put();
    /// These show and hide the take button.
    void TurnOnGravity();
    void TurnOffGravity();

    /// A press places; nothing is done at the release.
    TriggerOutcome PullTrigger() override {
        SpawnObj();
        return {};
    }
    void TakeOut() override { TurnOnGravity(); }
    /// Drops what it holds and removes the preview of a prop.
    void PutAway() override;
    WeaponCounters Counters() const override { return WeaponCounters::NoRockets; }
    void Restart() override { SetNullObjForSpawn(); }

private:
    // A bot's gun has no take button and no icon.
    void Needs(References& needs) const override {
        needs("cam", cam)("objectHolder", objectHolder)("_laser_trail", _laser_trail)("laserSound", laserSound)(
            "_mobs_controller", _mobs_controller);
    }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { DeleteTemplateOfProp(); }

    bool AcceptsPlacement(const Object& surface) const;
    void Place(Vec3 point);
    void TurnOffLine() { _laser_trail->SetActive(false); }
    void UpdatePreview(const RayHit* aim);
    void BuildPreview();
    bool IsGrabbable(const Object& target) const;
    void DrawBeam();
    void Hold();
    void LightIcon(bool lit);

    EntetyFactory* _entetyFactory = nullptr;
    Vec3 beamEnd_;
};

/// The templates of a map by kind, for a spawn menu that is laid out by hand.
class ObjectForSpawn : public Component {
public:
    std::vector<Ref<Object>> nextbotsPrefabs;
    std::vector<Ref<Object>> enemiesPrefabs;
    std::vector<Ref<Object>> alliesPrefabs;
    std::vector<Ref<Object>> vehiclesPrefabs;
    std::vector<Ref<Object>> buildingsPrefabs;
    std::vector<Ref<Object>> syrinesPrefabs;
};

}  // namespace rubble

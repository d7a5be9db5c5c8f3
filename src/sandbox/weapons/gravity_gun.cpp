/*
 * Places the chosen template where the camera's centre ray lands, previews props there, and pulls
 * a grabbed body along with the view. OnFrame casts one ray for the preview and the icon, then
 * steers the held body; OnLateFrame draws the lines. A fire press casts its own ray and either
 * reports the point, in deferred creation, or places the template. type_of_mob decides which
 * surfaces accept it and whether it gets a preview. Take overwrites the body's mass, drag and
 * gravity, so a hold has to end in Put, which sets them again.
 */
#include "sandbox/weapons/gravity_gun.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/container.h"
#include "sandbox/building/blocks.h"
#include "sandbox/combination/entety_factory.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/props/props.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/weapons/placement.h"
#include "sandbox/world/curved_line.h"
#include "sandbox/world/saveable.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

/// Everything but the unseen volumes around things, which would hide what is in them.
constexpr QueryFilter kAnything{masks::kAim};
constexpr float kBeamSeconds = 0.3f;
/// The share of the way to the aim that the preview covers in a frame.
constexpr float kPreviewCatchUp = Clock::kFixedStep * 20;
/// The share of its spin that a held body loses in a frame.
constexpr float kSpinLoss = Clock::kFixedStep;

// Looks one level up and no further: a tag on the grandparent does not count.
bool HasOrInheritsTag(const Object& object, std::string_view tag) {
    return object.HasTag(tag) || (object.parent() && object.parent()->HasTag(tag));
}

template <class T>
void Strip(const Object& tree) {
    // The copy is still inactive here, so the search has to cover inactive objects too, and the
    // parts have to be gone before it wakes.
    for (const Ref<T>& component : tree.GetAllInChildren<T>(Search::Everything)) component->RemoveNow();
}

/// Leaves of an inactive prop only what is seen.
void MakeGhost(Object& prop, const Material& material) {
    Strip<Body>(prop);
    Strip<PropScript>(prop);
    Strip<Collider>(prop);
    Strip<NavObstacle>(prop);
    if (const auto standIn = prop.Get<PropTemplateScript>()) standIn->TurnOnTemplateMode();
    if (const auto renderer = prop.GetInChildren<MeshRenderer>(Search::Everything)) {
        std::ranges::fill(renderer->materials, material);
    }
}

/// What moves when `target` is pulled: the creature of a rigid limb, the vehicle of a block, or itself.
Ref<Object> CarrierOf(Object& target) {
    // A limb with a body or ball joint of its own is pulled by itself; any other hands over to its
    // holder. Either way the search for a block is skipped.
    if (const auto part = target.Get<PartOfBodyScript>()) {
        return target.Has<Body>() || target.Has<BallJoint>() ? target : part->BodyHolderObj;
    }
    const auto block = target.GetInParents<CarBlockScript>();
    return block ? block->car_block_added_to : target;
}

/// Tells the object's own rules to leave it alone, or to take over again.
void MarkHeld(const Object& object, bool held) {
    if (const auto creature = object.Get<MobBasicBehavior>()) creature->isGrabbedWithGravityGun = held;
    if (const auto evil = object.Get<CarEvilnessController>()) evil->isGrabbedWithGravityGun = held;
    if (const auto car = object.Get<CarController>()) {
        if (held) car->TurnOffTheWheels(false);
        car->isGrabbedWithGravityGun = held;
    } else if (const auto prop = object.Get<PropScript>()) {
        prop->Grabbed(held);
    } else if (const auto balloon = object.Get<airbaloonflightscript>()) {
        balloon->GrabWithGravityGun(held);
    }
}

}  // namespace

// A bot fires in the very call in which it takes the gun out.
void GravityGun::OnCreate() { _entetyFactory = game().services().TryResolve<EntetyFactory>(); }

// A bot's first shot may have set the time already, so the later one is kept. A shot at 10 with a
// cycle of 1.5 gives 11.5, which a start at 10.1 must not pull back.
void GravityGun::OnStart() { nextTimeToSpawn = std::max(nextTimeToSpawn, game().time()); }

void GravityGun::OnFrame() {
    const auto aim = game().physics().Raycast(cam->CenterRay(), maxGrabDistance, kAnything);
    UpdatePreview(aim ? &*aim : nullptr);
    LightIcon(aim && IsGrabbable(*aim->object));
    if (grabbedRB) Hold();
}

// The lines wait for the gun and the held body to reach the places at which they are drawn.
void GravityGun::OnLateFrame() {
    Get<lineBetweenObjects>()->DrawTrajectory(grabbedRB ? objectIntouch : nullptr);
    if (_laser_trail->activeSelf()) DrawBeam();
}

// Placing

void GravityGun::SetNewObjForSpawn(Ref<Object> original) {
    // The flag is cleared before the event goes out, so one spell of deferred creation raises it
    // once. Listeners still find the old template in place.
    if (std::exchange(_deferredCreation, false)) OnNoDeferredCreation.Raise();
    _object_for_spawn = original;
    const SpawnKind kind = original ? SpawnKindOf(*original) : SpawnKind::None;
    if (kind != SpawnKind::None) type_of_mob = kind;
}

void GravityGun::SetDeferredCreationObject() {
    _deferredCreation = true;
    type_of_mob = SpawnKind::Deferred;
}

// Ground takes every kind, even by its parent's tag. Blocks and small buildings take props only,
// and need the tag on the very object hit.
bool GravityGun::AcceptsPlacement(const Object& surface) const {
    if (HasOrInheritsTag(surface, ground_tag)) return true;
    return type_of_mob == SpawnKind::Prop && (surface.HasTag(tags::kBlock) || surface.HasTag(tags::kSmallBuilding));
}

// Deferred creation does not wait for nextTimeToSpawn but does set it: a report at 20 with a cycle
// of 1.5 holds back a placement until after 21.5. A press that places and reports nothing returns
// early, with no beam and no new cycle.
void GravityGun::SpawnObj() {
    const auto aim = game().physics().Raycast(cam->CenterRay(), maxGrabDistance, {_layer_mask});
    if (!aim) return;
    game().log().Info("{}", aim->object->tag());
    if (_deferredCreation) {
        OnDeferredCreation.Raise(aim->point);
    } else if (AcceptsPlacement(*aim->object) && _object_for_spawn && game().time() > nextTimeToSpawn) {
        Place(aim->point);
    } else {
        return;
    }

    nextTimeToSpawn = game().time() + spawnCycle;
    ShowPlacement(aim->point);
}

void GravityGun::ShowPlacement(Vec3 point) {
    beamEnd_ = point;
    _laser_trail->SetActive(true);
    laserSound->Play();
    After(kBeamSeconds, &GravityGun::TurnOffLine);
    onPlaced.Raise(point);
}

void GravityGun::Place(Vec3 point) {
    if (type_of_mob == SpawnKind::Vehicle && game().prefs().GetInt(keys::kVehicleSpawned) == 0) OnVehSpawn.Raise();
    const PlacementOrder order{type_of_mob, point, object().position(), _entetyFactory};
    const Object& placed = PlaceTemplate(*_object_for_spawn, order, *_mobs_controller);
    if (const auto saveable = placed.Get<ISaveable>(); saveable && distributedLoader) {
        distributedLoader->RegisterSaveable(saveable);
    }
}

void GravityGun::DrawBeam() { _laser_trail->Get<LineRenderer>()->points = {_laser_trail->position(), beamEnd_}; }

void GravityGun::UpdatePreview(const RayHit* aim) {
    // A creature without a side is placed as the prop before it was, but its preview would be alive.
    const bool isProp = type_of_mob == SpawnKind::Prop && _object_for_spawn && _object_for_spawn->Has<PropScript>();
    if (!isProp || !aim || !AcceptsPlacement(*aim->object)) return DeleteTemplateOfProp();
    position_of_hitPoint = aim->point;
    // BuildPreview gives the copy its template's name, so a different name means that another
    // template has been chosen since.
    if (!_template_Object_to_move || _template_Object_to_move->name() != _object_for_spawn->name()) BuildPreview();

    // Each frame covers the same share of the distance left, so the preview glides in and slows as
    // it nears the point. It turns to the gun from where it stood before this step.
    const Vec3 position = _template_Object_to_move->position();
    _template_Object_to_move->SetPose(
        {Lerp(position, position_of_hitPoint, kPreviewCatchUp), LookRotation(Flat(object().position() - position))});
}

void GravityGun::BuildPreview() {
    DeleteTemplateOfProp();
    // It is switched off before it can wake, so that it never acts as a prop.
    const Pose pose{position_of_hitPoint};
    Object& preview =
        _object_for_spawn->CopyWith({.pose = &pose, .setUp = [](Object& copy) { copy.SetActive(false); }});
    // What acts has to be stripped before SetActive wakes the copy. The name is set for the test
    // in UpdatePreview.
    MakeGhost(preview, _transparent_for_template);
    _template_Object_to_move = preview.SetName(_object_for_spawn->name()).SetActive(true);
}

void GravityGun::DeleteTemplateOfProp() {
    if (_template_Object_to_move) std::exchange(_template_Object_to_move, nullptr)->Destroy();
}

// Carrying

void GravityGun::TurnOnGravity() { _gravity_drag_button->SetActive(true); }

void GravityGun::TurnOffGravity() {
    _gravity_drag_button->SetActive(false);
    // A hidden icon forgets that it was lit.
    isIconLightened = false;
}

void GravityGun::PutAway() {
    TurnOffGravity();
    Put();
    DeleteTemplateOfProp();
}

bool GravityGun::IsGrabbable(const Object& target) const { return HasOrInheritsTag(target, grabbable_tag); }

// Called in each frame, so the trigger is set only when the state changes: 50 frames of aiming at
// one grabbable thing send "lightOn" once.
void GravityGun::LightIcon(bool lit) {
    if (std::exchange(isIconLightened, lit) == lit || !gravity_move_icon) return;
    gravity_move_icon->Get<Animator>()->SetTrigger(lit ? "lightOn" : "lightOff");
}

void GravityGun::Take() {
    if (grabbedRB) return;
    const auto aim = game().physics().Raycast(cam->CenterRay(), maxGrabDistance, kAnything);
    if (!aim) return;
    Object& target = *aim->object;
    const bool isBodyPart = target.Has<PartOfBodyScript>();
    if (!IsGrabbable(target) && !isBodyPart && !target.GetInParents<CarBlockScript>()) return;
    const Ref<Object> carrier = CarrierOf(target);
    // With no carrier, or one without a body, grabbedRB stays none and nothing has been changed
    // yet.
    grabbedRB = carrier ? carrier->Get<Body>() : nullptr;
    if (!grabbedRB) return;

    // Read before they are overwritten, as Put gives them back. Without gravity and drag, neither
    // alters the speed that Hold sets.
    _tempMass = grabbedRB->mass();
    _tempDrag = grabbedRB->drag();
    grabbedRB->SetKinematic(false).SetMass(1).SetDrag(0).SetUsesGravity(false);
    objectHolder->SetPosition(target.position());
    // As a child of the carrier, the anchor stays on the grabbed spot while the body moves and
    // turns.
    objectIntouch = carrier->AddChild("GrabAnchor").SetPosition(aim->point);

    const Ref<NavAgent> agent = carrier->Get<NavAgent>();
    if (agent) agent->SetEnabled(false);
    if (!isBodyPart) {
        MarkHeld(*carrier, true);
    } else if (const auto car = carrier->Get<CarController>(); car && !agent) {
        car->TurnOffTheWheels(false);
    }
    onHolding.Raise(true);
}

// Sets the velocity anew in each frame, in proportion to the distance left. At a move_speed of 4,
// a body 2 units off gets a speed of 8, and at 0.5 units a speed of 2, so it slows as it arrives.
void GravityGun::Hold() {
    grabbedRB->SetAngularVelocity(grabbedRB->angularVelocity() * (1 - kSpinLoss));
    grabbedRB->SetVelocity((objectHolder->position() - grabbedRB->object().position()) * move_speed);
}

// Raises onHolding even with empty hands, so listeners have to bear a repeated false.
void GravityGun::Put() {
    onHolding.Raise(false);
    if (!grabbedRB) return;
    // Has to come before the exchange, which empties grabbedRB.
    MarkHeld(grabbedRB->object(), false);
    std::exchange(grabbedRB, nullptr)->SetUsesGravity(true).SetMass(_tempMass).SetDrag(_tempDrag);
    if (objectIntouch) objectIntouch->Destroy();
    Get<lineBetweenObjects>()->ResetLine();
}

}  // namespace rubble

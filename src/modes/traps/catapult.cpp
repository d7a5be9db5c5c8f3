#include "modes/traps/catapult.h"

#include <utility>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::traps {
namespace {

bool IsGrabbable(Ref<Object> object) { return object && object->HasTag(tags::kGrabbable); }

/// A voxel prop is held whole. Its mesh alone would be parted from what breaks, saves and erases it.
Object& LoadOf(Object& touched) {
    const Ref<Object> parent = touched.parent();
    return parent && parent->Has<VoxelObject>() ? *parent : touched;
}

Ref<Body> BodyOf(const Object& load) {
    const Ref<VoxelObject> model = load.Get<VoxelObject>();
    return (model && model->meshObject() ? *model->meshObject() : load).Get<Body>();
}

/// A creature on its feet follows its agent, and neither the arm nor a velocity would move it.
void Unseat(const Object& load) {
    if (const auto creature = load.Get<MobBasicBehavior>()) creature->LoseFooting();
}

}  // namespace

bool CatObjectHolderScript::Holds(const Object& load) const { return MobsController::IsListed(objects_in_spoon, load); }

void CatObjectHolderScript::OnTriggerEnter(Collider& other) {
    Object& entering = LoadOf(other.object());
    if (!IsGrabbable(entering)) return;
    if (!Holds(entering)) return Hold(entering);
    if (const Ref<Object> parent = entering.parent(); IsGrabbable(parent) && !Holds(*parent)) Hold(*parent);
}

void CatObjectHolderScript::OnTriggerExit(Collider& other) {
    for (const Ref<Object>& leaving : {Ref(other.object()), other.object().parent()}) {
        if (!IsGrabbable(leaving) || !Holds(*leaving)) continue;
        MobsController::Delist(objects_in_spoon, *leaving);
        if (leaving->parent() == object()) leaving->SetParent(nullptr);
        return;
    }
}

void CatObjectHolderScript::Hold(Object& load) {
    objects_in_spoon.emplace_back(load);
    Unseat(load);
    load.SetParent(object());
}

void CatObjectHolderScript::FreeAllTheHoldedObjects() {
    for (const Ref<Object>& load : std::exchange(objects_in_spoon, {})) {
        if (!load || load->parent() != object()) continue;
        // Logged for each load thrown, on purpose: the line traces the catapult.
        game().log().Info("free");
        Unseat(*load);
        if (const Ref<Body> body = BodyOf(*load)) body->SetVelocity(object().up() * shoot_speed);
        load->SetParent(nullptr);
    }
}

void CatScript::Throw() {
    Spring(triggers::kThrow);
    Run(Launch());
}

Routine CatScript::Launch() {
    co_await Seconds(kLaunchDelay);
    _object_holder->FreeAllTheHoldedObjects();
    After(kRearmTime, &TimedTrap::Reboot);
}

}  // namespace rubble::traps

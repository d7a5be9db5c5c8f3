#include "sandbox/props/props.h"

#include "engine/physics/body.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

/// By then the voxel engine has made the model's object.
constexpr float kModelDelay = 0.01f;

}  // namespace

void PropScript::OnStart() {
    if (isItVoxelProps) {
        After(kModelDelay, &PropScript::SetCompToARealObj);
    } else {
        isItAbleToCheckPhysics = true;
    }
}

void PropScript::OnFrame() {
    if (!isItAbleToCheckPhysics || isGrivityObj || isGrabbedWithGravityGun) return;
    if (const Ref<Body> body = Get<Body>(); body && !body->kinematic()) body->SetKinematic(true);
}

void PropScript::SetCompToARealObj() {
    object().child(0).AddWith<PropScript>([this](PropScript& onModel) {
        onModel.isGrivityObj = isGrivityObj;
        onModel.isItVoxelProps = false;
        onModel.isItAbleToCheckPhysics = true;
    });
    RemoveNow();
}

void PropTemplateScript::TurnOnTemplateMode() {
    BedTemplate->SetActive(true);
    if (const Ref<VoxelObject> classic = Get<VoxelObject>()) classic->RemoveNow();
    if (const Ref<DynamicVoxelObj> dynamic = Get<DynamicVoxelObj>()) dynamic->SetEnabled(false);
}

void PropTemplateScript::SetThatItIsntTemplate() {
    isItActualModel = true;
    // At once: the model may be built within this frame, and must then be the first child.
    BedTemplate->DestroyNow();
    RemoveNow();
}

void slotMachineScreenManager::OnFrame() {
    if (is_screen_moved || object().childCount() < 2) return;
    // A preview builds no model, and keeps its plain one in front of the screen.
    if (object().child(1).IsWithin(*screen_obj)) return;
    screen_obj->SetParent(object().child(1));
    is_screen_moved = true;
}

}  // namespace rubble

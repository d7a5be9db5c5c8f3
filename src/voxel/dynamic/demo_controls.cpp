/*
 * Connects pointer, touch and interface input to the voxel objects of a scene. Clicks cast a ray
 * from the camera, which either blasts the object it meets or places or throws an item. The two
 * reload paths clear other voxel objects away and make a provider load again through
 * `ResetVoxelObject`. `SphereHit` and `CameraOrbit` share the pointer: the camera reads
 * `inItemMode` and holds still while it is on.
 */
#include "voxel/dynamic/demo_controls.h"

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"
#include "voxel/dynamic/voxel_manager.h"

namespace rubble {
namespace {

constexpr float kPointerReach = 999;
constexpr float kThrowSpin = 5;
constexpr float kAxisPerPixel = 0.1f;
constexpr std::string_view kModelFolder = "demo";

// Takes the whole object away, with everything else on it, and not just the component.
template <class T>
void DestroyObjectsWith(Game& game) {
    for (const Ref<T>& component : game.FindAll<T>()) component->object().Destroy();
}

}  // namespace

void ClickToDestroy::SwitchToMovement() { game().scenes().Load(0); }

void ClickToDestroy::OnFrame() {
    const Pointer& pointer = game().input().pointer();
    const bool acts = pointer.pressed || (pointer.held && !game().input().IsHeld(Key::Shift));
    if (!acts || game().ui().IsPointerOverUi()) return;
    const std::optional<RayHit> hit = game().physics().Raycast(cam->ScreenPointToRay(pointer.position), kPointerReach);
    // The ray may meet a child that carries the collider, so the voxel object is sought upwards
    // from there.
    if (const Ref<DynamicVoxelObj> target = hit ? hit->object->GetInParents<DynamicVoxelObj>() : nullptr) {
        target->AddDestruction_Sphere(hit->point, destructionRadius);
    }
}

void ClickToDestroyDemo::ResetB() {
    const std::string& path = modelInput->text();
    if (IsBlankPath(path) || !targetProvider) return;
    // A provider of another kind has no path to set and simply loads its own data again.
    if (const Ref<VoxFileDataProvider> fromFile = targetProvider.As<VoxFileDataProvider>()) {
        // A slip of the finger is no fault of the game's, and should not cost the model that is there.
        const std::string file = path + std::string(dynamic::kVoxExtension);
        if (!StreamingAssets(game().assetsFolder()).Exists(file)) {
            return game().log().Warning("The file {} does not exist!", file);
        }
        fromFile->modelPath = path;
    }
    targetProvider->object().SetActive(true);
    targetProvider->ResetVoxelObject();
    for (const Ref<VoxelObjBase>& other : game().FindAll<VoxelObjBase>()) {
        // Objects are compared by address, so the voxel object beside the provider survives.
        if (&other->object() != &targetProvider->object()) other->object().Destroy();
    }
}

void ClickToDestroyDemo::OnFrame() {
    clickToDestroy->destructionRadius = radiusSlider->value();
    // The text is rounded but the drill is not: at 2.34 it shows 2.3 and the radius stays 2.34.
    radiusTxt->SetText(fmt::format("{:.1f}", radiusSlider->value()));
}

void SphereHit::SelectItem(int index) {
    // `OnFrame` indexes `items` without a check, so an index out of range must not get past here.
    // It leaves the mode and the selection as they were.
    if (index < 0 || index >= std::ssize(items)) return;
    selectedItem = index;
    inItemMode_ = true;
    onModeChange.Raise(true);
}

void SphereHit::LeaveItemMode() {
    inItemMode_ = false;
    onModeChange.Raise(false);
}

void SphereHit::OnFrame() {
    if (!inItemMode_ || game().ui().IsPointerOverUi()) return;
    const Input& input = game().input();
    if (input.WasPressed(Key::Escape)) LeaveItemMode();
    if (!input.pointer().pressed) return;
    const Item& item = items[selectedItem];
    const Ray ray = cam->ScreenPointToRay(input.pointer().position);
    if (item.placeToHit) {
        Place(item, ray);
    } else {
        Throw(item, ray);
    }
}

void SphereHit::Place(const Item& item, const Ray& ray) const {
    if (const std::optional<RayHit> hit = game().physics().Raycast(ray, kPointerReach)) {
        // Turns the copy to face out of the surface, and parents it to what was hit so that it
        // moves along with it.
        item.item->Copy(hit->point, LookRotation(hit->normal)).SetParent(hit->object);
    }
}

void SphereHit::Throw(const Item& item, const Ray& ray) const {
    Random& random = game().random();
    const Quat rotation = item.randomTorque ? random.Rotation() : LookRotation(ray.direction);
    const Ref<Body> body = item.item->Copy(object().position(), rotation).Get<Body>();
    // An item without a body stays where it was copied, at this object's position.
    if (!body) return;
    // This changes the velocity directly, so `throwSpeed` acts as a speed whatever the mass of the
    // item.
    body->AddForce(ray.direction * item.throwSpeed, ForceMode::VelocityChange);
    if (item.randomTorque) body->AddTorque(random.OnUnitSphere() * kThrowSpin, ForceMode::VelocityChange);
}

void CameraOrbit::OnStart() {
    if (target) TakePlace();
}

void CameraOrbit::OnLateFrame() {
    if (!target) return game().log().Warning("Target not set for CameraOrbit script!");
    if (controller && controller->inItemMode()) return;
    const std::span<const Touch> touches = game().input().touches();
    if (!touches.empty() && !game().ui().IsPointerOverUi()) {
        // Only the first touch counts. At the default speed of 5, a drag of 20 pixels gives 20 *
        // 0.1 * 5 = 10 on that axis.
        const Vec2 turn = touches.front().delta * kAxisPerPixel * rotationSpeed;
        // Only the vertical angle has limits; the horizontal one may grow through any number of
        // turns.
        currentRotationX = std::clamp(currentRotationX - turn.y, minVerticalAngle, maxVerticalAngle);
        currentRotationY += turn.x;
    }
    TakePlace();
}

void CameraOrbit::TakePlace() const {
    const Vec3 center = target->position();
    // Steps back from the target along the turned forward axis. With both angles at 0 and a
    // distance of 5, the object stands 5 units behind the target and looks along `kForward`.
    object().SetPosition(center - Euler(currentRotationX, currentRotationY, 0) * kForward * distance).LookAt(center);
}

void UIControl::ResetB() { game().scenes().Load(game().scenes().active().index()); }

void UIControl::ReloadB() {
    DestroyObjectsWith<VoxCollider>(game());
    DestroyObjectsWith<Explosive>(game());
    for (const Ref<DynamicVoxelObj>& piece : game().FindAll<DynamicVoxelObj>()) {
        // Rubble has no file provider, which tells it from the model that is about to be loaded
        // again.
        if (!piece->object().Has<VoxFileDataProvider>()) piece->object().Destroy();
    }
    targetProvider->object().SetActive(true);
    // The settings and the path must be in place before `ResetVoxelObject`, which loads at once.
    // `at` throws if `dynSettings` has no entry for the chosen option.
    targetProvider->Get<DynamicVoxelObj>()->dynamicSettings = dynSettings.at(destInput->value());
    targetProvider->modelPath = voxInput->options().at(voxInput->value());
    targetProvider->ResetVoxelObject();
}

void UIControl::OnStart() {
    const Ref<VoxelManager> manager = VoxelManager::Instance(game());
    if (!manager) return;
    std::vector<std::string> models = manager->LoadStreamingReader().List(kModelFolder);
    std::erase_if(models, [](const std::string& file) { return !file.ends_with(dynamic::kVoxExtension); });
    // `modelPath` is kept without the extension, so "castle.vox" becomes "castle". The filter
    // above ensures that each name is long enough to be cut.
    for (std::string& model : models) model.resize(model.size() - dynamic::kVoxExtension.size());
    voxInput->SetOptions(std::move(models));
    // The handlers are added after the options are set, so filling the list cannot set off a
    // reload.
    voxInput->onChange.Add(*this, &UIControl::ReloadB);
    destInput->onChange.Add(*this, &UIControl::ReloadB);
}

}  // namespace rubble

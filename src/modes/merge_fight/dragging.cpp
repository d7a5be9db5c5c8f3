/*
 * Carries a girl from one place to another with the pointer. The controller turns a press, a hold
 * and a release into PickUpCharacter, DragCharacter and PlaceCharacter on the girl it hit. While
 * dragged she follows the pointer at a fixed height and lights up the place below her as
 * selected_. The release reads that choice and merges her, moves her or puts her back on place_,
 * which stays hers and taken all the while.
 */
#include "modes/merge_fight/dragging.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/tags.h"

namespace rubble::merge_fight {
namespace {

constexpr float kCarryHeight = 4.4f;
constexpr float kProbeLift = 0.2f;
constexpr float kProbeLength = 100;

/// How far along `ray` it is at that height: negative behind its origin, and 0 if it runs level.
float DistanceToHeight(const Ray& ray, float height) {
    // From a height of 10, with a direction of -0.5 in y, height 4 is (4 - 10) / -0.5 = 12 along
    // the ray.
    return ray.direction.y == 0 ? 0 : (height - ray.origin.y) / ray.direction.y;
}

template <class T>
Ref<T> TaggedHit(const std::optional<RayHit>& hit, TagType tag) {
    return hit && hit->object->HasTag(TagManager::GetTag(tag)) ? hit->object->Get<T>() : nullptr;
}

}  // namespace

void SingleDragableCharacter::OnStart() {
    // A girl whom the board has seated already has her place. Others take the one they stand over,
    // if there is one.
    if (place_) return;
    if (const Ref<NewSinglePlace> below = GetFloorDown()) SitOn(*below);
}

Ref<NewSinglePlace> SingleDragableCharacter::GetFloorDown() const {
    // Starts a little above her, so that a place level with her position lies ahead of the ray and
    // not at its very origin.
    const Ray down{object().position() + kUp * kProbeLift, -kUp};
    return TaggedHit<NewSinglePlace>(game().physics().Raycast(down, kProbeLength, {PlaceLayer}), TagType::SinglePlace);
}

void SingleDragableCharacter::SitOn(NewSinglePlace& place) {
    object().SetPosition(place.GetPlaceSitPosition());
    // The new place is saved before the old, so a crash between the two cannot lose her.
    place.TakePlace(*this);
    const Ref<NewSinglePlace> old = std::exchange(place_, place);
    // A girl put back on her own place must not free it, or it would be saved as empty while she
    // sits there.
    if (old && old != place) old->FreePlace();
}

void SingleDragableCharacter::ShowCarried(bool carried) {
    object().GetInChildren<Animator>()->SetBool("IsFloating", carried);
    Get<Outline>()->SetEnabled(carried);
}

void SingleDragableCharacter::PickUpCharacter() {
    // Without this the next Follow would measure from where an earlier drag began, and she would
    // jump.
    drag_.reset();
    Select(nullptr);
    pickedUp_ = true;
    object().SetPosition(WithY(object().position(), kCarryHeight));
    ShowCarried(true);
}

void SingleDragableCharacter::DragCharacter(Vec3 input) {
    if (pickedUp_) Follow(input);
    const Ref<NewSinglePlace> below = GetFloorDown();
    // Her own place is never selected. It counts as taken by her, and she would match herself in
    // CanMerge.
    if (!below || below == place_) {
        Select(nullptr);
    } else if (!below->IsTaken() || below->CanMerge(*this)) {
        Select(below);
    }
}

void SingleDragableCharacter::Follow(Vec2 pointer) {
    const Ray ray = game().graphics().mainCamera()->ScreenPointToRay(pointer);
    const Vec3 position = object().position();
    // The first call only notes where she and the pointer are; later ones add the pointer's
    // movement to that start. Grabbed at x = 2.3 while she stands at 2, she goes to 5 when the
    // pointer reaches 5.3, so she does not snap to it.
    if (!drag_) drag_ = {position, ray.At(DistanceToHeight(ray, position.y))};
    const float distance = DistanceToHeight(ray, drag_->startPosition.y);
    // At 0 or less the pointer's ray does not meet her plane ahead of the camera, and she stays
    // where she is.
    if (distance > 0)
        object().SetPosition(WithY(drag_->startPosition + ray.At(distance) - drag_->startPoint, position.y));
}

void SingleDragableCharacter::Select(Ref<NewSinglePlace> place) {
    if (selected_ == place) return;
    if (selected_) selected_->SelectPlace(false);
    selected_ = place;
    if (selected_) selected_->SelectPlace(true);
}

void SingleDragableCharacter::PlaceCharacter() {
    if (!std::exchange(pickedUp_, false)) return;
    // Kept before Select clears it. Whether it is taken is asked again below, as that may have
    // changed since the last drag.
    const Ref<NewSinglePlace> target = selected_;
    Select(nullptr);
    if (target && target->IsTaken() && target->CanMerge(*this)) {
        target->UpgradeCharacter(*this);
        // Comes after the merged girl is saved on the target, in the same order as in SitOn, so
        // that a crash in between loses nobody.
        place_->FreePlace();
        return;
    }
    ShowCarried(false);
    // A second finger may have bought a girl onto the place that she was about to take.
    SitOn(target && !target->IsTaken() ? *target : *place_);
}

void NewCameraRaycastController::OnFrame() {
    if (!active_) return;
    const Pointer& pointer = game().input().pointer();
    if (pointer.pressed) {
        // A release and the next press can fall into one frame.
        if (selected_) selected_->PlaceCharacter();
        selected_ = GirlAt(pointer.position);
        if (selected_) selected_->PickUpCharacter();
    } else if (pointer.held && selected_) {
        selected_->DragCharacter({pointer.position, 0});
    }
    // Not part of the chain above, so a press and release within one frame both count: she is
    // picked up and put down at once.
    if (pointer.released && selected_) std::exchange(selected_, nullptr)->PlaceCharacter();
}

Ref<SingleDragableCharacter> NewCameraRaycastController::GirlAt(Vec2 pointer) const {
    const Ray ray = game().graphics().mainCamera()->ScreenPointToRay(pointer);
    // No layer mask is passed, so the tag is what tells a girl from other things that the ray
    // meets.
    const auto hit = game().physics().Raycast(ray, static_cast<float>(CharacterLayer));
    return TaggedHit<SingleDragableCharacter>(hit, TagType::Character);
}

}  // namespace rubble::merge_fight

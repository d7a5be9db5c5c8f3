/*
 * Carries the steps that the building tools share between a ray under the crosshair and a block in
 * the world. A tool calls Aim, then PointAt with what it hit, sets ray_hit_point, and asks tapped
 * and IsTargetFree before it places a block and calls NotePlaced; a long press goes to
 * DeleteIfHeld instead. The press time and isBlockSpawned link these calls, so a press that has
 * deleted something does not place a block when it ends.
 */
#include "sandbox/building/builder.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr BlockFace kFaces[] = {{"forward", 0, -1}, {"back", 0, 1},   {"up", 1, -1},
                                {"down", 1, 1},     {"right", 2, -1}, {"left", 2, 1}};

Builder::Cell CellAt(Vec3 position) { return {position.x, position.y, position.z}; }

bool ObstructsAnyBlock(const Object& other) {
    return other.Has<PlayerManager>() || other.Has<MobBasicBehavior>() || other.HasTag(tags::kSmallBuilding) ||
           other.HasTag(tags::kBuilding);
}

}  // namespace

float SnapToGrid(float value, float step) {
    // fmod keeps the sign of value, so the rounding mirrors around zero. With a step of 4, 5
    // leaves 1 and goes to 4, 6 leaves 2 and, as a tie, goes to 8, and -7 leaves -3 and goes to
    // -8.
    const float remainder = std::fmod(value, step);
    const float outwards = std::copysign(step, value);
    return value - remainder + (std::abs(remainder) < std::abs(outwards - remainder) ? 0 : outwards);
}

std::optional<BlockFace> FaceAt(Vec3 point, Vec3 center, float edge, float tolerance) {
    const Vec3 offset = point - center;
    for (const BlockFace& face : kFaces) {
        // Compares distances along the face's axis alone. Near an edge of the cube two faces can
        // match, and the order of kFaces decides: x before y before z.
        if (std::abs(offset[face.axis] - face.outwards * edge / 2) < tolerance) return face;
    }
    return std::nullopt;
}

void Builder::ButtonDown() {
    time_between_down_up = game().time();
    isButtonPressed = true;
    isBlockSpawned = false;
}

void Builder::ChangeBlock(int index) {
    cur_block_index = index;
    ShowInHand(blocks_in_hand.at(index));
}

void Builder::ShowInHand(Ref<Object> shown) const {
    for (const Ref<Object>& model : blocks_in_hand) model->SetActive(model == shown);
}

void Builder::DeletePointedBlockBySpecialButton() {
    if (block_that_canbe_deleted) DeletePointedBlock(*block_that_canbe_deleted);
}

void Builder::DeletePointedBlock(Object& block) {
    FreeCell(block.position());
    if (break_effect) {
        constexpr float kEffectSeconds = 2;
        break_effect->Copy(block.position()).SetLocalScale(block.worldScale()).DestroyAfter(kEffectSeconds);
    }
    block.Destroy();
    anim->SetTrigger("delete");
    break_sound->Play();
    // Keeps the release of this press from counting as a tap.
    isBlockSpawned = true;
}

void Builder::FreeCell(Vec3 position) { spawned_cubes_coordiates.erase(CellAt(position)); }

std::optional<RayHit> Builder::Aim() {
    std::optional<RayHit> hit = game().physics().Raycast(player_cam->CenterRay(), maxBuildDistance, {layer_mask});
    if (!hit) LoseAim();
    return hit;
}

void Builder::LoseAim() {
    if (transparent_marker) transparent_marker->SetActive(false);
    block_that_canbe_deleted = nullptr;
    block_side_name.clear();
}

void Builder::PointAt(Ref<Object> block) {
    block_that_canbe_deleted = block;
    if (!block) block_side_name.clear();
    transparent_marker->SetActive(true);
}

float Builder::pressAge() const { return game().time() - time_between_down_up; }

// A released press stays a tap until it has done something or is more than 0.3 seconds old, so a
// blocked target can be tried again on the next frames. Before the first press the age is
// infinite, so nothing is placed.
bool Builder::tapped() const { return pressAge() <= kTapSeconds && !isButtonPressed && !isBlockSpawned; }

void Builder::DeleteIfHeld(Object& block) {
    if (!isButtonPressed || pressAge() <= kTapSeconds) return;
    DeletePointedBlock(block);
    // Restarts the wait: a button held since 10.0 deletes just after 10.3, then again after
    // another 0.3 seconds.
    time_between_down_up = game().time();
}

bool Builder::IsTargetFree() const {
    // Uses find because [] would add an entry for each cell that is merely asked about. An entry
    // whose block is gone counts as free.
    const auto cell = spawned_cubes_coordiates.find(CellAt(ray_hit_point));
    const bool taken = cell != spawned_cubes_coordiates.end() && cell->second;
    return !taken && !transparent_marker->Get<PlacementMarker>()->isSmthInBlockArea;
}

void Builder::NotePlaced(Object& block) {
    spawned_cubes_coordiates[CellAt(ray_hit_point)] = block;
    anim->SetTrigger("spawn");
    drop_sound->Play();
    isBlockSpawned = true;
}

void Builder::GlideMarker(Quat rotation) {
    // The marker covers this share of the remaining way per call, so it trails behind
    // ray_hit_point.
    const float share = Clock::kFixedStep * marker_move_speed;
    transparent_marker->SetPose({Lerp(transparent_marker->position(), ray_hit_point, share), rotation});
}

void PlacementMarker::TestArea(float edge) {
    const auto found =
        game().physics().OverlapBox(object().position(), Vec3(edge / 2), object().rotation(), {LayerMask::All()});
    isSmthInBlockArea = std::ranges::any_of(found, [&](const Ref<Collider>& collider) {
        return ObstructsAnyBlock(collider->object()) || Obstructs(collider->object());
    });
    Get<MeshRenderer>()->materials.front() = isSmthInBlockArea ? sppawn_restricted : sppawn_available;
}

}  // namespace rubble

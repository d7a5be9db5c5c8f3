/*
 * Aims and places blocks on a vehicle, in a grid that moves and turns with it. OnFrame sets the
 * current block size first, then sorts the hit: a surface with the needed tag snaps the target to
 * its own grid, while a block gets the target set against the face that was hit. Both ways write
 * ray_hit_point in world space and place through SpawnBlockDirectlyToAnotherCarBlock, which makes
 * the copy a child of the body. OnLateFrame moves the marker towards the target, and the marker's
 * own component scales it and tests for obstacles.
 */
#include "sandbox/building/car_builder.h"

#include "engine/game.h"
#include "engine/ui/slider.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/color_blocks.h"

namespace rubble {
namespace {

constexpr float kFaceTolerance = 0.01f;
/// Blocks whose edges differ by less than this are lined up with each other.
constexpr float kSameSize = 0.05f;

bool IsCarBlock(const Object& object) { return object.HasTag(tags::kCarBlock) && object.Has<CarBlockScript>(); }

// Gives null if the chain of parents runs out before the count does.
Ref<Object> AncestorOf(Ref<Object> object, int generations) {
    while (object && generations-- > 0) object = object->parent();
    return object;
}

}  // namespace

void CarBuilderWeapon::OnCreate() {
    if (block_size_slider) block_size_slider->onChange.Add(*this, &CarBuilderWeapon::ChangeSliderVolume);
}

void CarBuilderWeapon::ChangeTextureAndMColorBlocks(bool textured) {
    isTextureBlocksForSpawn = textured;
    // Null matches no model, so the textured blocks in hand are hidden while the multicolored one
    // shows.
    ShowInHand(textured ? blocks_in_hand.at(cur_block_index) : nullptr);
    multi_color_block_in_hand->SetActive(!textured);
}

void CarBuilderWeapon::OnFrame() {
    side_size_of_block = isTextureBlocksForSpawn ? texture_block_size : custom_block_size;
    const std::optional<RayHit> hit = Aim();
    if (!hit) return;
    object_we_are_lookingAt = hit->object;
    if (hit->object->HasTag(_needed_tag)) {
        AimAtSurface(*hit->object, hit->point);
    } else if (IsCarBlock(*hit->object)) {
        DetermSpawnParameters(*hit->object, hit->point);
    } else if (const Ref<Object> owner = AncestorOf(hit->object, 3); owner && IsCarBlock(*owner)) {
        // The hit was on a part three levels below the block's root. The root is passed on,
        // because its position and scale are what the target is worked out from.
        game().log().Info("{}", owner->name());
        DetermSpawnParameters(*owner, hit->point);
    }
}

void CarBuilderWeapon::OnLateFrame() {
    // Falls back on the marker itself, which leaves its rotation as it is.
    GlideMarker((object_we_are_lookingAt ? object_we_are_lookingAt : transparent_marker)->rotation());
}

Vec3 CarBuilderWeapon::Snap(Vec3 local, float step) {
    x_coordinate = SnapToGrid(local.x, step);
    y_coordinate = SnapToGrid(local.y, step);
    z_coordinate = SnapToGrid(local.z, step);
    return {x_coordinate, y_coordinate, z_coordinate};
}

void CarBuilderWeapon::AimAtSurface(Object& surface, Vec3 point) {
    PointAt(nullptr);
    // Converts the block's world edge into the surface's units, with the x scale used for all
    // three axes: an edge of 1.5 on a scale of 0.5 gives a step of 3.
    const float step = side_size_of_block / surface.worldScale().x;
    ray_hit_point = surface.PointToWorld(Snap(surface.PointToLocal(point), step));
    if (tapped()) SpawnBlockDirectlyToCar(surface);
}

void CarBuilderWeapon::DetermSpawnParameters(Object& block, Vec3 point) {
    // Logged on every frame with a block under the aim, on purpose: the line traces the car builder.
    game().log().Info("blocktoblock");
    PointAt(block);
    Object& body = *block.parent();
    const Vec3 local = body.PointToLocal(point);
    const Vec3 center = block.localPosition();
    const float edge = block.localScale().x;
    const std::optional<BlockFace> face = FaceAt(local, center, edge, kFaceTolerance);
    if (face) {
        const float size = block.Get<CarBlockScript>()->block_size;
        // The quotient edge / size is the number of body units to a world unit. A block with a
        // local edge of 3 and a size of 1.5 gives a new block of size 0.75 an edge of 3 / 1.5 *
        // 0.75 = 1.5.
        const float newEdge = edge / size * side_size_of_block;
        Vec3 target = std::abs(size - side_size_of_block) < kSameSize ? center : Snap(local, newEdge);
        // Sets the centres half of both edges apart so that the two faces touch: edges of 3 and
        // 1.5 give 2.25.
        target[face->axis] = center[face->axis] + face->outwards * (edge + newEdge) / 2;
        ray_hit_point = body.PointToWorld(target);
        tapped() ? SpawnBlockDirectlyToAnotherCarBlock(body) : DeleteIfHeld(block);
    }
    block_side_name = face ? face->name : "";
    game().log().Info("{}", block_side_name);
}

void CarBuilderWeapon::SpawnBlockDirectlyToCar(Object& surface) {
    // The surface needs a parent and a grandparent, since the latter is dereferenced as the body
    // that blocks hang from.
    SpawnBlockDirectlyToAnotherCarBlock(*AncestorOf(surface, 2));
}

void CarBuilderWeapon::SpawnBlockDirectlyToAnotherCarBlock(Object& body) {
    if (!IsTargetFree()) return;
    const Object& original = *(isTextureBlocksForSpawn ? blocks.at(cur_block_index) : multi_color_block_init);
    // The vehicle may list the block before its first frame, so it has its size and colour from the start.
    const auto fit = [&](Object& block) {
        // Dividing by the body's scale makes the world edge come out at the chosen size: 1.5 on a
        // body scale of 0.5 becomes a local 3.
        block.SetLocalPose(body.PointToLocal(ray_hit_point), {}, side_size_of_block / body.worldScale());
        // Keeps the block's OnStart from taking the builder's size, which may have changed by
        // then.
        block.Get<CarBlockScript>()->SetBlockSize(side_size_of_block);
        if (const auto colored = block.Get<InitialMultiColorCarBlock>()) colored->TakeColorInHand();
    };
    NotePlaced(original.CopyWith({.parent = body, .setUp = fit}).SetActive(true));
}

void TransparentCubeForCarBuilderModeController::OnFrame() {
    const float edge = car_build_weapon->side_size_of_block;
    // Cancels the parent's scale so that the marker's world edge matches the next block's, and
    // runs on each frame because that size can change.
    object().SetLocalScale(edge / (object().parent() ? object().parent()->worldScale() : Vec3(1)));
    TestArea(edge);
}

bool TransparentCubeForCarBuilderModeController::Obstructs(const Object& other) const {
    return other.HasTag(tags::kGround) || other.HasTag(tags::kWheel);
}

}  // namespace rubble

// What the block builder and the car builder share: the aim, the marker, the blocks in hand and the fire button.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Animator;
class AudioSource;
class Camera;
struct RayHit;

/// The multiple of `step` that is nearest to `value`. An exact half goes away from zero.
float SnapToGrid(float value, float step);

/// A side of a cube. Its name says which way one faces it, so "forward" is the side towards -x and "up" the bottom.
struct BlockFace {
    std::string_view name;
    int axis;
    /// The way that it faces along that axis: 1 or -1.
    float outwards;
};

/// The first face of a cube in whose plane `point` lies, or none.
std::optional<BlockFace> FaceAt(Vec3 point, Vec3 center, float edge, float tolerance);

/// A tool that shows where the next block would go. A tap of the fire button places it there, and holding the button
/// deletes one block after another.
class Builder : public Component, public Weapon {
public:
    /// The longest press that is a tap, and the time between two deletions.
    static constexpr float kTapSeconds = 0.3f;

    /// An exact position in the world.
    using Cell = std::array<float, 3>;

    Ref<Camera> player_cam;
    float maxBuildDistance = 20;
    float marker_move_speed = 10;
    LayerMask layer_mask;
    /// Carries a `PlacementMarker`.
    Ref<Object> transparent_marker;
    /// The templates, and what the hand shows for each.
    std::vector<Ref<Object>> blocks;
    std::vector<Ref<Object>> blocks_in_hand;
    int cur_block_index = 0;
    /// The centre of the next block, in the world.
    Vec3 ray_hit_point;
    /// When the button was pressed, or last deleted a block.
    float time_between_down_up = -kInfinity;
    bool isButtonPressed = false;
    /// This press has placed or deleted a block.
    bool isBlockSpawned = false;
    float side_size_of_block;
    /// Where it has put blocks. A cell is taken for as long as its block lasts, wherever that goes.
    std::map<Cell, Ref<Object>> spawned_cubes_coordiates;
    /// Has the triggers "spawn" and "delete".
    Ref<Animator> anim;
    Ref<Object> block_that_canbe_deleted;
    /// The name of the `BlockFace` under the aim, or empty.
    std::string block_side_name;
    Ref<AudioSource> drop_sound;
    Ref<AudioSource> break_sound;
    /// The template of what shows where a block of edge 1 was deleted; may be none.
    Ref<Object> break_effect;

    void ButtonDown();
    void ButtonUp() { isButtonPressed = false; }
    void ChangeBlock(int index);
    virtual void DeletePointedBlockBySpecialButton();
    virtual void DeletePointedBlock(Object& block);
    /// Lets a block be placed at exactly that position again.
    void FreeCell(Vec3 position);
    /// Lets blocks be placed anywhere again, as when the map is cleared.
    void FreeAllCells() { spawned_cubes_coordiates.clear(); }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        held ? ButtonDown() : ButtonUp();
        return {};
    }
    void Needs(References& needs) const override {
        needs("player_cam", player_cam)("transparent_marker", transparent_marker)("anim", anim)(
            "drop_sound", drop_sound)("break_sound", break_sound);
    }
    explicit Builder(float blockSize) : side_size_of_block(blockSize) {}

    /// What is under the crosshair. If nothing is, the marker goes.
    std::optional<RayHit> Aim();
    /// Shows the marker, on a block or else on a bare surface.
    void PointAt(Ref<Object> block);
    /// The button came up soon after its press, and that press has done nothing yet.
    bool tapped() const;
    void DeleteIfHeld(Object& block);
    bool IsTargetFree() const;
    /// Takes the target for a new block, with its sound and gesture.
    void NotePlaced(Object& block);
    void GlideMarker(Quat rotation);
    /// Hides the other models of `blocks_in_hand`.
    void ShowInHand(Ref<Object> shown) const;

private:
    void OnDisable() override { LoseAim(); }
    void LoseAim();
    float pressAge() const;
};

/// The see-through cube at a builder's target. It changes colour while something is in the way.
class PlacementMarker : public Component {
public:
    Material sppawn_available;
    Material sppawn_restricted;
    float side_size_of_block = 4;
    bool isSmthInBlockArea = false;

protected:
    /// Looks for the player, creatures, buildings and what else `Obstructs`, in a cube that is turned like itself.
    void TestArea(float edge);
    virtual bool Obstructs(const Object& other) const = 0;
};

}  // namespace rubble

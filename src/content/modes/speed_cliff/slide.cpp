// The shape of the slide, and the trough that it is built of.
#include <fmt/core.h>

#include "content/kit/models.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/image.h"
#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/score.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/world/tags.h"

namespace rubble::content::cliff {
namespace {

/// A straight part of the slide. Where the next is steeper, a fast boat takes off.
struct Stretch {
    // The z at which the stretch ends, not its length; it starts where the one before it ended.
    float end;
    /// In degrees, downwards.
    float slope;
    // Lines both walls with saws and paints them in the warning colours.
    bool blades = false;
};

// clang-format off
constexpr Stretch kStretches[] = {
    {118, 11}, {200, 17}, {320, 21}, {345, 15}, {560, 9},
    {700, 20}, {725, 14}, {1000, 8, true},
    {1140, 24}, {1165, 19}, {1190, 14}, {1450, 9, true},
    {1700, 18}, {1725, 12}, {1790, 6}, {1810, -1}, {1830, -8}, {kLip, -15},
};
// clang-format on

constexpr float kHeadDrop = 0.6f;
constexpr float kFloorThickness = 6;
constexpr float kWaterDepth = 0.3f;
constexpr float kWallWidth = 2.5f;
constexpr float kWallHeight = 3.5f;
constexpr Color kStone = Color::Hex(0xf3e3c3);
constexpr Color kCoping = Color::Hex(0xff7f4d);

/// Streaks of foam that run downhill.
Material Current() {
    constexpr int kSide = 64;
    Image image(IVec2(kSide), Color::Hex(0x27b9ee).ToBytes());
    Random random;
    // Later colours paint over earlier ones, so the palest foam ends up on top.
    for (const Color streak :
         {Color::Hex(0x1ba6e6), Color::Hex(0x52d0f5), Color::Hex(0x52d0f5), Color::Hex(0xdcf8ff)}) {
        for (int count = 0; count < 36; ++count) {
            const IVec2 start(random.Int(0, kSide), random.Int(0, kSide));
            // Wraps around at the bottom edge, or the streaks would be cut off where the tiles
            // meet.
            for (int i = random.Int(3, 12); i > 0; --i) image.at(start.x, (start.y + i) % kSide) = streak.ToBytes();
        }
    }
    return {.texture = Texture::Make(std::move(image), Texture::Sampling::Tiled),
            .textureScale = {1 / 40.0f, 1 / 64.0f},
            .textureSpeed = {0, -0.2f}};
}

/// The floor and the walls, from the origin along +z. The walls' stripes tell the speed, and warn of blades.
SharedMesh Trough(float length, bool blades) {
    constexpr float kStripe = 10;
    const float outer = kHalfWidth + kWallWidth;
    MeshData mesh{.voxelSize = 1};
    mesh.AddBox({{-outer, -kFloorThickness, 0}, {outer, 0, length}}, kStone.Shaded(0.9f).ToBytes());
    // An even number, and at least 2, so that the colours still alternate across a joint. A length
    // of 25.9 gives 1.29, rounded to 1, and so 2 stripes of about 13.
    const int stripes = 2 * std::max(RoundToInt(length / kStripe / 2), 1);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Color paints[2][2] = {{kCoping, kWhite}, {Color::Hex(0xffd93b), Color::Hex(0x30323f)}};
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 middle{side * (outer - kWallWidth / 2), kWallHeight / 2, (stripe + 0.5f) * length / stripes};
            // The flag serves as an index: 0 picks the plain pair of paints and 1 the warning
            // pair.
            mesh.AddBox(Bounds::Around(middle, {kWallWidth, kWallHeight, length / stripes}),
                        paints[blades][stripe % 2].ToBytes());
        }
    }
    return Mesh::Make(std::move(mesh));
}

void AddBlades(Object& stretch, float length) {
    constexpr float kSpacing = 13;
    constexpr float kReach = 3;
    for (const float side : {-1.0f, 1.0f}) {
        Object& border = stretch.AddChild("Blades", {side * kHalfWidth, 1.2f, 0}).SetLayer(kIgnoreRaysLayer);
        // Centred on the wall's inner face, so the trigger reaches 3 into the trough. It does not
        // block a boat.
        border.Add<BoxCollider>(Vec3(2 * kReach, kWallHeight, length), kForward * length / 2.0f).SetTrigger(true);
        border.Add<speed_cliff::CliffDeathBorderScript>().damage_from_blade = 0.5f;
        Clip whirl(0.5f);
        // The first saw stands half a gap in. The stretch from 725 to 1000 is 277.7 long and gets
        // 21 on each side.
        for (float z = kSpacing / 2; z < length; z += kSpacing) {
            // Each saw needs a name of its own, because the one clip on the border turns them by
            // name.
            Object& saw = border.AddChild(fmt::format("Saw{}", border.childCount()), kForward * z);
            AddModel(saw, "cliff/saw.vox", {.voxelSize = 0.5f}).shadowCasting = ShadowCasting::Off;
            whirl.Spin(saw.name(), kUp * side * 360.0f);
        }
        border.Add<Animator>(AnimatorController().Rest(whirl));
    }
}

/// A sliding box would catch on its upper edge, so that lies below the stretch before: run on under it where the slide
/// flattens, and dipped where it steepens.
void AddFloor(Object& stretch, float length, bool flattens) {
    constexpr float kRunOn = 10, kDip = 0.4f;
    // The box hangs back from the stretch's far end, so extra length reaches uphill. There the
    // steeper stretch before climbs faster, and the run-on stays under its surface.
    const Vec3 size{2 * (kHalfWidth + kWallWidth), kFloorThickness, flattens ? length + kRunOn : length};
    Object& floor = stretch.AddChild("Floor", kForward * length).SetTag(speed_cliff::kSlideTag);
    // Turns about the far end, which keeps its height for the next joint, while the upper edge
    // drops by 0.4. On a length of 153 that is a tilt of only 0.15 degrees.
    if (!flattens) floor.SetLocalEulerAngles({-std::atan(kDip / length) * kRadToDeg, 0, 0});
    floor.Add<BoxCollider>(size, size * Vec3(0, -0.5f, -0.5f)).SetSurface({.friction = 0});
}

void AddStretch(Object& slide, float start, const Stretch& stretch, bool flattens, const Material& current) {
    // Ends are measured along z, so the slope makes the part longer: 140 at 24 degrees is 153.2.
    const float length = (stretch.end - start) / std::cos(stretch.slope * kDegToRad);
    Object& object = slide.AddChild("Stretch", SlideAt(0, start).position).SetLocalEulerAngles({stretch.slope, 0, 0});
    object.Add<MeshRenderer>(Trough(length, stretch.blades));
    // A little longer than the floor: raised by 0.3, two sheets would part where the slope
    // steepens, by some 0.08 between 8 and 24 degrees.
    object.AddChild("Current", {0, kWaterDepth, length / 2})
        .Add<MeshRenderer>(QuadMesh({2 * kHalfWidth, length + kWaterDepth}), current)
        .shadowCasting = ShadowCasting::Off;

    AddFloor(object, length, flattens);
    if (stretch.blades) AddBlades(object, length);
}

/// They carry the slide where the mountain falls away, and are buried elsewhere.
void AddPiers(Object& slide) {
    constexpr float kSpan = 55;
    // The land drops to about 84 below the slide in its hollows, 14 and the 70 of BanksAt, so the
    // feet end well under ground.
    constexpr float kDeepest = 170;
    MeshData mesh{.voxelSize = 2};
    for (float z = kLip - 8; z > kHead + kSpan; z -= kSpan) {
        const float top = SlideAt(0, z).position.y - 3;
        for (const float side : {-1.0f, 1.0f}) {
            // The pier stands around the wall, flush with its inner face. Its cap spans from 2 to
            // 4 above the floor and so just covers the wall, 3.5 high.
            const Vec3 head{side * (kHalfWidth + 3), top, z};
            mesh.AddBox({head - Vec3(3, kDeepest, 4), head + Vec3(3, 5, 4)}, kStone.ToBytes());
            mesh.AddBox(Bounds::Around(head + kUp * 6.0f, {7, 2, 10}), kCoping.ToBytes());
        }
    }
    slide.AddChild("Piers").Add<MeshRenderer>(Mesh::Make(std::move(mesh)));
}

// The name picks the model's file, so a new mark needs a model to go with it. Gates stay upright,
// as they take the slide's position but not its slope.
void AddGate(Object& slide, std::string_view name, float z) {
    Object& gate = slide.AddChild("Gate", SlideAt(0, z).position).SetLocalEulerAngles({0, kSouth, 0});
    AddModel(gate, fmt::format("cliff/gate_{}.vox", name), {.voxelSize = 1});
}

}  // namespace

// Adds up the drop of each stretch passed: from z 118 to 200 it is 82 * tan(17), about 25. Before
// the head the pose is level; past the lip the last height and slope stay. Exactly on a joint the
// slope is that of the next stretch. The land, the piers and the gates all take their heights from
// here.
Pose SlideAt(float x, float z) {
    Pose pose{{x, kSummit - kHeadDrop, z}};
    float start = kHead;
    for (const Stretch& stretch : kStretches) {
        if (z < start) break;
        pose.position.y -= (std::min(z, stretch.end) - start) * std::tan(stretch.slope * kDegToRad);
        pose.rotation = Euler(stretch.slope, 0, 0);
        start = stretch.end;
    }
    return pose;
}

void AddSlide(Object& parent) {
    Object& slide = parent.AddChild("Slide").SetLayer(layers::kGround);
    const Material current = Current();
    // Steeper than anything, so the first stretch counts as flattening and its floor runs on
    // beneath the summit's edge.
    Stretch before{kHead, kInfinity};
    for (const Stretch& stretch : kStretches) {
        AddStretch(slide, before.end, stretch, stretch.slope < before.slope, current);
        before = stretch;
    }
    AddPiers(slide);
    AddGate(slide, "start", speed_cliff::kStartLine);
    for (const int mark : {500, 1000, 1500}) AddGate(slide, std::to_string(mark), speed_cliff::kStartLine + mark);
    AddGate(slide, "jump", kLip - 30);
}

}  // namespace rubble::content::cliff

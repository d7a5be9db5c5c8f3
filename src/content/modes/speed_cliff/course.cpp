// What a boat meets on its way down: obstacles, boosters and ramps.
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/ride.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_collider.h"

namespace rubble::content::cliff {
namespace {

using namespace speed_cliff;

/// Nine lanes from left to right: a Palm, a Rock, a Mine, a Barrier, '>' a booster and '^' a ramp.
struct Row {
    float z;
    std::string_view lanes;
};

// clang-format off
constexpr Row kRows[] = {
    { 119, ">>>>>>>>>"},
    { 255, "P.......P"},
    { 300, "....P...."},
    { 365, ".P.....P."},
    { 375, "...>>>..."},
    { 430, "R..P.P..R"},
    { 480, ".RP...PR."},
    { 530, ".>>.R.>>."},
    // The first leap, and the first blades.
    { 730, "MM..B..MM"},
    { 745, "..>...>.."},
    { 805, ".P.^^^.P."},
    { 850, "..BBBBB.."},
    { 935, "RM.....MR"},
    { 970, "..>>P>>.."},
    // The great leap, and the slalom.
    {1215, "MRBPM...."},
    {1225, "......>.."},
    {1295, "....PBRMB"},
    {1305, "..>......"},
    {1375, "BMRMP...."},
    {1385, "......^^."},
    {1425, ".M..R.BM."},
    // The minefield, and the run-up to the sea, where a good line gains most.
    {1620, ".M..M..M."},
    {1630, "..>>.>>.."},
    {1690, "RB.MRM.BR"},
    {1730, "..>.M.>.."},
    {1766, ".M>.B.>M."},
};
// clang-format on

constexpr float kLaneWidth = 2 * kHalfWidth / 9;

struct ObstacleKind {
    char letter;
    std::string_view name;
    std::string_view model;
    float voxelSize;
    float keptSpeed;
    /// The strength of its hit on a hull, for each unit of speed.
    float bite;
    std::string_view sound;
    ParticleSystem& (*addEffect)(Object&, const Effect&);
};

constexpr ObstacleKind kObstacles[] = {
    {'P', kTreeName, "cliff/islet.vox", 0.5f, 0.85f, 0.11f, "WoodBreak", AddDustPuff},
    {'B', kTrapName, "cliff/barrier.vox", 0.45f, 0.75f, 0.15f, "Crash", AddHitSparks},
    {'R', kTrapName, "nature/rock_large.vox", 0.36f, 0.6f, 0.17f, "HeavyImpact", AddDustPuff},
    {'M', kTrapName, "cliff/mine.vox", 0.5f, 0.7f, 0.21f, "Explosion", AddExplosion},
};

/// Chevrons that race downhill.
Material Chevrons(Color ground, Color mark) {
    const Image image =
        Image::Painted({32, 32}, [&](Vec2 at) { return Wrap(at.y + std::abs(at.x - 0.5f), 1) < 0.4f ? mark : ground; });
    return {.unlit = true,
            .texture = Texture::Make(image, Texture::Sampling::Tiled),
            .textureScale = Vec2(1 / kLaneWidth),
            .textureSpeed = {0, -1.5f}};
}

/// A slab of one lane that lies from its object along +z, with its top at `top`.
SharedMesh LaneSlab(float length, float top, float thickness) {
    MeshData mesh;
    mesh.AddBox({{0, top - thickness, 0}, {kLaneWidth, top, length}});
    return Mesh::Make(std::move(mesh));
}

Object& AddBurst(Object& course, const ObstacleKind& kind) {
    Object& burst = course.AddChild("Burst").SetActive(false);
    kind.addEffect(burst, {.scale = kind.addEffect == AddExplosion ? 1.0f : 2.2f});
    AddPlayingSound(burst, kind.sound, {.minDistance = 60});
    return burst;
}

void AddObstacle(Object& course, const ObstacleKind& kind, Vec3 foot, Object& burst) {
    Object& object = course.AddChild(std::string(kind.name), foot).SetLayer(kObstacleLayer);
    object.Add<BoxCollider>(Vec3(5, 8, 4), kUp * 2.0f);
    Obstacle& obstacle = object.Add<Obstacle>();
    obstacle.keptSpeed = kind.keptSpeed;
    obstacle.burst = burst;
    obstacle.model = AddModel(object.AddChild("Model"), kind.model, {.voxelSize = kind.voxelSize}).object();
    // It comes second, so that a rider whom it throws out has the speed that the obstacle gives back.
    object.Add<VoxelCollider>().collisionScale = kind.bite;
}

/// A trigger as large as its object's scale.
Checkpoint& AddCheckpoint(Object& object, std::string_view sound) {
    object.SetLayer(kIgnoreRaysLayer).Add<BoxCollider>().SetTrigger(true);
    Checkpoint& checkpoint = object.Add<Checkpoint>();
    checkpoint.onPassed.Add(AddSound(object, sound, {.positional = false}), &AudioSource::Play);
    return checkpoint;
}

/// Lays a lane's width of look for each lane of a booster or a ramp, which has its left edge at `corner`.
void AddLanes(Object& course, const Pose& corner, int lanes, const SharedMesh& mesh, const Material& material) {
    for (int lane = 0; lane < lanes; ++lane) {
        course.AddChild("Lane", corner.position + kRight * kLaneWidth * static_cast<float>(lane))
            .SetLocalRotation(corner.rotation)
            .Add<MeshRenderer>(mesh, material);
    }
}

void AddBooster(Object& course, Pose corner, int lanes, Ref<CliffContactsmanager> water) {
    constexpr float kLength = 24;
    AddLanes(course, corner, lanes, LaneSlab(kLength, 0.45f, 0.4f),
             Chevrons(Color::Hex(0xff7a1a), Color::Hex(0xfff04d)));
    const Vec3 size{kLaneWidth * lanes, 7, kLength};
    Object& zone = course.AddChild("Booster", corner.position + corner.rotation * Flat(size) / 2.0f);
    zone.SetLocalRotation(corner.rotation).SetLocalScale(size).Add<Booster>().cliff_manager = water;
    AddCheckpoint(zone, "RocketLaunch");
}

void AddRamp(Object& course, Pose corner, int lanes) {
    constexpr float kLength = 22, kThickness = 5, kRise = 13, kBuried = 3;
    corner.rotation *= Euler(-kRise, 0, 0);
    corner.position -= corner.rotation * kForward * kBuried;
    AddLanes(course, corner, lanes, LaneSlab(kLength, 0.1f, kThickness), Chevrons(Color::Hex(0x34b84a), kWhite));
    const Vec3 size{kLaneWidth * lanes, kThickness, kLength};
    Object& ramp = course.AddChild("Ramp", corner.position).SetLocalRotation(corner.rotation);
    ramp.SetTag(kSlideTag).SetLayer(layers::kGround);
    ramp.Add<BoxCollider>(size, size * Vec3(0.5f, -0.5f, 0.5f)).SetSurface({.friction = 0});
}

/// A fanfare and confetti for whoever gets as far as the lip.
void AddFinish(Object& course) {
    const Vec3 lip = SlideAt(0, kLip).position;
    Checkpoint& finish = AddCheckpoint(course.AddChild("Finish", lip).SetLocalScale({2 * kHalfWidth, 60, 6}), "Win");
    for (const float x : {-26.0f, 0.0f, 26.0f}) {
        Object& cannon = course.AddChild("Confetti", lip + Vec3(x, 0, 90));
        finish.onPassed.Add(AddConfetti(cannon, {.scale = 3, .waits = true}), &ParticleSystem::Play);
    }
}

/// Calls `visit` with the first lane and the width of each run of `letter` in a row.
template <class Visit>
void ForEachRun(const Row& row, char letter, Visit visit) {
    for (std::size_t first = row.lanes.find(letter); first != std::string_view::npos;) {
        const std::size_t end = std::min(row.lanes.find_first_not_of(letter, first), row.lanes.size());
        visit(SlideAt(first * kLaneWidth - kHalfWidth, row.z), static_cast<int>(end - first));
        first = row.lanes.find(letter, end);
    }
}

}  // namespace

void AddCourse(Object& parent, Ref<CliffContactsmanager> water) {
    Object& course = parent.AddChild("Course");
    for (const ObstacleKind& kind : kObstacles) {
        Object& burst = AddBurst(course, kind);
        for (const Row& row : kRows) {
            ForEachRun(row, kind.letter, [&](const Pose& corner, int lanes) {
                for (int lane = 0; lane < lanes; ++lane) {
                    AddObstacle(course, kind, corner.position + kRight * (lane + 0.5f) * kLaneWidth, burst);
                }
            });
        }
    }
    for (const Row& row : kRows) {
        ForEachRun(row, '>', [&](const Pose& corner, int lanes) { AddBooster(course, corner, lanes, water); });
        ForEachRun(row, '^', [&](const Pose& corner, int lanes) { AddRamp(course, corner, lanes); });
    }
    AddFinish(course);
}

}  // namespace rubble::content::cliff

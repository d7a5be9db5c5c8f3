/*
 * Turns a Terrain's grid of columns into drawn faces and into a solid. One greedy walk,
 * ForEachPatch, merges columns into rectangles for both: the look joins columns that are equal in
 * everything, the solid joins those that share a height. Walls are found separately, in one pass
 * for each of the four directions. Water tops go to a mesh of their own because they need the
 * rippling material, while the walls belong to the land.
 */
#include "content/kit/terrain.h"
#include "engine/core/random.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

/// How far below the lowest column the solid reaches, and how far below its own top the rim of a terrain is drawn.
constexpr float kSolidDepth = 20;
constexpr float kRimDepth = 40;
/// A drop of up to this keeps the colour of the top; a deeper one has it as a lip.
constexpr float kSoilDepth = 2;
constexpr float kTintSize = 2;

/// Covers the terrain with rectangles of columns that are `alike`, each as large as it will grow.
template <class Alike, class Visit>
void ForEachPatch(const Terrain& terrain, Alike alike, Visit visit) {
    const IVec2 size = terrain.size();
    // For each x, the first row that no patch has covered yet. One number is enough, because rows
    // are scanned in order and a patch covers its columns without gaps.
    std::vector<int> coveredUpTo(size.x);
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            if (coveredUpTo[x] > z) continue;
            const Plot& plot = terrain[{x, z}];
            IVec2 end(x + 1, z + 1);
            // Only likeness needs a test here: the columns from x to end.x are free in row z, so
            // no earlier patch can reach the rows below them.
            const auto nextRowFits = [&] {
                for (int i = x; i < end.x; ++i) {
                    if (!alike(plot, terrain[{i, end.y}])) return false;
                }
                return true;
            };
            while (end.x < size.x && coveredUpTo[end.x] <= z && alike(plot, terrain[{end.x, z}])) ++end.x;
            while (end.y < size.y && nextRowFits()) ++end.y;
            // On a 3 by 2 grid of equal columns, the patch from (0, 0) grows to end.x = 3, then to
            // end.y = 2. All three entries become 2, so the rest of both rows is skipped.
            std::fill(coveredUpTo.begin() + x, coveredUpTo.begin() + end.x, end.y);
            visit(terrain.RectOf({x, z}, end), plot);
        }
    }
}

// The corners go round so that, by the right-hand rule, the face looks along its normal. AddDrop
// keeps the same winding.
void AddTop(MeshData& mesh, const Rect& rect, const Plot& plot) {
    const auto corner = [&](float x, float z) { return Vec3(x, plot.height, z); };
    mesh.AddQuad({corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
                  corner(rect.max.x, rect.min.y)},
                 kUp, plot.top.ToBytes());
}

/// The side of some columns that looks along `facing`, down to `foot`.
void AddDrop(MeshData& mesh, const Rect& rect, IVec2 facing, const Plot& plot, float foot) {
    // Fractions of `rect`: a side that faces (1, 0) has its middle at (1, 0.5) and runs from (1,
    // 0) to (1, 1).
    const Vec2 middle = Vec2(0.5f) + Vec2(facing) / 2.0f;
    const Vec2 toRight = Vec2(-facing.y, facing.x) / 2.0f;
    const Vec2 left = rect.At(middle - toRight), right = rect.At(middle + toRight);
    const auto addBand = [&](float bottom, float top, Color color) {
        if (top <= bottom) return;
        mesh.AddQuad({Vec3(left.x, bottom, left.y), Vec3(left.x, top, left.y), Vec3(right.x, top, right.y),
                      Vec3(right.x, bottom, right.y)},
                     Vec3(facing.x, 0, facing.y), color.ToBytes());
    };
    // Soil of height 6 above a foot of 1 has the top's colour from 6 down to 4 and the side's from
    // 4 to 1. With a foot of 5 the lip ends there, and addBand drops the empty second band. Paved
    // ground has no lip.
    const float lip = plot.cover == Cover::Soil ? std::max(foot, plot.height - kSoilDepth) : plot.height;
    addBand(lip, plot.height, plot.top);
    addBand(foot, lip, plot.side);
}

// The higher of two neighbours draws the side between them, so it is drawn once. Columns with
// equal plots and equal feet share one long wall.
void AddDrops(MeshData& mesh, const Terrain& terrain, IVec2 facing) {
    const IVec2 size = terrain.size();
    const IVec2 along(facing.x == 0, facing.y == 0);
    const auto contains = [&](IVec2 at) { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; };
    const auto footOf = [&](IVec2 at) {
        return contains(at + facing) ? terrain[at + facing].height : terrain[at].height - kRimDepth;
    };
    // `contains` must come first, since the other tests index the grid.
    const auto continues = [&](IVec2 from, IVec2 to) {
        return contains(to) && terrain[to] == terrain[from] && footOf(to) == footOf(from);
    };
    for (IVec2 at; at.y < size.y; ++at.y) {
        for (at.x = 0; at.x < size.x; ++at.x) {
            if (footOf(at) >= terrain[at].height || terrain[at].cover == Cover::Water) continue;
            // An earlier column began this run and has already drawn this side.
            if (continues(at, at - along)) continue;
            IVec2 last = at;
            while (continues(at, last + along)) last += along;
            AddDrop(mesh, terrain.RectOf(at, last + 1), facing, terrain[at], footOf(at));
        }
    }
}

Material Ripples(Game& game) {
    constexpr int kSide = 32;
    const auto paint = [] {
        Image image(IVec2(kSide), kWhite.Shaded(0.9f).ToBytes());
        Random random;
        for (int ripple = 0; ripple < 26; ++ripple) {
            const IVec2 start(random.Int(0, kSide), random.Int(0, kSide));
            // Streaks wrap round, so they carry on across the seam of the tiled texture: from 30,
            // a step of 3 lands on 1.
            for (int i = random.Int(2, 6); i > 0; --i) image.at((start.x + i) % kSide, start.y) = kWhite.ToBytes();
        }
        return Texture::Make(std::move(image), Texture::Sampling::Tiled);
    };
    return {.texture = game.resources().Cached<Texture>("Ripples", paint),
            .textureScale = Vec2(1 / 48.0f),
            .textureSpeed = {0.015f, 0.02f}};
}

void Show(Object& object, MeshData mesh, Material material) {
    if (mesh.indices.empty()) return;
    object.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::move(material)).shadowCasting = ShadowCasting::Off;
}

CollisionShape::Shared SolidOf(const Terrain& terrain) {
    std::vector<Bounds> boxes;
    // Starting from 0 puts the base at -20 even where all the ground is higher; water at -0.5
    // lowers it to -20.5.
    float lowest = 0;
    const auto level = [](const Plot& a, const Plot& b) { return a.height == b.height; };
    ForEachPatch(terrain, level, [&](const Rect& rect, const Plot& plot) {
        boxes.push_back({{rect.min.x, 0, rect.min.y}, {rect.max.x, plot.height, rect.max.y}});
        lowest = std::min(lowest, plot.height);
    });
    for (Bounds& box : boxes) box.min.y = lowest - kSolidDepth;
    return CollisionShape::FromBoxes(std::move(boxes));
}

}  // namespace

Object& AddTerrainLook(Object& parent, const Terrain& terrain, MeshData decor) {
    MeshData land = std::move(decor), water;
    // Replaces any voxel size that came with `decor`.
    land.voxelSize = kTintSize;
    ForEachPatch(terrain, std::equal_to<Plot>(), [&](const Rect& rect, const Plot& plot) {
        AddTop(plot.cover == Cover::Water ? water : land, rect, plot);
    });
    for (const IVec2 facing : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) AddDrops(land, terrain, facing);

    Object& look = parent.AddChild("Terrain");
    Show(look, std::move(land), {});
    // Tested here as well as in Show, so that dry terrain gets no empty child.
    if (!water.indices.empty()) Show(look.AddChild("Water"), std::move(water), Ripples(parent.game()));
    return look;
}

Object& AddGround(Object& parent, const Terrain& terrain) {
    Object& ground = AddTerrainLook(parent, terrain, {}).SetName("Ground");
    ground.SetTag(tags::kGround).SetLayer(layers::kGround).Add<MeshCollider>(SolidOf(terrain));
    return ground;
}

}  // namespace rubble::content

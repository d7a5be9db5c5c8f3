/*
 * Makes voxel grids of several characters, from noise to a building, and works out their surface
 * quads and connected groups by simple, direct methods. PlainQuads goes through the planes between
 * cells along each axis, notes the visible faces in a mask and has MergeFaces turn that into
 * rectangles. PlainGroups is independent of it and flood-fills the cells. The generators take
 * their randomness, if any, from the caller's Random.
 */
#include "support/plain_grids.h"

#include <algorithm>
#include <cmath>

namespace rubble {
namespace {

// One square of the mask: the colour of the filled cell and which way the face looks. Faces merge
// only if both agree.
struct Face {
    Cell cell = kEmptyCell;
    bool positive = false;

    bool operator==(const Face&) const = default;
};

// Greedy: each face not yet covered grows along u as far as it can, then along v by whole matching
// rows. Rows A A B and A A A give a 2 by 2 quad of A, then B alone, then the last A alone. The
// mask is used up in the process.
void MergeFaces(std::vector<Face>& mask, IVec3 size, int d, int plane, std::vector<MeshQuad>& quads) {
    const int u = (d + 1) % 3;
    const int v = (d + 2) % 3;
    for (int j = 0; j < size[v]; ++j) {
        for (int i = 0; i < size[u]; ++i) {
            const auto corner = mask.begin() + i + j * size[u];
            const Face face = *corner;
            if (face.cell == kEmptyCell) continue;
            MeshQuad quad{.cell = face.cell, .axis = static_cast<std::uint8_t>(d), .positive = face.positive};
            while (i + quad.width < size[u] && corner[quad.width] == face) ++quad.width;
            for (; j + quad.height < size[v]; ++quad.height) {
                const auto row = corner + quad.height * size[u];
                if (std::count(row, row + quad.width, face) != quad.width) break;
            }
            // Clears the covered faces, so that no later quad takes them again.
            for (int h = 0; h < quad.height; ++h) std::fill_n(corner + h * size[u], quad.width, Face{});
            quad.corner[d] = static_cast<std::uint16_t>(plane);
            quad.corner[u] = static_cast<std::uint16_t>(i);
            quad.corner[v] = static_cast<std::uint16_t>(j);
            quads.push_back(quad);
        }
    }
}

}  // namespace

CellGrid NoiseGrid(IVec3 size, float fill, int colors, Random& random) {
    CellGrid grid(size);
    grid.box().ForEach([&](IVec3 p) {
        if (random.Chance(fill)) grid.Set(p, CellOfColor(random.Int(0, colors)));
    });
    return grid;
}

CellGrid BuildingGrid(int side) {
    constexpr int kStorey = 16;
    constexpr int kWall = 2;
    enum { Floor, Wall, Glass, Partition };
    const auto inWall = [&](int at) { return at < kWall || at >= side - kWall; };
    // Glass needs both the height and the position along the wall to be 5 to 11 within a storey of
    // 16. In an x wall, y = 6 with z = 21 is glass (21 % 16 = 5), but z = 20 is wall.
    const auto inWindow = [&](int at) { return at % kStorey >= 5 && at % kStorey < 12; };
    CellGrid grid{IVec3(side)};
    grid.box().ForEach([&](IVec3 p) {
        // The order decides shared cells: floors and the roof cut through walls, and walls through
        // the partition.
        if (p.y % kStorey == 0 || p.y == side - 1) {
            grid.Set(p, CellOfColor(Floor));
        } else if (inWall(p.x) || inWall(p.z)) {
            grid.Set(p, CellOfColor(inWindow(p.y) && inWindow(inWall(p.x) ? p.z : p.x) ? Glass : Wall));
        } else if (p.x == side / 2) {
            grid.Set(p, CellOfColor(Partition));
        }
    });
    return grid;
}

CellGrid SpongeGrid(int side) {
    constexpr int kColors = 256;
    // A Menger sponge: a cell is hollow if, at some scale, at least two of its base-3 digits are
    // 1. (3, 4, 0) passes at step 1 with digits (0, 1, 0), but is hollow at step 3 with (1, 1, 0).
    // Only a side that is a power of three gives a whole sponge.
    const auto hollow = [&](IVec3 p) {
        for (int step = 1; step < side; step *= 3) {
            const IVec3 digit = p / step % 3;
            if ((digit.x == 1) + (digit.y == 1) + (digit.z == 1) >= 2) return true;
        }
        return false;
    };
    CellGrid grid{IVec3(side)};
    grid.box().ForEach([&](IVec3 p) {
        if (hollow(p)) return;
        // Colours come from the position alone, so they are the same on every run. The unsigned
        // products wrap by design, and the top 8 bits give 0 to 255.
        const std::uint32_t hash = (p.x * 73856093u) ^ (p.y * 19349663u) ^ (p.z * 83492791u);
        grid.Set(p, CellOfColor(static_cast<int>(hash * 2654435761u >> 24) % kColors));
    });
    return grid;
}

CellGrid TerrainGrid(IVec3 size, int colors, Random& random) {
    constexpr float kRoughness = 3;
    CellGrid grid(size);
    for (int z = 0; z < size.z; ++z) {
        for (int x = 0; x < size.x; ++x) {
            const float hills = std::sin(x * 0.11f) * std::cos(z * 0.07f) + 0.5f * std::sin((x + z) * 0.05f);
            const float height = size.y * (0.45f + 0.3f * hills) + random.Float(-kRoughness, kRoughness);
            // The hills lie within -1.5 and 1.5, which puts the height between 0 and 0.9 of
            // size.y, before up to 3 of roughness either way. The clamp keeps at least one cell in
            // each column and none above the grid.
            const int top = std::clamp(static_cast<int>(height), 1, size.y);
            for (int y = 0; y < top; ++y) grid.Set({x, y, z}, CellOfColor(random.Int(0, colors)));
        }
    }
    return grid;
}

std::vector<MeshQuad> PlainQuads(const CellGrid& grid) {
    const IVec3 size = grid.size();
    std::vector<MeshQuad> quads;
    std::vector<Face> mask;
    for (int d = 0; d < 3; ++d) {
        const int u = (d + 1) % 3;
        const int v = (d + 2) % 3;
        // There is one more plane than cells, so that both outer sides get faces. Beyond the grid
        // counts as empty.
        for (int plane = 0; plane <= size[d]; ++plane) {
            mask.clear();
            IVec3 p;
            for (p[v] = 0; p[v] < size[v]; ++p[v]) {
                for (p[u] = 0; p[u] < size[u]; ++p[u]) {
                    p[d] = plane - 1;
                    const Cell below = plane > 0 ? grid.At(p) : kEmptyCell;
                    p[d] = plane;
                    const Cell above = plane < size[d] ? grid.At(p) : kEmptyCell;
                    // A face exists only where exactly one of the two cells is filled; it looks
                    // along the axis if that is the lower one. Pushing u fastest matches the i + j
                    // * size[u] that MergeFaces expects.
                    mask.push_back(!below == !above ? Face{} : below ? Face{below, true} : Face{above, false});
                }
            }
            MergeFaces(mask, size, d, plane, quads);
        }
    }
    return quads;
}

// Cells connect through their six sides whatever their colours, and not across edges or corners.
// An empty grid gives no groups.
std::vector<std::vector<int>> PlainGroups(const CellGrid& grid) {
    const IVec3 steps[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    std::vector<std::vector<int>> groups;
    CellGrid left = grid;
    for (int seed = 0; seed < grid.cellCount(); ++seed) {
        if (left.At(seed) == kEmptyCell) continue;
        left.Set(seed, kEmptyCell);
        std::vector<int>& group = groups.emplace_back(1, seed);
        // The group is its own queue: it grows while being walked, hence the index and not an
        // iterator. Cells are cleared from the copy as they join, so none is added twice.
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const IVec3& step : steps) {
                const IVec3 p = grid.PositionOf(group[next]) + step;
                if (!left.Contains(p) || left.At(p) == kEmptyCell) continue;
                left.Set(p, kEmptyCell);
                group.push_back(grid.IndexOf(p));
            }
        }
        // Cells are sorted within a group, and groups are already ordered by their lowest index
        // because seeds ascend, so results can be compared directly.
        std::ranges::sort(group);
    }
    return groups;
}

}  // namespace rubble

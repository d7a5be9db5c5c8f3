/*
 * Keeps a map's ground as a grid of columns, each with one plot, and offers brushes that change
 * it. The brushes go through Change, which finds the columns whose middles lie in a rectangle and
 * hands each to a function. Later brushes work on what earlier ones left, so their order matters.
 * Noise gives repeatable patterns for Mottle and for other code.
 */
#include "content/kit/terrain.h"

#include "engine/core/random.h"

namespace rubble::content {
namespace {

/// What a walker steps up without a jump.
constexpr float kStep = 0.5f;

// Packs both coordinates and the seed into 20 bits each, so a corner gets the same value whenever
// it is asked for. Masking also makes negative numbers usable; the pattern repeats after 1048576
// corners.
float Hash(IVec2 corner, int seed) {
    const auto bits = [](int number) { return static_cast<std::uint64_t>(number & 0xfffff); };
    return Random(bits(corner.x) | bits(corner.y) << 20 | bits(seed) << 40).Value();
}

/// The middle of the block that a point lies in, by which curves become blocky and cheap.
Vec2 Blocky(Vec2 point, float block) { return (glm::floor(point / block) + 0.5f) * block; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Distance(point, Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along)));
}

}  // namespace

float Noise(Vec2 point, int seed) {
    const IVec2 corner = glm::floor(point);
    // Blends the four corners around the point. Smoothing the fractions flattens the slope at each
    // corner, without which the cell edges would show as creases. Divide the point by the width
    // that features should have.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) {
        return Lerp(Hash(corner + IVec2(0, y), seed), Hash(corner + IVec2(1, y), seed), t.x);
    };
    return Lerp(row(0), row(1), t.y);
}

// Rounds to whole columns, at least one each way, then adjusts the cell to fill the extent: 100
// units at a cell of 12 become 8 columns of 12.5. Members are initialised in the order of their
// declaration, so `size_` must stay ahead of `cell_` and `plots_`.
Terrain::Terrain(const Rect& extent, const Plot& plot, float cell)
    : extent_(extent),
      size_(glm::max(glm::round(extent.size() / cell), 1.0f)),
      cell_(extent.size() / Vec2(size_)),
      plots_(size_.x * size_.y, plot) {}

Rect Terrain::RectOf(IVec2 first, IVec2 end) const {
    return {extent_.min + Vec2(first) * cell_, extent_.min + Vec2(end) * cell_};
}

// Can return the size itself, one past the last column. That suits an exclusive end, but check it
// before using it as an index.
IVec2 Terrain::ColumnAt(Vec2 point) const { return glm::clamp((point - extent_.min) / cell_, Vec2(0), Vec2(size_)); }

Terrain& Terrain::Change(const Rect& rect, const std::function<void(Vec2, Plot&)>& change) {
    // Half a cell more turns rounding down into a test of the column's middle. With cells of 2
    // from 0, a rectangle from 2.5 to 6.5 takes columns 1 and 2, whose middles are 3 and 5. What
    // lies outside the terrain is cut off.
    const IVec2 first = ColumnAt(rect.min + cell_ / 2.0f);
    const IVec2 end = ColumnAt(rect.max + cell_ / 2.0f);
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x)
            change(extent_.min + (Vec2(x, z) + 0.5f) * cell_, plots_[x + size_.x * z]);
    }
    return *this;
}

Terrain& Terrain::Fill(const Rect& rect, const Plot& plot) {
    return Change(rect, [&](Vec2, Plot& here) { here = plot; });
}

Terrain& Terrain::Oval(Vec2 center, Vec2 radii, const Plot& plot) {
    return Change(Rect::Around(center, radii * 2.0f), [&](Vec2 at, Plot& here) {
        if (Length((at - center) / radii) < 1) here = plot;
    });
}

Terrain& Terrain::Tile(const Rect& rect, const Plot& plot, float square) {
    const Plot darker = plot.Colored(plot.top.Shaded(0.94f));
    return Change(rect, [&](Vec2 at, Plot& here) {
        // Counted from the rectangle's corner, so the numbers are never negative and rounding
        // toward zero cannot widen the first tile.
        const IVec2 tile = (at - rect.min) / square;
        here = (tile.x + tile.y) % 2 == 0 ? plot : darker;
    });
}

Terrain& Terrain::Trail(const std::vector<Vec2>& points, float width, const Plot& plot) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        Change(Rect{glm::min(from, to), glm::max(from, to)}.Grown(width), [&](Vec2 at, Plot& here) {
            // Takes the look of the plot but the height of the ground, so a trail follows hills.
            if (DistanceToSegment(at, from, to) < width / 2) here = plot.At(here.height);
        });
    }
    return *this;
}

Terrain& Terrain::Mottle(const Plot& ground, const Plot& patch, float share, int seed) {
    constexpr float kBlock = 4;
    constexpr float kPatchWidth = 26;
    return Change(extent_, [&](Vec2 at, Plot& here) {
        // Columns with another top colour, such as trails already laid, stay as they are. Sampling
        // by blocks of 4 gives the patches square edges.
        if (here.top != ground.top || Noise(Blocky(at, kBlock) / kPatchWidth, seed) >= share) return;
        here = patch.At(here.height);
    });
}

Terrain& Terrain::Hill(Vec2 center, float radius, float height, float plateau) {
    return Change(Rect::Around(center, Vec2(radius * 2)), [&](Vec2 at, Plot& here) {
        const float rise = height * InverseLerp(radius, plateau, Distance(at, center));
        // Heights go in steps of 0.5, and ground that is already higher stays. With radius 20,
        // plateau 10 and height 4, a point 14 from the middle rises 2.4, rounded to 2.5.
        here.height = std::max(here.height, std::round(rise / kStep) * kStep);
    });
}

Terrain& Terrain::Pond(Vec2 center, Vec2 radii, const Plot& bank) {
    constexpr float kRim = 3;
    // Each oval covers the middle of the one before, so the order is fixed. Radii of 10 and 6 give
    // a bank out to 13 and 9, and deeper water within 7 and 3. The surface is one step below the
    // bank, low enough to walk out.
    return Oval(center, radii + kRim, bank)
        .Oval(center, radii, grounds::kShallows.At(bank.height - kStep))
        .Oval(center, radii - kRim, grounds::kWater.At(bank.height - kStep));
}

}  // namespace rubble::content

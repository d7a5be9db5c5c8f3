/*
 * Draws shapes into a grid of paints that grows on demand. Each solid shape becomes a test on cell
 * centres that Fill runs over an enclosing region, and each drawn cell ends up in Dot, the one
 * place that applies a brush and asks for more room. Walks over a model come in two kinds:
 * Model::ForEach sees solid cells only, while a walk over the whole room also meets holes, which
 * Stamp and Flipped must carry along.
 */
#include "forge/kit/model.h"

#include <stdexcept>

namespace rubble::forge {
namespace {

constexpr int kSpareRoom = 12;
constexpr int kFarthestCell = 300;

Region Around(Vec3 a, Vec3 b, Vec3 margin) {
    return {glm::floor(glm::min(a, b) - margin), glm::ceil(glm::max(a, b) + margin)};
}

// A cell is named by its lowest corner, and turning can make another corner the lowest, so both
// far corners are turned. Turned to the right, cell (0, 0, 0) becomes (0, 0, -1).
IVec3 FacingCell(Side side, IVec3 cell) { return glm::min(Facing(side, cell), Facing(side, cell + 1)); }

/// A point's place beside a rod: how far along it in 0..1, and how far from its axis.
struct RodPlace {
    // `across` is worked out from `along`, so `along` must stay declared first. A rod of no length
    // divides zero by zero, and the NaN fails every test in Within.
    RodPlace(Vec3 point, Vec3 from, Vec3 to)
        : along(Dot(point - from, to - from) / LengthSquared(to - from)),
          across(Distance(point, from + (to - from) * along)) {}

    bool Within(float radius) const { return along >= 0 && along <= 1 && across <= radius; }

    float along;
    float across;
};

bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    // Starting from the last point counts the closing edge too. The outline must have at least one
    // point.
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
        // Counts the edges to the right of the point; an odd number means inside. A level edge
        // never has its ends on different sides, so the division below cannot be by zero.
        const bool crosses = (a.y > point.y) != (b.y > point.y);
        if (crosses && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

}  // namespace

IVec3 Facing(Side side, IVec3 p) {
    switch (side) {
        case Side::Front: break;
        case Side::Right: return {p.z, p.y, -p.x};
        case Side::Back: return {-p.x, p.y, -p.z};
        case Side::Left: return {-p.z, p.y, p.x};
        case Side::Top: return {p.x, p.z, -p.y};
        case Side::Bottom: return {p.x, -p.z, p.y};
    }
    return p;
}

Region Model::bounds() const {
    // Starts inside out, so that the first filled cell sets both corners. If it is still inside
    // out at the end, there were no filled cells.
    Region found{room_.max, room_.min};
    ForEach([&](IVec3 cell, Paint) { found = {glm::min(found.min, cell), glm::max(found.max, cell + 1)}; });
    return found.min.x < found.max.x ? found : Region{};
}

void Model::ForEach(const std::function<void(IVec3, Paint)>& visit) const {
    room_.ForEach([&](IVec3 cell) {
        // Each cell is read only when the walk reaches it, so cells that `visit` erases further on
        // are skipped. `visit` must not make the model grow.
        if (const Paint paint = cells_[IndexOf(cell)]; paint.solid()) visit(cell, paint);
    });
}

void Model::MakeRoomFor(IVec3 cell) {
    if (cell != glm::clamp(cell, -kFarthestCell, kFarthestCell)) throw std::out_of_range("a cell lies too far out");
    // The first cell sets where the grid lies, so a model drawn far from the origin does not store
    // the space between. A first cell at 0 gives room from -12 to 12 on each axis.
    if (cells_.empty()) room_ = {cell, cell};
    Model larger;
    larger.room_ = {glm::min(room_.min, cell - kSpareRoom), glm::max(room_.max, cell + kSpareRoom)};
    const IVec3 size = larger.room_.size();
    larger.cells_.resize(size.x * size.y * size.z);
    room_.ForEach([&](IVec3 kept) { larger.cells_[larger.IndexOf(kept)] = cells_[IndexOf(kept)]; });
    *this = std::move(larger);
}

Model& Model::Dot(IVec3 cell, const Brush& brush) {
    const Paint present = (*this)[cell];
    const Paint paint = brush(cell, present);
    // Leaving here keeps air drawn outside the grid from enlarging it, or from throwing when it is
    // far out.
    if (paint == present) return *this;
    if (!room_.Contains(cell)) MakeRoomFor(cell);
    cells_[IndexOf(cell)] = paint;
    return *this;
}

Model& Model::Box(Region region, const Brush& brush) {
    region.ForEach([&](IVec3 cell) { Dot(cell, brush); });
    return *this;
}

Model& Model::Fill(Region region, const std::function<bool(Vec3)>& contains, const Brush& brush) {
    region.ForEach([&](IVec3 cell) {
        if (contains(Vec3(cell) + 0.5f)) Dot(cell, brush);
    });
    return *this;
}

Model& Model::RoundBox(Region region, float radius, const Brush& brush) {
    // Along an axis too short for the radius there is less to round off, so that slabs and rods keep their faces.
    const Vec3 half = Vec3(region.size()) / 2.0f;
    // A cell stays if its centre is within `radius` of this inner box. For a half width of 6 and a
    // radius of 2 the core reaches 4, so a centre at 5.5 is 1.5 beyond it. Being 1.5 beyond on two
    // axes makes 2.12, which cuts the edge row; 1.5 and 0.5 make 1.58, which stays.
    const Vec3 core = glm::max(half - radius, 0.0f);
    const auto contains = [&](Vec3 point) {
        return Length(glm::max(glm::abs(point - region.center()) - core, 0.0f)) <= radius;
    };
    return Fill(region, contains, brush);
}

Model& Model::Rim(Region region, IVec3 thickness, int axes, const Brush& brush) {
    // A thickness of 0 takes an axis out of the count, since no cell centre lies beyond the
    // region's own half size. That is how Walls and Posts leave out top and bottom.
    const Vec3 inner = Vec3(region.size()) / 2.0f - Vec3(thickness);
    const auto contains = [&](Vec3 point) {
        const IVec3 outer = glm::greaterThan(glm::abs(point - region.center()), inner);
        return outer.x + outer.y + outer.z >= axes;
    };
    return Fill(region, contains, brush);
}

Model& Model::Walls(Region region, const Brush& brush, int thickness) {
    return Rim(region, {thickness, 0, thickness}, 1, brush);
}

Model& Model::Shell(Region region, const Brush& brush) { return Rim(region, IVec3(1), 1, brush); }

Model& Model::Edges(Region region, const Brush& brush, int thickness) {
    return Rim(region, IVec3(thickness), 2, brush);
}

Model& Model::Posts(Region region, const Brush& brush, int thickness) {
    return Rim(region, {thickness, 0, thickness}, 2, brush);
}

Model& Model::Ball(Vec3 center, Vec3 radii, const Brush& brush) {
    const auto contains = [&](Vec3 point) { return Length((point - center) / radii) <= 1; };
    return Fill(Around(center, center, radii), contains, brush);
}

Model& Model::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Brush& brush) {
    const auto contains = [&](Vec3 point) {
        const RodPlace place(point, from, to);
        return place.Within(Lerp(fromRadius, toRadius, place.along));
    };
    return Fill(Around(from, to, Vec3(std::max(fromRadius, toRadius))), contains, brush);
}

Model& Model::Tube(Vec3 from, Vec3 to, float radius, float thickness, const Brush& brush) {
    const auto contains = [&](Vec3 point) {
        const RodPlace place(point, from, to);
        // The ends stay open. A thickness greater than the radius makes the inner radius negative,
        // which leaves the rod solid.
        return place.Within(radius) && !place.Within(radius - thickness);
    };
    return Fill(Around(from, to, Vec3(radius)), contains, brush);
}

Model& Model::Line(IVec3 from, IVec3 to, const Brush& brush) {
    const IVec3 steps = glm::abs(to - from);
    const IVec3 direction = glm::sign(to - from);
    Dot(from, brush);
    // For steps of (3, 1, 0) the order is x, y, x, x: after one x step both are due at 0.5, and y
    // wins ties. A finished axis is due past 1 and an unfinished one before 1, so no axis
    // overshoots and the loop ends exactly at `to`.
    for (IVec3 taken; taken != steps; Dot(from + taken * direction, brush)) {
        // The axis whose next step falls due first. One with no steps to take is due at infinity.
        const Vec3 due = (Vec3(taken) + 0.5f) / Vec3(steps);
        ++taken[due.y <= due.x && due.y <= due.z ? 1 : due.x <= due.z ? 0 : 2];
    }
    return *this;
}

Model& Model::Prism(Axis axis, int from, int to, const std::vector<Vec2>& outline, const Brush& brush) {
    const int along = static_cast<int>(axis);
    const int across = axis == Axis::X ? 2 : 0;
    const int up = axis == Axis::Y ? 2 : 1;
    Bounds box;
    for (const Vec2& point : outline) {
        for (const int end : {from, to}) {
            Vec3 corner;
            corner[along] = end;
            corner[across] = point.x;
            corner[up] = point.y;
            box.Add(corner);
        }
    }
    const auto contains = [&](Vec3 point) { return Encloses(outline, {point[across], point[up]}); };
    return Fill(Around(box.min, box.max, {}), contains, brush);
}

Model& Model::Stamp(const Model& other, IVec3 at, Side side) {
    // Drawing may replace the very cells being walked, so a model stamped onto itself is copied
    // first.
    if (&other == this) return Stamp(Model(other), at, side);
    other.room_.ForEach([&](IVec3 cell) {
        if (other[cell] != kAir) Dot(at + FacingCell(side, cell), other[cell]);
    });
    return *this;
}

Model& Model::Decal(const Model& picture, IVec3 at, Side side) {
    const IVec3 inward = -Facing(side, {0, 0, 1});
    picture.ForEach([&](IVec3 pixel, Paint paint) {
        IVec3 cell = at + FacingCell(side, pixel);
        // Each pixel sinks on its own until it meets a filled cell, so the picture follows a
        // curved surface. The limit ends the search where there is nothing behind the pixel.
        for (int depth = 0; depth < kFarthestCell && !(*this)[cell].solid(); ++depth) cell += inward;
        Dot(cell, Over(paint));
    });
    return *this;
}

Model& Model::Mirror(Axis axis) {
    Flipped(axis).ForEach([&](IVec3 cell, Paint paint) {
        if (!(*this)[cell].solid()) Dot(cell, paint);
    });
    return *this;
}

Model& Model::Coat(const Brush& brush) {
    ForEach([&](IVec3 cell, Paint) { Dot(cell, brush); });
    return *this;
}

Model& Model::CoatSide(Side side, const Brush& brush) {
    // Openness is judged on the copy, so a brush that erases does not expose deeper cells during
    // the pass.
    const Model before = *this;
    before.ForEach([&](IVec3 cell, Paint) {
        if (!before[cell + Facing(side, {0, 0, 1})].solid()) Dot(cell, brush);
    });
    return *this;
}

Model& Model::Recolor(Paint from, Paint to) {
    for (Paint& paint : cells_) {
        // Clamping can make two offsets name the same shade: from a light paint, 1 and 2 both give
        // the lightest. The smaller offset is tried first and wins. Stopping at a match keeps a
        // changed cell from being changed again.
        for (const int shade : {0, -1, 1, -2, 2}) {
            if (paint != from.Shaded(shade)) continue;
            paint = to.Shaded(shade);
            break;
        }
    }
    return *this;
}

Model Model::Flipped(Axis axis) const {
    const int along = static_cast<int>(axis);
    Model flipped;
    room_.ForEach([&](IVec3 cell) {
        IVec3 image = cell;
        // Cell 0 spans 0 to 1 and its image -1 to 0, so 0 and -1 change places.
        image[along] = -1 - cell[along];
        flipped.Dot(image, (*this)[cell]);
    });
    return flipped;
}

Model Model::Scaled(int factor) const {
    Model scaled;
    // Holes are not carried over, since only filled cells are visited.
    ForEach([&](IVec3 cell, Paint paint) { scaled.Box(cell * factor, (cell + 1) * factor, paint); });
    return scaled;
}

}  // namespace rubble::forge

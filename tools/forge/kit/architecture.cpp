/*
 * Builds the parts of a building as small models out of boxes, and places them on walls. Regions
 * include their minimum and exclude their maximum. Later shapes paint over earlier ones, so the
 * order of calls within a function matters: a frame is laid as a full slab and then its glass or
 * hole goes into it. `Fit` joins the two halves, stamping a finished part at the points that
 * `OnWall` gives.
 */
#include "forge/kit/architecture.h"

namespace rubble::forge {
namespace {

// Cells cleared above each step, against a player 8 cells tall.
constexpr int kHeadroom = 12;

// One layer deep, just behind the surface. An odd width puts its extra cell on the +x side: 4
// spans -2..2 and 5 spans -2..3.
Region OpeningOf(IVec2 size) { return {{-size.x / 2, 0, -1}, {size.x - size.x / 2, size.y, 0}}; }

void AddFlowerBox(Model& window, Region glass, Paint flowers) {
    window.Box({glass.min.x - 1, -2, 0}, {glass.max.x + 1, 0, 2}, kDarkWood);
    window.Box({glass.min.x - 1, 0, 1}, {glass.max.x + 1, 1, 2}, Stripes(Axis::X, flowers, kLeaf));
}

}  // namespace

Model Window(const WindowStyle& style) {
    const Region glass = OpeningOf(style.size);
    Model window;
    window.Box(glass.Grown({1, 1, 0}), style.frame).Box(glass, style.glass);
    // Lightens the top third, but at least one row: of 6 rows the upper 2, of 2 rows the upper 1.
    window.Box(glass.Layers(style.size.y - std::max(1, style.size.y / 3), style.size.y), style.glass.light());
    for (int pane = 1; pane < style.panes.x; ++pane) {
        // Bars replace glass instead of widening the window. A width of 4 with 2 panes gets its
        // one bar at x = -2 + 4 * 1 / 2 = 0.
        const int x = glass.min.x + style.size.x * pane / style.panes.x;
        window.Box({x, 0, -1}, {x + 1, style.size.y, 0}, style.frame);
    }
    for (int pane = 1; pane < style.panes.y; ++pane) {
        const int y = style.size.y * pane / style.panes.y;
        window.Box(glass.Layers(y, y + 1), style.frame);
    }
    if (style.sill) window.Box({glass.min.x - 1, -1, 0}, {glass.max.x + 1, 0, 1}, style.frame);
    // Two cells wide each, starting just outside the frame, which takes the one cell next to the
    // glass.
    for (const int x : {glass.min.x - 3, glass.max.x + 1})
        window.Box({x, 0, 0}, {x + 2, style.size.y, 1}, style.shutters);
    // Comes after the sill, because the box takes up the sill's place and must paint over it.
    if (style.flowers.solid()) AddFlowerBox(window, glass, style.flowers);
    return window;
}

Model Doorway(const DoorStyle& style) {
    const Region opening = OpeningOf(style.size);
    // How far a row is cut in at either side. With 11 rows and an arch of 2, row 8 gives 0, row 9
    // gives 1 and row 10 gives 2.
    const auto inset = [&](int y) { return std::max(0, y + 1 + style.arch - style.size.y); };
    Model door;
    for (int y = 0; y < style.size.y; ++y) {
        // Two rows tall, so that the frame reaches one row above the opening and also closes the
        // corners that the arch cuts.
        door.Box({opening.min.x + inset(y) - 1, y, -1}, {opening.max.x - inset(y) + 1, y + 2, 1}, style.frame);
    }
    for (int y = 0; y < style.size.y; ++y) {
        door.Box({opening.min.x + inset(y), y, -style.depth}, {opening.max.x - inset(y), y + 1, 1}, kHole);
    }
    if (!style.leaf.solid()) return door;

    // Turned a right angle from the wall and set just beyond the opening's +x edge, so that the
    // way through stays clear. Width 6 and depth 1 put it at z -6..-1.
    const Region leaf{{opening.max.x, 0, -style.depth - style.size.x + 1},
                      {opening.max.x + 1, style.size.y, -style.depth}};
    door.Box(leaf, style.leaf).Box(leaf.Grown({0, -1, -1}), style.leaf.dark());
    return door.Dot({leaf.min.x, style.size.y / 2, leaf.min.z}, kGold);
}

Model Roof(Region walls, const RoofStyle& style) {
    const bool hipped = !style.gable.solid();
    const IVec3 alongRidge = style.ridge == Axis::X ? IVec3(1, 0, 0) : IVec3(0, 0, 1);
    // The directions in which courses shrink: both for a hipped roof, only across the ridge for a
    // gabled one.
    const IVec3 slope = hipped ? IVec3(1, 0, 1) : IVec3(1, 0, 1) - alongRidge;
    const auto isOpen = [](Region region) { return region.size().x > 0 && region.size().z > 0; };

    Model roof;
    // Lowered by the whole courses that the overhang takes, so that the slope crosses the wall
    // line at the wall's top. An overhang of 2 with rise and run of 1 starts 2 below it.
    const int eaves = walls.max.y - style.overhang / style.run * style.rise;
    Region course = walls.Grown({style.overhang, 0, style.overhang}).Layers(eaves, eaves + style.rise);
    // Each course is a slab `run` further in than the one below, until none is left. `run` must be
    // above 0, since it is a divisor and also what brings the loop to an end.
    for (int row = 0; isOpen(course); ++row) {
        const Region next = course.Grown(-slope * style.run);
        // One cell further in than the next course, so that neighbouring courses overlap by a cell
        // and leave no gap between them.
        const Region hollow = next.Grown(-slope);
        // The topmost course is the darkest, as a ridge; below it rows 2, 5, 8 and so on are dark.
        const Paint tiles = !isOpen(next) ? style.tiles.darker() : row % 3 == 2 ? style.tiles.dark() : style.tiles;
        const Region ends = walls.Layers(course.min.y, course.max.y);
        course.ForEach([&](IVec3 cell) {
            if (!hollow.Contains(cell)) {
                roof.Dot(cell, hipped || course.Grown(-alongRidge).Contains(cell) ? tiles : style.trim);
            } else if (ends.Contains(cell) && !ends.Grown(-alongRidge).Contains(cell) && cell.y >= walls.max.y) {
                roof.Dot(cell, style.gable);
            }
        });
        course = next.Layers(course.max.y, course.max.y + style.rise);
    }
    return roof;
}

Model FlatRoof(Region walls, Paint deck, Paint parapet) {
    const int top = walls.max.y;
    Model roof;
    // The parapet comes second, so that it replaces the deck along the edge. The line after this
    // adds a lip, one cell further out, around its top layer.
    roof.Box(walls.Layers(top, top + 1), deck).Walls(walls.Layers(top, top + 3), parapet);
    return roof.Walls(walls.Grown({1, 0, 1}).Layers(top + 2, top + 3), parapet);
}

Model Stairs(int width, int height, Paint paint) {
    Model stairs;
    for (int step = 0; step < height; ++step) {
        // Each step but the first is two cells thick, so that it shares a face with the step
        // before it and not just an edge.
        stairs.Box({0, std::max(0, step - 1), -step - 1}, {width, step + 1, -step}, step % 2 ? paint.dark() : paint);
        // The cut stops at `height`, so nothing above the upper floor is removed.
        stairs.Box({0, step + 1, -step - 1}, {width, std::min(height, step + 1 + kHeadroom), -step}, kHole);
    }
    return stairs;
}

Model Ladder(int height, Paint paint) {
    Model ladder;
    ladder.Box({1, 0, 0}, {2, height, 1}, paint);
    // Only half the ladder is built, with rungs at y 1, 4, 7 and so on; `Mirror` supplies the
    // other rail and the rest of the rungs.
    for (int y = 1; y < height; y += 3) ladder.Dot({0, y, 0}, paint);
    return ladder.Mirror();
}

Model Awning(int width, Paint first, Paint second) {
    constexpr int kCourses = 3;
    const Brush cloth = Stripes(Axis::X, first, second, 2);
    Model awning;
    for (int course = 0; course < kCourses; ++course) {
        // The courses span z 0..2, 1..4 and 3..6, each a cell lower than the last and overlapping
        // it by one cell. An odd width loses a cell: 7 comes out as 6.
        awning.Box({-width / 2, -course - 1, std::max(0, 2 * course - 1)}, {width / 2, -course, 2 * course + 2}, cloth);
    }
    // Stripes of cloth and air under the front edge make a fringe with gaps.
    return awning.Box({-width / 2, -kCourses - 1, 2 * kCourses - 1}, {width / 2, -kCourses, 2 * kCourses},
                      Stripes(Axis::X, first, kAir, 2));
}

Model Railing(Region region, Paint paint, int spacing) {
    // Along an edge just one of the two offsets changes, so their sum counts cells whichever way
    // the edge runs. `spacing` must not be 0.
    const Brush posts(
        [&](IVec3 cell, Paint) { return (cell.x - region.min.x + cell.z - region.min.z) % spacing ? kAir : paint; });
    Model railing;
    return railing.Walls(region, posts)
        .Posts(region, paint)
        .Walls(region.Layers(region.max.y - 1, region.max.y), paint);
}

// Starts from the middle of that side's face, then steps sideways. Walls over x 0..10 and z 0..8,
// the side towards +z and `along` 2 give x = 5 - 2 = 3 and z = 8.
IVec3 OnWall(Region walls, Side side, int along, int y) {
    const IVec3 outward = Facing(side, {0, 0, 1});
    const IVec3 middle = glm::floor(walls.center() + Vec3(outward * walls.size()) / 2.0f);
    return IVec3(middle.x, y, middle.z) + Facing(side, {-along, 0, 0});
}

void Fit(Model& building, Region walls, Side side, const Model& fitting, int y, const std::vector<int>& along) {
    for (const int offset : along) building.Stamp(fitting, OnWall(walls, side, offset, y), side);
}

}  // namespace rubble::forge

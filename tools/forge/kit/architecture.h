// Parts of buildings, sized for half a unit a cell: the player is 8 cells tall.
//
// Windows and doors face +z with the wall's outer surface at z = 0, centred on x = 0 and with the foot of the opening
// at y = 0. Stamping one on a wall's surface cuts the opening too.
#pragma once

#include "forge/kit/model.h"

namespace rubble::forge {

/// From one floor to the next, the floor included.
inline constexpr int kStorey = 15;

struct WindowStyle {
    /// Of the glass.
    IVec2 size{4, 6};
    /// How many panes across and up.
    IVec2 panes{1, 1};
    Paint frame = kSnow;
    Paint glass = kGlass;
    Paint shutters = kAir;
    /// In a box under the sill.
    Paint flowers = kAir;
    bool sill = true;
};

Model Window(const WindowStyle& style = {});

struct DoorStyle {
    /// Of the opening.
    IVec2 size{6, 11};
    Paint frame = kSnow;
    /// The leaf stands open into the room, so that the player can walk in; air for none.
    Paint leaf = kWood;
    /// How many rows the top corners are cut by.
    int arch = 0;
    /// How deep the opening is cut.
    int depth = 1;
};

Model Doorway(const DoorStyle& style = {});

struct RoofStyle {
    Paint tiles = kTerracotta;
    /// The wall under each end of the ridge; air gives a hipped roof, which slopes on all four sides.
    Paint gable = kAir;
    /// The edge along the gables.
    Paint trim = kSnow;
    Axis ridge = Axis::X;
    int overhang = 2;
    /// Each course is this much higher than the last, and this much further in.
    int rise = 1;
    int run = 1;
};

/// A hollow pitched roof on top of `walls`.
Model Roof(Region walls, const RoofStyle& style = {});
/// A slab with a parapet on top of `walls`.
Model FlatRoof(Region walls, Paint deck, Paint parapet);

/// A flight that climbs from the origin towards -z, a cell up for each cell along, between x = 0 and `width`. It cuts
/// its own headroom through the floor above.
Model Stairs(int width, int height, Paint paint);
/// A ladder against a wall, placed like a door.
Model Ladder(int height, Paint paint);
/// A striped canopy that hangs from the origin's height, placed like a window.
Model Awning(int width, Paint first, Paint second);
/// A rail on posts around the edge of `region`.
Model Railing(Region region, Paint paint, int spacing = 3);

/// The point on a side of `walls` at height `y`, `along` cells to the right of its middle as seen from outside.
IVec3 OnWall(Region walls, Side side, int along, int y);
/// Stamps a window or the like at several such points of one side.
void Fit(Model& building, Region walls, Side side, const Model& fitting, int y, const std::vector<int>& along = {0});

}  // namespace rubble::forge

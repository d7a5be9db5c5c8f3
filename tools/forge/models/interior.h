// Floors and furniture for the insides of buildings, at half a unit a cell.
//
// A piece of furniture faces +z with its back at z = 0, so it can be put against any wall.
#pragma once

#include "forge/kit/model.h"

namespace rubble::forge::interior {

/// Outer walls with a floor for each storey, joined by stairs along the back wall. `walls` starts at y = 0.
Model Storeys(Region walls, const Brush& wall, const Brush& floor);
/// The height at which things stand on a storey, counted from 0.
int FloorOf(int storey);
/// Puts furniture against the inside of a wall, wherever there is room. `along` is as for `Fit`.
void Furnish(Model& building, Region walls, Side side, const Model& piece, int storey, int along);

Model Bed(Paint blanket);
Model Sofa(Paint cloth);
/// With a chair at each end.
Model DiningTable(Paint top, Paint chairs);
/// With a screen and a chair.
Model Desk();
Model Television();
/// A fridge, a sink and a stove in a row.
Model Kitchen();
Model Shelves(int width);
Model Counter(int width, Paint paint);
Model Fireplace();
Model PottedPlant();
Model Crates();

}  // namespace rubble::forge::interior

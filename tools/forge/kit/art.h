// Flat pictures and lettering, for faces and signs.
//
// Each is one cell thick, just behind z = 0, centred on x = 0 with its foot at y = 0, and reads rightly from the
// front. So `wall.Stamp(picture, pointOnTheSurface, side)` sets it flush into that surface.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "forge/kit/model.h"

namespace rubble::forge {

/// Rows from the top. Blanks and dots are empty; every other letter must be in the legend.
Model Art(const std::vector<std::string_view>& rows, const std::map<char, Paint>& legend);

inline constexpr int kTextHeight = 5;

/// Capitals and digits, most of them three cells wide with one between. Letters it lacks are blanks.
Model Text(std::string_view text, Paint paint);
/// Text on a board with a margin of one cell, and a plain second layer behind.
Model Signboard(std::string_view text, Paint letters, Paint board);

}  // namespace rubble::forge

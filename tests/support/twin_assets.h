// A crafted library of player assets, for the time that taking up another game's change costs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rubble {

/// The time of asset `i` of `TwinAssets`.
std::string TwinTime(int i, bool savedAgain);

/// A library of small assets that all bear one name, in `order`. Asset `i` was saved at time `i / 2`, so they come in
/// twins that nothing tells apart, unless `savedAgain` gives it a time of its own.
std::string TwinAssets(const std::vector<int>& order, const std::function<bool(int)>& savedAgain);

}  // namespace rubble

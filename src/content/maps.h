// The places that the main menu offers.
#pragma once

#include <vector>

#include "content/kit/map_entry.h"

namespace rubble::content {

/// In the order of their cards.
std::vector<MapEntry> Maps();

}  // namespace rubble::content

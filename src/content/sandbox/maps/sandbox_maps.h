// The free-play maps.
#pragma once

#include "content/kit/map_entry.h"

namespace rubble::content {

MapEntry BigCityMap();
MapEntry OpenFieldMap();
/// Its ground can be dug.
MapEntry FossilCanyonMap();

}  // namespace rubble::content

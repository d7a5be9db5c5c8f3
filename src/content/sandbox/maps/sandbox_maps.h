// The free-play maps.
#pragma once

#include "content/maps.h"

namespace rubble::content {

MapEntry BigCityMap();
MapEntry OpenFieldMap();
/// Its ground can be dug.
MapEntry FossilCanyonMap();

}  // namespace rubble::content

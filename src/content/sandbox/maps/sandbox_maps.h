// The free-play maps.
#pragma once

#include "content/maps.h"

namespace rubble::content {

MapEntry OpenFieldMap();

}  // namespace rubble::content

#pragma once

#include "content/maps.h"

namespace rubble::content {

/// A fairground whose rides are machines that break things.
MapEntry TrapFairMap();

}  // namespace rubble::content

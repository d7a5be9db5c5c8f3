#pragma once

#include "content/kit/map_entry.h"

namespace rubble::content {

/// A fairground whose rides are machines that break things.
MapEntry TrapFairMap();

}  // namespace rubble::content

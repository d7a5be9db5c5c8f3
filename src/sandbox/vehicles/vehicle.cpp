/*
 * Finds whether an object can be driven by asking its parts until one steers.
 */
#include "sandbox/vehicles/vehicle.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace rubble {

bool IsDriven(const Object& object) {
    return std::ranges::any_of(object.GetAll<Vehicle>(), [](const Ref<Vehicle>& part) { return part->Steers(); });
}

}  // namespace rubble

// The accounts that placed creatures, props and vehicles give of themselves.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sandbox/world/saveable.h"

namespace rubble {

// The catalogue gives these to its creatures, props and vehicles.

class MobSaver : public Component, public ISaveable {
public:
    std::unique_ptr<SaveableObject> Save() const override;
    void Load(const SaveableObject& saved) override;
};

class PropSaver : public Component, public ISaveable {
public:
    std::unique_ptr<SaveableObject> Save() const override;
    void Load(const SaveableObject& saved) override;
};

class VehicleSaver : public Component, public ISaveable {
public:
    std::unique_ptr<SaveableObject> Save() const override;
    /// Replaces the attached blocks with copies of the resources at their `CarBlockPath`.
    void Load(const SaveableObject& saved) override;
};

}  // namespace rubble

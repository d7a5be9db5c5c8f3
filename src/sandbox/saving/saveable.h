// One placed object's own account of itself. Maps and player assets are saved from the registry instead, so the game
// only collects these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

struct SaveableObject {
    virtual ~SaveableObject() = default;

    std::string name;
    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
    Vec3 scale{1};
};

struct SaveableMob : SaveableObject {
    bool isVirused = false;
};

struct SaveableCarBlock {
    std::string name;
    Vec3 localPosition;
    Vec3 localRotation;
    float size = 1;
    bool isMulticolor = false;
    Color blockColor = kClear;
};

struct SaveableVehicle : SaveableObject {
    std::vector<SaveableCarBlock> carBlocks;
};

class ISaveable {
public:
    virtual std::unique_ptr<SaveableObject> Save() const = 0;
    /// Takes what it understands of `saved`, which may come from a saver of another kind.
    virtual void Load(const SaveableObject& saved) = 0;

protected:
    ~ISaveable() = default;
};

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

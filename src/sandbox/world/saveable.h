// One placed object's own account of itself. Maps and player assets are saved from the registry instead, so the game
// only collects these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/ref.h"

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

/// Where whoever places an object enters it if it can give an account of itself.
class ISaveableRegistry {
public:
    virtual void RegisterSaveable(Ref<ISaveable> saveable) = 0;
    virtual void UnregisterSaveable(Ref<ISaveable> saveable) = 0;

protected:
    ~ISaveableRegistry() = default;
};

}  // namespace rubble

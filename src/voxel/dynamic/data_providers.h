// The components that hand the voxel object beside them its data when they start.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

class VoxelObjBase;

class VoxDataProvider : public Component {
public:
    /// Before the voxel object, which isolates on start only if it has data by then.
    static constexpr int kOrder = -1;

    virtual void Load(bool editorMode);
    virtual void Clear();
    /// Makes the voxel object whole again.
    virtual void ResetVoxelObject();

    void OnStart() override { Load(false); }

protected:
    Ref<VoxelObjBase> targetObj;
};

/// A full cube of one colour.
class VoxCubeDataProvider : public VoxDataProvider {
public:
    int cubeSize = 30;
    Color cubeColor{0.5f, 0.5f, 0.5f};

    void Load(bool editorMode) override;
};

/// A model from the assets folder, drawn with y up.
class VoxFileDataProvider : public VoxDataProvider {
public:
    /// Without ".vox".
    std::string modelPath;
    int modelIndex = 0;
    bool useModelCaching = true;

    void Load(bool editorMode) override;
    /// Reads the file on a worker instead.
    Routine LoadFileUsingWebRequest();
};

/// Marks an object whose voxels were authored in place. It does nothing in play.
class VoxCreator : public Component {};

/// Whether a model's path is empty or only white space.
bool IsBlankPath(std::string_view path);

}  // namespace rubble

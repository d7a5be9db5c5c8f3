// Where dynamic objects get their models from.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/streaming_assets.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "voxel/dynamic/settings.h"
#include "voxel/dynamic/voxel_data.h"

namespace rubble {

namespace dynamic {

inline constexpr std::string_view kVoxExtension = ".vox";

/// Reads one model of a file in the assets folder. What goes wrong is logged as an error.
class VoxelParser {
public:
    /// `modelPath` has no extension. Only in editor mode does it do without a `VoxelManager`.
    VoxelParser(Game& game, const std::string& modelPath, int modelIndex, bool editorMode);

    std::optional<VoxelData> ParseToVoxelData() const;
    /// The same from the file's contents.
    std::optional<VoxelData> GetModelFromVoxFile(std::string_view bytes) const;
    /// Throws if the file cannot be read.
    std::vector<VoxModel> GetModels() const;

    const std::string& path() const { return path_; }

private:
    std::optional<std::string> ReadVoxUsingIO() const;
    std::optional<std::string> ReadVoxUsingStreamingReader() const;

    Game& game_;
    std::string path_;
    int index_;
    bool editorMode_;
};

enum class ColliderType { None, Standard, Convex };

}  // namespace dynamic

/// Keeps every model that has been read for as long as the game runs. Each map carries one; the first stays.
class VoxelManager : public Component {
public:
    /// The game's manager. Without one it logs an error.
    static Ref<VoxelManager> Instance(Game& game);

    // What `QuickSetup` gives an object.
    Material standardMaterial;
    dynamic::ColliderType standardCollider = dynamic::ColliderType::Standard;
    std::shared_ptr<const dynamic::MeshSettingsObj> standardMeshSettings;
    std::shared_ptr<const dynamic::IsoSettings> standardIsolationSettings;
    std::shared_ptr<const dynamic::DynSettings> standardDynamicSettings;
    Ref<Object> fragmentParent;

    /// The reader of the assets folder, which is set up by the first call.
    const StreamingAssets& LoadStreamingReader();
    /// A copy of the model, which is read only the first time. `path` has no extension.
    std::optional<dynamic::VoxelData> LoadAndCacheVoxFile(const std::string& path, int modelIndex);

    void OnCreate() override;

private:
    std::map<std::pair<std::string, int>, dynamic::VoxelData> voxelCache;
    std::optional<StreamingAssets> reader_;
};

}  // namespace rubble

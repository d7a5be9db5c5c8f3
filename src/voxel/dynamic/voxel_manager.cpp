/*
 * Fetches models from `.vox` files and keeps the ones that were read. `LoadAndCacheVoxFile` looks
 * in its cache and otherwise has a `VoxelParser` read the bytes, parse them, check them and pick
 * one model. On this path a failed read, a `VoxError` or a bad index ends as a logged error and an
 * empty optional, whereas `GetModels` throws.
 */
#include "voxel/dynamic/voxel_manager.h"

#include "engine/game.h"
#include "voxel/format/build_bounds.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace dynamic {

VoxelParser::VoxelParser(Game& game, const std::string& modelPath, int modelIndex, bool editorMode)
    : game_(game), path_(modelPath + std::string(kVoxExtension)), index_(modelIndex), editorMode_(editorMode) {}

std::optional<VoxelData> VoxelParser::ParseToVoxelData() const {
    const std::optional<std::string> bytes = editorMode_ ? ReadVoxUsingIO() : ReadVoxUsingStreamingReader();
    // When there are no bytes, the reading function has already logged why.
    return bytes ? GetModelFromVoxFile(*bytes) : std::nullopt;
}

std::optional<VoxelData> VoxelParser::GetModelFromVoxFile(std::string_view bytes) const {
    // Also covers the `VoxelData` constructor, which throws `VoxError` for a voxel outside its
    // model.
    try {
        const VoxFile file = ParseVox(bytes, path_);
        RequireGridsWithinBound(file, path_);
        // `std::ssize` is signed, so a negative index is compared correctly. Of three models, 0 to
        // 2 can be picked, while -1 and 3 fall through to the error.
        if (index_ >= 0 && index_ < std::ssize(file.models)) return VoxelData(file.models[index_], file);
        game_.log().Error("Invalid modelIndex, your index is too high and is not present in the vox file!");
    } catch (const VoxError& error) {
        game_.log().Error("{}", error.what());
    }
    return std::nullopt;
}

std::vector<VoxModel> VoxelParser::GetModels() const {
    const Result<std::string> bytes = StreamingAssets(game_.assetsFolder()).Read(path_);
    if (!bytes) throw VoxError(bytes.reason());
    return ParseVox(*bytes, path_).models;
}

std::optional<std::string> VoxelParser::ReadVoxUsingIO() const {
    if (Result<std::string> bytes = StreamingAssets(game_.assetsFolder()).Read(path_)) return *std::move(bytes);
    game_.log().Error("Invalid Path, file does not exist");
    return std::nullopt;
}

std::optional<std::string> VoxelParser::ReadVoxUsingStreamingReader() const {
    // Goes through the manager to use its one reader, which `LoadStreamingReader` sets up on first
    // use.
    const Ref<VoxelManager> manager = game_.Find<VoxelManager>();
    if (!manager) {
        game_.log().Error("There is no voxel manager in the scene, so the streaming assets cannot be read!");
        return std::nullopt;
    }
    if (Result<std::string> bytes = manager->LoadStreamingReader().Read(path_)) return *std::move(bytes);
    game_.log().Error("The file {} does not exist!", path_);
    return std::nullopt;
}

}  // namespace dynamic

Ref<VoxelManager> VoxelManager::Instance(Game& game) {
    const Ref<VoxelManager> manager = game.Find<VoxelManager>();
    if (!manager) game.log().Error("There is no Voxel Manager in the scene!");
    return manager;
}

const StreamingAssets& VoxelManager::LoadStreamingReader() {
    return reader_ ? *reader_ : reader_.emplace(game().assetsFolder());
}

std::optional<dynamic::VoxelData> VoxelManager::LoadAndCacheVoxFile(const std::string& path, int modelIndex) {
    // The index is part of the key, so two models of one file are two entries, and the file is
    // read for each.
    const std::pair key(path, modelIndex);
    // The copy shares its builds with the cached value, so objects of the same model also share
    // mesh and collision shape until their data changes.
    if (const auto cached = voxelCache.find(key); cached != voxelCache.end()) return cached->second;
    std::optional<dynamic::VoxelData> data = dynamic::VoxelParser(game(), path, modelIndex, false).ParseToVoxelData();
    // A failure is not remembered: the next call for the same key tries the file again and logs
    // again.
    if (data) voxelCache.emplace(key, *data);
    return data;
}

void VoxelManager::OnCreate() {
    // A manager that is not the one the game finds removes its whole object, not just this
    // component.
    if (Instance(game()) == *this) {
        object().KeepAcrossScenes();
    } else {
        object().Destroy();
    }
}

}  // namespace rubble

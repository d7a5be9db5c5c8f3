#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace rubble {

/// The read-only files that ship with the game: `StreamingAssets(game.assetsFolder()).Read("models/barn.vox")`.
/// Paths are relative and cannot lead out of the folder. A job may keep a copy.
class StreamingAssets {
public:
    explicit StreamingAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Exists(std::string_view path) const;
    Result<std::string> Read(std::string_view path) const;
    /// The paths of the files directly in a folder, sorted, each beginning with that folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    Result<std::filesystem::path> Locate(std::string_view path) const;

    std::filesystem::path folder_;
};

}  // namespace rubble

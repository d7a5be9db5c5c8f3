// Recipes: the functions that make the game's models and sounds when it is built.
//
// A recipe is a constant in any file below this folder; no list names it:
//
//     const Recipe kBarn([](Output& out) { out.Write("buildings/barn_0.txt", BarnFragments()); });
#pragma once

#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace rubble::forge {

/// The files that one recipe makes.
class Output {
public:
    struct File {
        std::string path;
        std::string bytes;
    };

    /// `path` is within the assets folder and has its extension.
    void Write(std::string path, std::string bytes) { files_.push_back({std::move(path), std::move(bytes)}); }
    const std::vector<File>& files() const { return files_; }

private:
    std::vector<File> files_;
};

/// Registers a function. Recipes run at the same time, so they share nothing that changes; one that throws fails the
/// build.
class Recipe {
public:
    using Function = void (*)(Output&);

    explicit Recipe(Function function, std::source_location place = std::source_location::current());
    Recipe(const Recipe&) = delete;

    /// A failure's reason begins with the recipe's place in the source.
    Status Run(Output& output) const;

private:
    Function function_;
    std::source_location place_;
};

/// Runs every recipe into `folder`. Files that are up to date are left untouched, and those that an earlier run made
/// and this one does not are removed. Throws if any recipe failed, once the others' files are written.
void MakeAssets(const std::filesystem::path& folder);

}  // namespace rubble::forge

/*
 * Collects the recipes that register themselves as they are constructed, runs them in parallel and
 * brings a folder into line with what they made. Each recipe fills its own Output, and MakeAssets
 * then writes the files one after another, so the disk is touched by one thread. A manifest of the
 * last run tells which files are stale.
 */
#include "forge/recipe.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/jobs.h"

namespace rubble::forge {
namespace {

namespace fs = std::filesystem;

/// Lists the files of the last run, one a line.
constexpr std::string_view kManifest = ".forged";

// A static inside the function exists from the first call on, whichever source file constructs its
// recipes first.
std::vector<const Recipe*>& Registered() {
    static std::vector<const Recipe*> recipes;
    return recipes;
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    // Leaving equal files alone keeps their modification times. A file that cannot be read counts
    // as changed.
    if (const Result<std::string> present = ReadFile(path); present && *present == bytes) return;
    // Not `WriteFile`: syncing hundreds of files that can be made again would only slow the build.
    fs::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    if (!(stream << bytes).flush()) throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
}

void RemoveAllBut(const std::set<std::string>& made, const fs::path& folder) {
    std::ifstream earlier(folder / kManifest);
    // Only paths from the old manifest are removed, so files put there by hand stay. Without a
    // manifest the loop does not run.
    for (std::string path; std::getline(earlier, path);) {
        if (!made.contains(path)) fs::remove(folder / path);
    }
}

}  // namespace

// The address is kept, so a recipe must not move or die before MakeAssets has run.
Recipe::Recipe(Function function, std::source_location place) : function_(function), place_(place) {
    Registered().push_back(this);
}

Status Recipe::Run(Output& output) const {
    try {
        function_(output);
        return {};
    } catch (const std::exception& error) {
        return Failure{fmt::format("{}:{}: {}", place_.file_name(), place_.line(), error.what())};
    }
}

void MakeAssets(const fs::path& folder) {
    const std::vector<const Recipe*>& recipes = Registered();
    // With one slot for each recipe, the jobs need no lock, and the manifest's order does not
    // depend on which finishes first.
    std::vector<Output> outputs(recipes.size());
    std::vector<Status> results(recipes.size());
    ParallelFor(static_cast<int>(recipes.size()),
                [&](int index) { results[index] = recipes[index]->Run(outputs[index]); });

    std::set<std::string> made;
    std::string manifest;
    for (const Output& output : outputs) {
        for (const auto& [path, bytes] : output.files()) {
            if (!made.insert(path).second) throw std::runtime_error(fmt::format("{} is made twice", path));
            WriteIfChanged(folder / path, bytes);
            manifest += path + '\n';
        }
    }
    // This reads the old manifest, so it must come before the new one is written.
    RemoveAllBut(made, folder);
    WriteIfChanged(folder / kManifest, manifest);

    std::string failures;
    for (const Status& result : results) {
        if (!result) failures += '\n' + result.reason();
    }
    // Failures are reported together at the end, after the files that were made have been written.
    if (!failures.empty()) throw std::runtime_error("recipes failed:" + failures);
}

}  // namespace rubble::forge

/*
 * Turns asset paths into real ones and reads or lists what is there. Every public call goes
 * through `Locate` first, and a path that it refuses counts as absent, fails the read or gives an
 * empty list.
 */
#include "engine/core/streaming_assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>

#include "engine/core/files.h"

namespace rubble {

namespace fs = std::filesystem;

bool StreamingAssets::Exists(std::string_view path) const {
    const Result<fs::path> file = Locate(path);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

Result<std::string> StreamingAssets::Read(std::string_view path) const {
    const Result<fs::path> file = Locate(path);
    if (!file) return file.failure();
    return ReadFile(*file);
}

std::vector<std::string> StreamingAssets::List(std::string_view folder) const {
    const Result<fs::path> place = Locate(folder);
    if (!place) return {};
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives no entries, so the list is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(*place, ignored)) {
        if (entry.is_regular_file(ignored)) paths.push_back(folder / entry.path().filename());
    }
    // The directory gives its entries in no set order.
    std::ranges::sort(paths);
    return paths;
}

Result<fs::path> StreamingAssets::Locate(std::string_view path) const {
    fs::path place = folder_;
    for (const fs::path& step : fs::path(path)) {
        // A trailing slash yields an empty last step: "models/" splits into "models" and "".
        if (step.empty()) continue;
        const Result<fs::path> next = PathForName(place, step.string(), "");
        if (!next) return Failure{fmt::format("{} is not a path within the assets", path)};
        place = *next;
    }
    return place;
}

}  // namespace rubble

#include "forge/recipe.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/jobs.h"

namespace rubble::forge {
namespace {

namespace fs = std::filesystem;

/// Lists the files of the last run, one a line.
constexpr std::string_view kManifest = ".forged";

std::vector<const Recipe*>& Registered() {
    static std::vector<const Recipe*> recipes;
    return recipes;
}

/// Empty for a file that is not there.
std::string ContentsOf(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && ContentsOf(path) == bytes) return;
    fs::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    if (!(stream << bytes).flush()) throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
}

void RemoveAllBut(const std::set<std::string>& made, const fs::path& folder) {
    std::ifstream earlier(folder / kManifest);
    for (std::string path; std::getline(earlier, path);) {
        if (!made.contains(path)) fs::remove(folder / path);
    }
}

}  // namespace

Recipe::Recipe(Function function, std::source_location place) : function_(function), place_(place) {
    Registered().push_back(this);
}

Output Recipe::Run() const {
    try {
        Output output;
        function_(output);
        return output;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", place_.file_name(), place_.line(), error.what()));
    }
}

void MakeAssets(const fs::path& folder) {
    const std::vector<const Recipe*>& recipes = Registered();
    std::vector<Output> outputs(recipes.size());
    ParallelFor(static_cast<int>(recipes.size()), [&](int index) { outputs[index] = recipes[index]->Run(); });

    std::set<std::string> made;
    std::string manifest;
    for (const Output& output : outputs) {
        for (const auto& [path, bytes] : output.files()) {
            if (!made.insert(path).second) throw std::runtime_error(fmt::format("{} is made twice", path));
            WriteIfChanged(folder / path, bytes);
            manifest += path + '\n';
        }
    }
    RemoveAllBut(made, folder);
    WriteIfChanged(folder / kManifest, manifest);
}

}  // namespace rubble::forge

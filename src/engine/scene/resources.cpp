/*
 * Registering a template stores only its builder; the first lookup runs it and keeps the result in
 * the map entry that later lookups read.
 */
#include "engine/scene/resources.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/scenes.h"

namespace rubble {

void Resources::AddTemplate(std::string path, std::function<void(Object&)> build) {
    // Registering a path again also empties `root`, so the next lookup builds afresh.
    templates_[std::move(path)] = {std::move(build)};
}

Ref<Object> Resources::Template(std::string_view path) {
    const auto found = templates_.find(path);
    if (found == templates_.end()) return nullptr;
    TemplateEntry& entry = found->second;
    if (!entry.root) {
        // "ui/Button" gives "Button"; without a slash, `rfind` yields `npos`, which plus 1 wraps
        // to 0 and keeps the whole path. Setting `root` before `build` lets a nested lookup of
        // this path return instead of recursing.
        entry.root = game_.scenes().surviving().AddTemplate(std::string(path.substr(path.rfind('/') + 1)));
        entry.build(*entry.root);
    }
    return entry.root;
}

void Resources::ReportMissing(std::string_view path, std::string_view reason) {
    if (std::ranges::find(missing_, path) != missing_.end()) return;
    missing_.emplace_back(path);
    game_.log().Warning("{} cannot be used, and the game goes on without it: {}", path, reason);
}

std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : templates_) paths.push_back(path);
    return paths;
}

std::shared_ptr<const void> Resources::LoadAsset(std::type_index type, std::string_view path) {
    const auto found = assets_.find({type, std::string(path)});
    if (found == assets_.end()) return nullptr;
    Asset& asset = found->second;
    // Entries filled by `Cached` have no `make`; a null result is not remembered, so the next load
    // tries again.
    if (!asset.value && asset.make) asset.value = asset.make();
    return asset.value;
}

}  // namespace rubble

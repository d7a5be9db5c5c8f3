#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"

namespace rubble {

/// Templates and read-only assets, found by path, made on first use and kept for the life of the game.
class Resources {
public:
    explicit Resources(Game& game) : game_(game) {}

    /// Registers a template. `build` fills in an inactive object that is named after the path's last step.
    void AddTemplate(std::string path, std::function<void(Object&)> build);
    /// The template, or none if the path is unknown.
    Ref<Object> Template(std::string_view path);

    /// Registers an asset; `make` returns a `T`, or a `shared_ptr` to one.
    template <class T, class Make>
    void Add(std::string path, Make make) {
        assets_[{typeid(T), std::move(path)}] = {[make] { return Shared<T>(make()); }};
    }
    /// The asset, or null if the path is unknown.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAsset(typeid(T), path));
    }
    /// The asset at `path`, which `make` makes if there is none yet.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(std::string_view path, Make make) {
        auto asset = Load<T>(path);
        if (!asset) assets_[{typeid(T), std::string(path)}].value = asset = Shared<T>(make());
        return asset;
    }

    /// The paths of all registered templates.
    std::vector<std::string> templatePaths() const;

    /// Says once, as a warning, that a file that ships with the game cannot be used, and keeps its path in `missing`.
    /// It is a fault of the content, which one test names for every scene, rather than of each game that goes on
    /// without it.
    void ReportMissing(std::string_view path, std::string_view reason);
    const std::vector<std::string>& missing() const { return missing_; }

private:
    struct Asset {
        std::function<std::shared_ptr<const void>()> make;
        std::shared_ptr<const void> value;
    };
    struct TemplateEntry {
        std::function<void(Object&)> build;
        Ref<Object> root;
    };

    template <class T>
    static std::shared_ptr<const T> Shared(T value) {
        return std::make_shared<const T>(std::move(value));
    }
    template <class T>
    static std::shared_ptr<const T> Shared(std::shared_ptr<const T> value) {
        return value;
    }
    std::shared_ptr<const void> LoadAsset(std::type_index type, std::string_view path);

    Game& game_;
    std::map<std::pair<std::type_index, std::string>, Asset> assets_;
    std::map<std::string, TemplateEntry, std::less<>> templates_;
    std::vector<std::string> missing_;
};

}  // namespace rubble

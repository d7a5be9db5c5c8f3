// What the main menu shows of a map: its card, its poster, and the scene behind it.
#pragma once

#include <functional>
#include <string>

#include "engine/render/photo.h"
#include "engine/scene/scenes.h"

namespace rubble::content {

/// A small set that is built only to be photographed, and where the camera stands.
struct Poster {
    std::function<void(Object&)> build;
    Vec3 from;
    Vec3 target;
    Sky sky;

    Sprite Photograph(Game& game, IVec2 size) const;
};

/// A card of the main menu and the scene behind it.
struct MapEntry {
    /// The name of both the card and the scene.
    std::string name;
    /// A sentence on what to do there.
    std::string blurb;
    Scenes::Builder build;
    Poster poster;
    bool isNew = false;
    bool rewarded = false;
    /// Whether its maps are kept in save slots.
    bool takesSaves = false;
};

}  // namespace rubble::content

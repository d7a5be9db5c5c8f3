#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/point_tree.h"
#include "engine/scene/object.h"

namespace rubble {

/// Where everybody stands in this frame, sorted by place, so that no creature has to look at every other. Each part of
/// it is taken when it is first asked for.
class Census {
public:
    /// What an object is to those who hunt: a bit for each marker that it carries.
    enum Prey : unsigned { kNextbot = 1, kEnemy = 2, kAlly = 4, kPlayer = 8, kAnybody = 15 };

    explicit Census(Game& game) : game_(game) {}
    /// The game's census of this frame.
    static Census& Of(Game& game);

    /// The entry of `list` that is nearest to `seeker`, and strictly nearer than `limit`; of equals, the first.
    Ref<Object> Nearest(const std::vector<Ref<Object>>& list, const Object& seeker, float limit);
    /// The objects of those kinds that have a collider in a ball, oldest first, but for the `known` ones.
    std::vector<Ref<Object>> Touching(Vec3 center, float radius, unsigned prey, const std::vector<Ref<Object>>& known);

private:
    struct ListedPlaces {
        const void* list;
        std::vector<Ref<Object>> objects;
        PointTree places;
    };
    struct Marked {
        Ref<Object> object;
        Bounds bounds;
    };
    /// Those who carry one marker, placed at the middles of their bounds.
    struct MarkedPlaces {
        Prey kind;
        std::vector<Marked> marked;
        PointTree places;
        /// How far the largest reaches from its middle.
        float reach = 0;
    };

    const ListedPlaces& PlacesOf(const std::vector<Ref<Object>>& list);
    template <class Marker>
    void CountMarked(Prey kind);

    Game& game_;
    std::uint64_t frame_ = 0;
    std::vector<ListedPlaces> lists_;
    std::vector<MarkedPlaces> markers_;
};

}  // namespace rubble

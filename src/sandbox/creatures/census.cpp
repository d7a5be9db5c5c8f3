/*
 * Finds the nearest object of a list and the marked objects that a sphere touches, without
 * measuring all of them for each question. Positions and collider bounds are gathered into point
 * trees when first needed in a frame and kept until Of notices another frame, so what moves in
 * between is still looked up at its old place. Objects destroyed since then are skipped by testing
 * their Ref. Callers should fetch the census through Of each time, as the old places are dropped
 * there.
 */
#include "sandbox/creatures/census.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/scene/container.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

Bounds BoundsOfColliders(const Object& object) {
    Bounds bounds;
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (collider->live()) bounds.Add(collider->bounds());
    }
    return bounds;
}

bool HasColliderWithin(const Object& object, Vec3 center, float radius) {
    return std::ranges::any_of(object.GetAll<Collider>(), [&](const Ref<Collider>& collider) {
        return collider->live() && Distance(collider->ClosestPoint(center), center) <= radius;
    });
}

}  // namespace

Census& Census::Of(Game& game) {
    Census& census = game.services().ResolveOrBind<Census>(game);
    if (std::exchange(census.frame_, game.clock().frame()) != game.clock().frame()) {
        census.lists_.clear();
        census.markers_.clear();
    }
    return census;
}

const Census::ListedPlaces& Census::PlacesOf(const std::vector<Ref<Object>>& list) {
    // A list is recognised by its address, so entries added to it later in the frame are not seen
    // until the next one.
    const auto known = std::ranges::find(lists_, &list, &ListedPlaces::list);
    if (known != lists_.end()) return *known;
    std::vector<Ref<Object>> objects = list;
    PruneDead(objects);
    std::vector<Vec3> positions;
    for (const Ref<Object>& object : objects) positions.push_back(object->position());
    return lists_.emplace_back(ListedPlaces{&list, std::move(objects), PointTree(positions)});
}

Ref<Object> Census::Nearest(const std::vector<Ref<Object>>& list, const Object& seeker, float limit) {
    const ListedPlaces& listed = PlacesOf(list);
    int nearest = -1;
    listed.places.Visit(seeker.position(), limit, [&](int index, float distance) {
        const Ref<Object>& entry = listed.objects[index];
        // Of equally distant entries the lower index wins, in whatever order the tree visits them:
        // between 5 and 2 it is 2. As nearest begins at -1, an entry at exactly the initial limit
        // is refused.
        if (!entry || entry == seeker || (distance == limit && index > nearest)) return;
        nearest = index;
        limit = distance;
    });
    return nearest < 0 ? nullptr : listed.objects[nearest];
}

template <class Marker>
void Census::CountMarked(Prey kind) {
    MarkedPlaces& group = markers_.emplace_back(MarkedPlaces{kind});
    std::vector<Vec3> middles;
    for (const Ref<Marker>& marker : game_.FindAll<Marker>()) {
        const Bounds bounds = BoundsOfColliders(marker->object());
        if (bounds.empty()) continue;
        group.marked.push_back({marker->object(), bounds});
        // Half the diagonal of the largest bounds, which none of the group exceeds from its
        // middle: a box of 2 by 4 by 4 has a diagonal of 6 and reaches 3.
        group.reach = std::max(group.reach, Length(bounds.size()) / 2);
        middles.push_back(bounds.center());
    }
    group.places = PointTree(middles);
}

std::vector<Ref<Object>> Census::Touching(Vec3 center, float radius, unsigned prey,
                                          const std::vector<Ref<Object>>& known) {
    // All four kinds are gathered whatever the prey, so that later questions in the frame can ask
    // for others. Kinds without objects still leave a group, so this runs once a frame.
    if (markers_.empty()) {
        CountMarked<NextbotScript>(kNextbot);
        CountMarked<EnemyScript>(kEnemy);
        CountMarked<AllyScript>(kAlly);
        CountMarked<PlayerManager>(kPlayer);
    }
    std::vector<Ref<Object>> found;
    for (const MarkedPlaces& group : markers_) {
        if (!(group.kind & prey)) continue;
        // The tree holds only middles, so the search is widened by the reach: radius 5 and reach 3
        // visit middles up to 8 away. The bounds and then the colliders decide.
        const float horizon = radius + group.reach;
        group.places.Visit(center, horizon, [&](int index, float) {
            const auto& [object, bounds] = group.marked[index];
            if (!object || Distance(bounds.ClosestPoint(center), center) > radius) return;
            if (MobsController::IsListed(known, *object) || !HasColliderWithin(*object, center, radius)) return;
            MobsController::Enlist(found, *object);
        });
    }
    // Sorting by id makes the result independent of the order in which the trees are visited.
    std::ranges::sort(found, {}, [](const Ref<Object>& object) { return object->id(); });
    return found;
}

}  // namespace rubble

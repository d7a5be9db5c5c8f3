/*
 * Runs the registry through one table that ties each list to the spawn kinds filed in it and marks
 * the creature lists. Registering, pruning, erasing and looking up creatures all walk that table,
 * so a list left out of it would be passed over by each. Erasing destroys the objects first and
 * drops their dead entries from the lists a second later.
 */
#include "sandbox/world/mobs_controller.h"

#include <algorithm>
#include <initializer_list>

#include "sandbox/world/markers.h"

namespace rubble {
namespace {

constexpr float kCleanUpDelay = 1;

/// Each list of the registry, with the kinds of template that are placed into it. The lists hold what is placed in the
/// map; the creature lists are those pruned every frame and counted as the map's creatures.
struct Listing {
    // A pointer to member, so that one constant table serves any registry through `this->*`.
    MobsController::List MobsController::*list;
    std::initializer_list<SpawnKind> kinds;
    bool creatures = false;
};

// A list without kinds is never chosen by `Register`; its entries have to be added by `Enlist` or
// directly.
const Listing kListings[] = {{&MobsController::nextbots, {SpawnKind::Nextbot}, true},
                             {&MobsController::enemies, {SpawnKind::Enemy}, true},
                             {&MobsController::allies, {SpawnKind::Ally}, true},
                             {&MobsController::vehicles, {SpawnKind::Vehicle}},
                             {&MobsController::evil_cars, {}},
                             {&MobsController::buildings, {SpawnKind::Building, SpawnKind::Prop}},
                             {&MobsController::blocks, {}},
                             {&MobsController::portals, {}}};

bool BelongsToMap(const Object& vehicle) {
    // A vehicle without the marker does not belong to the map and can be erased.
    const auto marker = vehicle.Get<IsThisCarDeletableScript>();
    return marker && marker->isThisConstantCar;
}

}  // namespace

bool MobsController::IsListed(const List& list, const Object& object) {
    return std::ranges::any_of(list, [&](const Ref<Object>& entry) { return entry == object; });
}

bool MobsController::ListsCreature(const Object& object) const {
    return std::ranges::any_of(
        kListings, [&](const Listing& listing) { return listing.creatures && IsListed(this->*listing.list, object); });
}

void MobsController::Enlist(List& list, Object& object) {
    if (!IsListed(list, object)) list.emplace_back(object);
}

void MobsController::Delist(List& list, const Object& object) {
    std::erase_if(list, [&](const Ref<Object>& entry) { return entry == object; });
}

void MobsController::Register(Object& object, SpawnKind kind) {
    // The first list that names the kind takes the object. `None` and `Deferred` appear in no row,
    // so such objects stay unlisted.
    for (const Listing& listing : kListings) {
        if (std::ranges::find(listing.kinds, kind) != listing.kinds.end()) return Enlist(this->*listing.list, object);
    }
}

void MobsController::OnFrame() {
    // Tested before the pruning below, so the switch goes off one frame after the last dead
    // creature has left its list.
    if (creatureCount() == 0 && evil_cars.empty()) isSmthActive = false;
    for (const Listing& listing : kListings) {
        if (listing.creatures) PruneDead(this->*listing.list);
    }
}

void MobsController::EraseAllObjects() {
    for (const Listing& listing : kListings) {
        for (const Ref<Object>& entry : this->*listing.list) {
            if (entry && !(listing.list == &MobsController::vehicles && BelongsToMap(*entry))) entry->Destroy();
        }
    }
    onEraseAllObjects.Raise();
    After(kCleanUpDelay, &MobsController::DeleteConts);
}

void MobsController::DeleteConts() {
    for (const Listing& listing : kListings) PruneDead(this->*listing.list);
}

void MobsController::StopAllMobs() {
    isSmthActive = false;
    onStopAllMobs.Raise();
}

}  // namespace rubble

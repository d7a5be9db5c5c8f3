#include "sandbox/world/mobs_controller.h"

#include <algorithm>

#include "sandbox/world/markers.h"

namespace rubble {
namespace {

constexpr float kCleanUpDelay = 1;

constexpr MobsController::List MobsController::*kCreatureLists[] = {&MobsController::nextbots, &MobsController::enemies,
                                                                    &MobsController::allies};
constexpr MobsController::List MobsController::*kAllLists[] = {
    &MobsController::nextbots,  &MobsController::enemies,   &MobsController::allies, &MobsController::vehicles,
    &MobsController::evil_cars, &MobsController::buildings, &MobsController::blocks, &MobsController::portals};

bool BelongsToMap(const Object& vehicle) {
    const auto marker = vehicle.Get<IsThisCarDeletableScript>();
    return marker && marker->isThisConstantCar;
}

}  // namespace

bool MobsController::IsListed(const List& list, const Object& object) {
    return std::ranges::any_of(list, [&](const Ref<Object>& entry) { return entry == object; });
}

bool MobsController::ListsCreature(const Object& object) const {
    return std::ranges::any_of(kCreatureLists, [&](const auto list) { return IsListed(this->*list, object); });
}

void MobsController::Enlist(List& list, Object& object) {
    if (!IsListed(list, object)) list.emplace_back(object);
}

void MobsController::Delist(List& list, const Object& object) {
    std::erase_if(list, [&](const Ref<Object>& entry) { return entry == object; });
}

void MobsController::Register(Object& object, SpawnKind kind) {
    switch (kind) {
        case SpawnKind::Nextbot: return Enlist(nextbots, object);
        case SpawnKind::Enemy: return Enlist(enemies, object);
        case SpawnKind::Ally: return Enlist(allies, object);
        case SpawnKind::Vehicle: return Enlist(vehicles, object);
        case SpawnKind::Building:
        case SpawnKind::Prop: return Enlist(buildings, object);
        case SpawnKind::None:
        case SpawnKind::Deferred: return;
    }
}

void MobsController::OnFrame() {
    if (creatureCount() == 0 && evil_cars.empty()) isSmthActive = false;
    for (const auto list : kCreatureLists) PruneDead(this->*list);
}

void MobsController::EraseAllObjects() {
    for (const auto list : kAllLists) {
        for (const Ref<Object>& entry : this->*list) {
            if (entry && !(list == &MobsController::vehicles && BelongsToMap(*entry))) entry->Destroy();
        }
    }
    onEraseAllObjects.Raise();
    After(kCleanUpDelay, &MobsController::DeleteConts);
}

void MobsController::DeleteConts() {
    for (const auto list : kAllLists) PruneDead(this->*list);
}

void MobsController::StopAllMobs() {
    isSmthActive = false;
    onStopAllMobs.Raise();
}

}  // namespace rubble

/*
 * Supplies the arena with cars and acts on those that reach certain places. Replacing a set
 * destroys the old one, copies the first template, moves the player's car across if it is to be
 * kept, and gives the registry the result. The checker and the booster search a box every frame,
 * while the floor hurts what its trigger reports.
 */
#include "modes/big_mob/cars.h"

#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/combat/damage.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::big_mob {

void SpawnedCarsManager::SpawnNewSetOfCars() {
    const Ref<Object> car = _vehicle_drive->vehicle;
    // Taken out of the old set first, or it would be destroyed along with it.
    if (CurSetOfCars && car && car->parent() == CurSetOfCars) carWithPlayer = car->SetParent(nullptr);
    index_of_cur_carsSet = std::min(index_of_cur_carsSet + 1, static_cast<int>(cars_sets.size()) - 1);
    ReplaceSet();
}

void SpawnedCarsManager::ReSpawnSetOfCars() {
    _vehicle_drive->GetOutCar();
    ReplaceSet();
}

void SpawnedCarsManager::ReplaceSet() {
    if (CurSetOfCars) CurSetOfCars->Destroy();
    // The copy is inactive like its template, which leaves time to remove the double of a kept car
    // before any of the set wakes.
    CurSetOfCars = cars_sets.front()->Copy(object().position(), Euler(0, 180, 0));
    // Cleared as it is read, so that a later ReSpawnSetOfCars does not keep this car.
    const Ref<Object> kept = std::exchange(carWithPlayer, nullptr);
    // At once, or the registry would list it.
    if (const Ref<Object> twin = kept ? CurSetOfCars->Find(kept->name()) : nullptr) twin->DestroyNow();
    CurSetOfCars->SetActive(true);
    // Back under the set, so that the list below includes it and the next SpawnNewSetOfCars finds
    // it there.
    if (kept) kept->SetParent(CurSetOfCars);
    game().Find<MobsController>()->vehicles = CurSetOfCars->children();
}

void CarsOnThePlaneChecker::OnFrame() {
    const auto isCar = [](const Ref<Collider>& collider) { return collider->object().Has<VehicleHealthManager>(); };
    // The box is given by half its sides: a scale of 4 reaches 2 each way from the centre.
    const auto inside = game().physics().OverlapBox(object().position(), object().localScale() / 2.0f);
    numOfCars = static_cast<int>(std::ranges::count_if(inside, isCar));
    const bool occupied = numOfCars > 0;
    // The button is touched only when the answer changes. The flag starts as true, so the first
    // frame with an empty box shows it.
    if (std::exchange(isThereCarsOnThePlane, occupied) != occupied) {
        spawn_cars_manager->ShowHideSpawnSetOfCarsButton(!occupied);
    }
}

void FloorKillerBigMobSceneScript::OnTriggerStay(Collider& other) {
    Hurt(other.object(), object(), {.player = damage_from_blade, .vehicle = damage_from_blade});
}

void RoadBoosterScript::OnFrame() {
    // Pushes add up until the next step, so those of a stopped clock would all come at once.
    if (game().deltaTime() == 0) return;
    for (const Ref<Collider>& found : game().physics().OverlapBox(object().position(), Vec3(side_size_of_block / 2))) {
        if (!found->object().Has<CarController>()) continue;
        // As an acceleration it leaves mass out, so heavy and light cars gain speed alike.
        found->Get<Body>()->AddForce(object().forward() * speed, ForceMode::Acceleration);
    }
}

}  // namespace rubble::big_mob

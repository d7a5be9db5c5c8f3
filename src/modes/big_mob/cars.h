// The arena's cars: the sets that they come in, the plane that they wait on, and what they drive over.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class VehicleDriving;
}

namespace rubble::big_mob {

/// Keeps one set of cars in the arena, turned half round. They are all the vehicles that the registry lists.
class SpawnedCarsManager : public Component {
public:
    Ref<Object> CurSetOfCars;
    /// Inactive templates whose children are cars, each with a name of its own. Only the first is ever placed.
    std::vector<Ref<Object>> cars_sets;
    int index_of_cur_carsSet = -1;
    Ref<Object> spawnCarSetButton;
    Ref<VehicleDriving> _vehicle_drive;
    Ref<Object> carWithPlayer;

    /// Replaces the set, but for the car that the player drives or stands nearest to.
    void SpawnNewSetOfCars();
    /// Replaces the whole set, and puts the player out first.
    void ReSpawnSetOfCars();
    void ShowHideSpawnSetOfCarsButton(bool shown) { spawnCarSetButton->SetActive(shown); }

private:
    void OnStart() override { SpawnNewSetOfCars(); }
    void ReplaceSet();
};

/// Shows the button for fresh cars while no vehicle is in a box of its object's scale.
class CarsOnThePlaneChecker : public Component {
public:
    /// It counts colliders.
    int numOfCars = 0;
    Ref<SpawnedCarsManager> spawn_cars_manager;

private:
    void OnFrame() override;

    bool isThereCarsOnThePlane = true;
};

/// Hurts the player and the vehicles in its trigger, every physics step.
class FloorKillerBigMobSceneScript : public Component {
public:
    float damage_from_blade = 1;

private:
    void OnTriggerStay(Collider& other) override;
};

/// Pushes the cars in a cube along its z axis, every frame. The cube is as wide as its object's scale along x.
class RoadBoosterScript : public Component {
public:
    /// An acceleration.
    float speed = 0;

private:
    void OnStart() override { side_size_of_block = object().localScale().x; }
    void OnFrame() override;

    float side_size_of_block = 0;
};

}  // namespace rubble::big_mob

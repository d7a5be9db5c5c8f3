// The brain of a bot that passes for another player of the sandbox.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/tags.h"

namespace rubble {
class Animator;
class AudioSource;
class NavAgent;
class Random;
class VehicleDriving;
}  // namespace rubble

namespace rubble::simulated_multiplayer {

class SteveBotHouseBuildingScript;
class SteveBotVehicleDrivingScript;
class SteveBotWeaponController;
class SteveCarBuildScript;

enum class Activity { Walk, Spawn, Shoot, Stay, Drive, BuildHouse, BuildVehicle };

/// Four draws in nine are a walk. The two kinds of building share a ninth, and each of the others has one.
Activity DrawActivity(Random& random);

/// Draws an activity whenever the bot is free. Each one asks for the next as it ends, and a walk as it arrives.
class SteveBotController : public Component {
public:
    Ref<NavAgent> _agent;
    float agent_run_speed = 30;
    /// It has the bools "run", "shooting" and "dead" and the trigger "death".
    Ref<Animator> anim;
    Vec3 point_to_reach;
    /// Zero while it has nothing to look at.
    Vec3 point_look_at;
    /// All that is seen of it, which turns about the vertical to that point, and its eyes, which turn right at it.
    Ref<Object> steve_rig_body;
    Ref<Object> steve_bot_cam;
    Ref<MobsController> _mobs_controller;
    Ref<AudioSource> death_sound;
    Ref<AudioSource> run_sound;

    /// It is on its way to `point_to_reach`, which does not keep it from shooting.
    bool isRunning = false;
    // At most one of these is set.
    bool isStaying = false;
    bool isSpawning = false;
    bool isShooting = false;
    bool isDriving = false;
    bool isBuilding = false;
    bool isVehBuilding = false;

    /// Where its walks end.
    float Xmin = 0, Xmax = 0, Zmin = 0, Zmax = 0;

    Ref<Object> gravity_gun_obj;
    /// How far aside it places things, on x and on z.
    float xStartPoint = 0, xEndPoint = 0;
    std::string ground_tag{tags::kGround};
    /// The templates that it places. The last of a list is drawn only if it is alone.
    std::vector<Ref<Object>> mobs;
    std::vector<Ref<Object>> cars;
    /// Where each placement went, for its effects.
    Event<Vec3> onPlaced;

    Ref<SteveBotWeaponController> steve_bot_weap_contr;
    float checking_attack_aims_radius = 50;
    /// What it found as it began to shoot, which may be itself, and those of them that it goes after.
    std::vector<Ref<Object>> attack_aims;
    std::vector<Ref<Object>> follow_aims;

    /// It never takes the vehicle that is nearest to the player.
    Ref<VehicleDriving> _player_veh_driving;
    Ref<SteveBotVehicleDrivingScript> steve_bot_veh_controller;

    // The builders, and the tools that it holds meanwhile.
    Ref<SteveBotHouseBuildingScript> steve_bot_building_manager;
    Ref<Object> building_weapon;
    Ref<SteveCarBuildScript> steve_car_build;
    Ref<Object> veh_building_weapon;

    /// For a bot that is free.
    void Begin(Activity activity);
    /// Gives up a vehicle that is half built.
    void FinishVehBuilding();
    /// It disables the brain, and ends with the bot's removal.
    Routine SteveKilled();

    bool CheckIsSteveReadyDoSmth() const;
    bool hasLookPoint() const;
    static SpawnKind SetNewObjForSpawn(Ref<Object> original);

private:
    void Needs(References& needs) const override {
        needs("_agent", _agent)("anim", anim)("steve_rig_body", steve_rig_body)("steve_bot_cam", steve_bot_cam)(
            "_mobs_controller", _mobs_controller)("death_sound", death_sound)("run_sound", run_sound)(
            "gravity_gun_obj", gravity_gun_obj)("steve_bot_weap_contr", steve_bot_weap_contr)(
            "_player_veh_driving", _player_veh_driving)("steve_bot_veh_controller", steve_bot_veh_controller)(
            "steve_bot_building_manager", steve_bot_building_manager)("building_weapon", building_weapon)(
            "steve_car_build", steve_car_build)("veh_building_weapon", veh_building_weapon);
    }
    void OnStart() override;
    void OnFrame() override;
    void ChooseWhatToDo();

    void SetUpWalking();
    Vec3 ChooseRandompoint() const;
    void RunTo(Vec3 point);
    void Walk();
    /// Whether it has come nearer of late. A parked vehicle on its target, or across its way, can hold it up for good.
    bool MakesHeadway();
    void Pursue();
    void WatchNewBlock();

    Routine ConfigureStaying();
    Routine ManageShooting();
    void CheckAttackAims();
    Routine SpawnObj();
    Routine SpawnCopies(Ref<Object> original, int count);
    Routine ConfigureDriving();
    Ref<Object> FindVehicle() const;
    void GetInOutCar(bool turn, const Object& vehicle);
    Routine ConfigureHouseBuilding();
    Routine ConfigureVehicleBuilding();

    /// Shows one of the gravity gun and the builders, and nothing else.
    void TakeOut(Object& tool);
    void TurnWeaponsOutTheList(bool turn);

    /// The least way that this walk has had left, and when that was.
    float leastWayLeft_ = 0;
    float headwayTime_ = 0;
    /// Where it stood, as seen from the seat.
    Vec3 get_in_init_pos;
    Ref<Object> car_to_drive;
    RoutineHandle vehicleBuilding_;
};

/// Keeps a figure turned to an object, for trying out a rig. No map uses it.
class RotLookAtTest : public Component {
public:
    Ref<Object> steve_rig_body;
    Ref<Object> aim;
    Vec3 point_look_at;

private:
    void OnFrame() override;
};

}  // namespace rubble::simulated_multiplayer

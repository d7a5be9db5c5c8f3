// The player's side of driving: getting in and out, the seat, and the lock on a reward vehicle.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace rubble {

class airbaloonflightscript;
class CarController;
class HelicopterController;
class MobsController;
class PlayerVehicleControllerPanelManagerScript;

/// The HUD's button that makes the gravity gun take what is aimed at. Getting in puts it down.
class GravityTakeButton {
public:
    virtual void TakeMode(bool turn) = 0;

protected:
    ~GravityTakeButton() = default;
};

/// Offers the nearest vehicle to the player, on whose object it sits, and passes the panel's commands to it. For the
/// whole ride that object is inactive below the vehicle's seat.
class VehicleDriving : public Component {
public:
    Ref<MobsController> _mobs_controller;
    /// The nearest vehicle, which during a ride is the one that is driven.
    Ref<Object> vehicle;
    Ref<CarController> _car_controller;
    Ref<HelicopterController> _helic_controller;
    Ref<airbaloonflightscript> _airbaloon_controller;
    /// Measured to the vehicle's origin.
    float getin_min_dist = 5;
    Ref<Object> getInButton;
    Ref<Object> airbaloons_buttons;
    /// Shown beside a locked vehicle that the player has tried.
    Ref<Object> rewardButton;
    /// The panel for walking.
    Ref<Object> playerControllerPanel;
    /// Where the player stood, as seen from the seat.
    Vec3 get_in_position_saved;
    bool isInCar = false;
    Ref<GravityTakeButton> gravity_move_but_script;
    Ref<PlayerVehicleControllerPanelManagerScript> veh_panel_contr;

    /// Does nothing unless `vehicle` is a car or an aircraft.
    void GetInCar();
    /// Does nothing on foot.
    void GetOutCar();
    /// Unlocks `vehicle`.
    void ClaimReward();

    // The panel's commands. Each does nothing to a vehicle of the wrong kind.

    void Go(std::string_view direction);
    void ForceToZero(std::string_view direction);
    void SteeringWheelTurn(float value);
    void HandBrake(bool turn);
    /// Letting go of a car's nitro also lets go of its throttle.
    void NitroBoost(bool turn);
    void StartVehicleShooting() { TurnGun(true); }
    void StopVehicleShooting() { TurnGun(false); }
    void AirbaloonGoUp(int direction);

private:
    void OnFrame() override;
    /// Returns its distance.
    float FindNearestVehicle();
    void FreeHands();
    void SitDown(Object& seat);
    void StandUp();
    void TurnControls(bool turn);
    void TurnGun(bool turn);
};

/// Holds the seat of a drivable vehicle still in the world, however the vehicle turns.
class SaveRotationForCam : public Component {
public:
    /// What the seat is turned like.
    Ref<Object> ground;
    /// The seat.
    Ref<Object> ob_for_spin;

private:
    void OnStart() override;
    void OnFrame() override { ob_for_spin->SetRotation(ground->rotation()); }
};

/// Sits on every drivable vehicle, and keeps the player out of one that is a reward until it is claimed.
class VehicleRewardManager : public Component {
public:
    bool isVehicleForReward = false;
    /// The marker over a locked vehicle; none on any other.
    Ref<Object> reward_video_cam;
    /// Who has tried to get in.
    Ref<Object> player;

    void AskForRewardedAD(Object& asker) { player = asker; }
    /// Unlocks it, and seats whoever has tried it.
    void GetInThisCar();
    bool ReturnCurRewardStatus() const { return isVehicleForReward; }

private:
    void OnStart() override { ShowMarker(); }
    void ShowMarker() const;
};

}  // namespace rubble

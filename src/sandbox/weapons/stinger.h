// The launcher of steerable rockets. While one flies, the player is switched off and a panel of its own steers it.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Body;
class Camera;
class LookAroundScript;
class Text;

/// Each press sends off a rocket; the last one asks for another weapon.
class StingerWeaponScript : public Component, public Weapon {
public:
    static constexpr int kRocketsPerSelection = 5;

    /// An inactive object of the scene, because it refers to the panels and the player. A bot's flies unsteered.
    Ref<Object> rocket;
    Ref<Object> shoot_point;
    int cur_numOfBullets = kRocketsPerSelection;
    int magazine_size = kRocketsPerSelection;
    /// May be none.
    Ref<Text> bullet_counter_text;
    Ref<Camera> player_cam;

    /// Refills it.
    void TurnOnWeapon() { SetCount(kRocketsPerSelection); }
    void Shoot();
    int ReturnCurNumberOfBullets() const { return cur_numOfBullets; }

    TriggerOutcome PullTrigger() override;
    TriggerOutcome ReleaseTrigger() override;
    void TakeOut() override { TurnOnWeapon(); }
    WeaponCounters Counters() const override { return WeaponCounters::Rockets; }

private:
    void SetCount(int rockets);
};

/// Sits on the panel that steers a rocket and bursts it.
class StingerPanelScript : public Component {
public:
    Ref<Object> StingerRocket;
    Ref<LookAroundScript> look_around;

    void SetNewRocket(Ref<Object> turned, Ref<Object> rocket);
    void BurstStigerRocket();
};

/// The root of a rocket. It outlasts the body that flies, and then gives the player back the controls.
class StingerRocketParentScript : public Component {
public:
    Ref<Object> stinger_rocket;
    Ref<StingerPanelScript> stinger_panel_script;
    Ref<Object> player_panel;
    Ref<Object> stinger_panel;
    Ref<Object> _player;
    /// Where the body was last seen.
    Vec3 rocket_position;

    /// Begins or ends the flight. One that ends too near kills the player.
    void RocketActive(bool turn);
    /// Ends the flight with no blast and no harm.
    void CallOff();

private:
    void HandOverControls(bool toRocket);
    void OnStart() override { stinger_panel_script->SetNewRocket(stinger_rocket, stinger_rocket); }
    void OnFrame() override;
};

/// Flies the body of a rocket the way it points.
class StingerRocketScript : public Component {
public:
    Ref<Body> rb;
    /// The velocity is this times the length of a frame.
    float speed = 10;

private:
    void OnFrame() override;
};

}  // namespace rubble

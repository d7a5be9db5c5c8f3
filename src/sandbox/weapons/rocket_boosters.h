// Rocket boosters, the gun that sticks them onto things, and the button that starts them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/weapons/attachment.h"

namespace rubble {

class AudioSource;
class Body;
class ParticleSystem;

/// While fire is held, sticks a booster a second onto what is aimed at, pointing along the view.
class RocketBoosterSpawner : public AttachingGun {
public:
    float rocket_booster_shootCycle = 1;
    float radiusOfActivatingRockets = 31;
    Ref<Object> rocket_booster;
    /// With this many there is still room for one more.
    int max_number_of_rocketBoosters = 8;
    /// A bot has none.
    Ref<Object> _startRocketBoostersButton;
    /// The boosters that the button would start.
    std::vector<Ref<Object>> rocket_boosters;
    std::vector<Ref<Object>> existed_rocket_boosters;
    /// A booster has been placed.
    Event<> onShot;

    void StartRocketBoosters();
    /// Lists the fresh boosters nearby, and shows the button if there are any.
    void CheckRocketBoostersNear();

protected:
    float shootCycle() const override { return rocket_booster_shootCycle; }
    bool HasRoom() override;
    void Attach(const AttachmentSpot& spot) override;

private:
    void OnFixedStep() override { CheckRocketBoostersNear(); }
};

/// A booster. Once started, it pushes along its z axis until it is spent, and then drops off.
class RocketEngineScript : public Component {
public:
    Ref<Body> _mainObjRigidbody;
    /// An acceleration, whatever the mass.
    float speed = 5;
    Ref<ParticleSystem> _smoke;
    bool isRocketBoostActivated = false;
    bool isRocketAlreadyUsed = false;
    float timeOfWork = 5;
    Ref<AudioSource> rocket_sound;

    bool fresh() const { return !isRocketBoostActivated && !isRocketAlreadyUsed; }
    /// False undoes what true does to the body.
    void ActivateRocket(bool turn);

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void FreeRider(bool free);
    void TurnWheelsBack();
    void DropOff();
};

/// Keeps the start button up to date while the gun is put away.
class RocketBoostersChecker : public Component {
public:
    Ref<RocketBoosterSpawner> rocket_booster_spawner;

private:
    void OnFixedStep() override;
};

}  // namespace rubble

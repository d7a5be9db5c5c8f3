// The nitro of cars, which pushes once, and of jets, which refills.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class AudioSource;
class ParticleSystem;
class Picture;

/// A tank that drains in real seconds while it is on, with its gauge, flames and sound.
class Nitro : public Component {
public:
    bool isNitroOn = false;
    /// The capacity, and what is left of it.
    float nitro_fillAmount = 2;
    float cur_nitro_fillAmount = 0;
    Ref<Picture> NitroCircleBar;
    Ref<ParticleSystem> speed_wind;
    Ref<ParticleSystem> nitro_boost_effect;
    Ref<AudioSource> nitro_sound;

    virtual void TurnNitroBoost(bool turn);
    /// Shows the fill on the gauge.
    void SetCurFillness() const;
    /// The capacity.
    float ReturnCurNitroFillness() const { return nitro_fillAmount; }

protected:
    void OnStart() override { cur_nitro_fillAmount = nitro_fillAmount; }
    /// Burns one fixed step's worth if it is on, and returns whether it did. An empty tank switches itself off.
    bool Burn();
};

class NitroBoostScript : public Nitro {
public:
    /// An acceleration: it is the same for any mass.
    float force = 100;

private:
    void OnFixedStep() override;
};

class JetNitroBoostScript : public Nitro {
public:
    /// Values for the aircraft's `realSpeed`.
    float init_jet_speed = 2800;
    float jet_speed_with_nitro = 4000;
    Ref<Object> _nitroBoost_but;

    void TurnNitroBoost(bool turn) override;
    void TurnNitroBoostBut(bool turn);

private:
    void OnFixedStep() override;
};

}  // namespace rubble

// The syringe gun, whose doses resize creatures, turn them and vehicles, and eat bodies away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Animator;
class AudioSource;
class Camera;
struct RayHit;

namespace doses {
inline constexpr std::string_view kGrow = "max_scale";
inline constexpr std::string_view kShrink = "min_scale";
inline constexpr std::string_view kVirus = "virus";
inline constexpr std::string_view kEvil = "evil_car";
inline constexpr std::string_view kAcid = "acid";
}  // namespace doses

/// While fire is held, gives what is aimed at one dose a cycle.
class syringer_script : public Component, public Weapon {
public:
    /// The material slots of `matrix` and `trigger` that show the dose.
    static constexpr int kMatrixSlot = 3;
    static constexpr int kTriggerSlot = 1;

    LayerMask layer_mask;
    bool syringer_shoot = false;
    float nextTimeToShoot = 0;
    float syringer_shootCycle = 0.3f;
    float maxEffectDistance = 0;
    Ref<Animator> anim;
    Ref<Animator> syringeTrigger_anim;
    Ref<AudioSource> syringer_sound;
    Ref<Camera> player_cam;
    Ref<Object> matrix;
    Ref<Object> trigger;
    Material acid_mat;
    Ref<Object> acid_part_syst;
    /// One of `doses`; any other shoots blanks.
    std::string cur_syringer{doses::kGrow};
    /// Where each dose lands, for its effects.
    Event<Vec3> onHit;

    void Change_Syringer_Name(std::string_view name) { cur_syringer = name; }
    void Change_Syringer_Icon(const Material& mat);
    void SetShootingStatus(bool turn) { syringer_shoot = turn; }
    void Shoot_Syringer();
    /// Infects a creature without a shot, as when a saved map is rebuilt.
    void SetVirusToMob(Object& creature);
    /// Turns the vehicle that is aimed at evil.
    void MadeEvilCar();

    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }

protected:
    /// A dose is no attack.
    TriggerOutcome HoldTrigger(bool held) override {
        SetShootingStatus(held);
        return {};
    }

private:
    void Needs(References& needs) const override {
        needs("anim", anim)("syringeTrigger_anim", syringeTrigger_anim)("syringer_sound", syringer_sound)(
            "player_cam", player_cam)("matrix", matrix)("trigger", trigger)("acid_part_syst", acid_part_syst);
    }
    void OnFrame() override;
    std::optional<RayHit> Aim() const;
    void Inject(Object& target) const;
};

/// The effects that mark an infected creature.
class syringeVirusScript : public Component {
public:
    Ref<Object> blue_particles;
    Ref<Object> red_particles;

    void AddNeededParticleToMob(const Object& creature, const Object& particle) { particle.Copy(creature.position()); }
};

}  // namespace rubble

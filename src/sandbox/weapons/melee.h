// Weapons for close range: the hammer, the boxing gloves and the drill.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Animator;
class AudioSource;
class Camera;

/// The hammer. Each hit is a shot of the `HammerController` beside it. It can also be thrown, and grows back.
class Demo_Weapon : public Component, public Weapon {
public:
    /// It is thrown the way this looks.
    Ref<Camera> mainCamera;
    bool isHitable = false;
    /// The seconds between hits, and how long it is gone after a throw.
    float fireCycle = 0;
    bool isThrowable = false;
    Ref<Object> throwingPrefab;
    float throwingForce = 0;
    float throwingTorque = 0;
    /// Its object's own, if there is one. It has the trigger "Hit".
    Ref<Animator> ani;
    float nextTimeToFire = 0;
    float nextTimeToThrow = 0;
    bool isHitting = false;

    void StartHitting() { isHitting = true; }
    void StopHitting() { isHitting = false; }
    void Throw_Weapon();
    /// Shows it again after a throw.
    void Activate() { Show(true, Search::Everything); }

    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }
    void Throw() override { Throw_Weapon(); }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        held ? StartHitting() : StopHitting();
        return {.wakesWorld = held};
    }

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(bool shown, Search among) const;
};

/// A glove, which hurts what stays in its trigger during a punch.
class BoxingGloveDamageScript : public Component {
public:
    /// Its strength, and its reach into classic models in voxels.
    float force = 2;
    float overrideMax = 2;
    bool isPunching = false;

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    /// Putting the gloves away ends the routine that would have ended the punch.
    void OnDisable() override { isPunching = false; }
};

/// Punches with the left and the right glove in turn.
class BoxingGlovesScript : public Component, public Weapon {
public:
    bool isPunching = false;
    bool isLeftGlovePunch = true;
    float nextTimeToPunch = 0;
    float punch_cycle = 0.2f;
    /// Each has a `BoxingGloveDamageScript` and an animator with the trigger "punch".
    Ref<Object> left_glove;
    Ref<Object> right_glove;
    Vec3 left_glove_init_position;
    Vec3 right_glove_init_position;
    Vec3 left_glove_init_localScale{1};
    Vec3 right_glove_init_localScale{1};
    Ref<AudioSource> left_glove_punch_sound;
    Ref<AudioSource> right_glove_punch_sound;

    void StartPunching() { SetPunching(true); }
    void EndPunching() { SetPunching(false); }

protected:
    /// Letting go ends a punch, and that too is an attack.
    TriggerOutcome HoldTrigger(bool held) override {
        held ? StartPunching() : EndPunching();
        return {.wakesWorld = true};
    }

private:
    /// The rest pose is taken this early because a bot punches in the frame in which it takes the gloves out.
    void OnCreate() override;
    void OnFixedStep() override;
    void SetPunching(bool punching);
    void Punch();
    Routine StopGloveDamage(Ref<BoxingGloveDamageScript> glove) const;
};

/// The tip of the drill. It also cuts models that nothing else destroys, and in silence.
class DrillBitScript : public Component {
public:
    float force = 2;
    float overrideMax = 2;
    bool isDrilling = false;

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
};

class DrillScript : public Component, public Weapon {
public:
    Ref<DrillBitScript> _drill_bit;
    /// It has the bool "drill".
    Ref<Animator> anim;
    Ref<AudioSource> drillSound;

    void StartDrilling() { SetDrilling(true); }
    void StopDrilling() { SetDrilling(false); }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        held ? StartDrilling() : StopDrilling();
        return {.wakesWorld = held};
    }

private:
    void SetDrilling(bool drilling);
};

}  // namespace rubble

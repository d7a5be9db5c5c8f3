#pragma once

#include "engine/scene/component.h"

namespace rubble {

class AudioSource;

/// Marks an object that a flying mine does not stick to, as it does not stick to the player: one that carries the
/// player's weapons about.
class MineProof : public Component {};

/// A mine that sticks to what it hits, beeps, and bursts when its fuse runs out. Its `Demo_Bomb` gives the fuse.
///
/// The one that flies leaves a stuck copy of `mine`, with a fresh fuse.
class MineScript : public Component {
public:
    /// The gun that fired it, which it faces in flight.
    Ref<Object> obj_to_look_at;
    /// It is stuck.
    bool isItActivated = false;
    /// Its light, which every beep switches.
    Ref<Object> timer;
    float TimeToBurst = 0;
    Ref<AudioSource> beep;
    /// On an object of its own, which outlasts the mine.
    Ref<AudioSource> burst;
    float time_between_beeps = 0.8f;
    /// Where it is held on what it sticks to.
    Vec3 holdedPosition;
    Ref<Object> mine;
    bool isBursted = false;

    void ActivateMine();
    /// Beeps, and goes on beeping.
    void BeepSound();
    /// Bursts without its sound.
    void ExplodeRightNow();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnContactEnter(const Contact& contact) override;
    void FaceGun() const;
    void LeaveCopyOn(Object& surface) const;
};

}  // namespace rubble

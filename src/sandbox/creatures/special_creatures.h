// The creatures that do not simply fight for a side.
#pragma once

#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {

/// Hunts everybody. It lists itself as an enemy and as an ally, so that everybody hunts it too.
class BlackAndroidControllerScript : public MobBasicBehavior {
private:
    void OnCreate() override;
    bool IsIdle() const override { return !_isActive; }
    bool Spares(const Object&) const override { return false; }
    void SearchRegistry() override;
    std::optional<bool> RunsInChase(bool) const override { return true; }
};

/// Walks from one random point to the next, and runs for a while when it is woken.
class RoamingCreature : public MobBasicBehavior {
public:
    bool isWalking = false;
    // Where it picks its points.
    float Xmax = 0;
    float Xmin = 0;
    float Zmax = 0;
    float Zmin = 0;
    Vec3 walk_point;
    float time_until_calm_down = 0;
    /// Whether it is in a panic.
    bool isAdrenalineMode = false;

protected:
    /// One frame's walking, in the area about `origin`.
    void Roam(Vec3 origin);
    void Panic();
    /// One fixed step towards calming down.
    void Recover(bool mayCalmDown);

private:
    void ShowGait(bool moving);
};

/// Stands while the world is idle, and otherwise flees about the place where it is.
class NeutralCreature : public RoamingCreature {
public:
    /// The longest that it keeps heading for one point.
    float switchPathCooldown = 10;
    float switchPath = 10;

    void Hitted() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override { Recover(!_isStop); }
};

/// Strolls about an area of the map, whatever the world does.
class PumpkinCitizenManagerScript : public RoamingCreature {
public:
    void Hitted() override { Panic(); }

private:
    void OnCreate() override {}
    void OnFrame() override;
    void OnFixedStep() override { Recover(true); }
};

/// Keeps near the player, whatever the world does.
class GorsePetScript : public MobBasicBehavior {
public:
    float Xspread = 15;
    float Zspread = 15;
    Vec3 walk_point;

private:
    void OnCreate() override {}
    void OnFrame() override;
    void OnFixedStep() override {}
};

}  // namespace rubble

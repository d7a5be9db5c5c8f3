// Components that only say what their object is.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class NextbotScript : public Component {};

class EnemyScript : public Component {
public:
    /// Shown when the virus makes this creature an ally.
    Ref<Object> virus_particle;
};

class AllyScript : public Component {
public:
    /// Shown when the virus makes this creature an enemy.
    Ref<Object> viruse_particle;

    void TurnViruseParticle(bool turn) {
        if (viruse_particle) viruse_particle->SetActive(turn);
    }
};

class BuildingScript : public Component {};

/// Marks what the bots of a map have put there, which is none of the player's work to keep.
class BotsOwnWork : public Component {};

/// Remembers the size that a creature was made in, by which the syringe grows and shrinks it.
class MobInitialSizeScript : public Component {
public:
    Vec3 initial_scale{1};

private:
    void OnCreate() override { initial_scale = object().localScale(); }
};

/// Tells a vehicle that belongs to the map from one that clearing the map erases.
class IsThisCarDeletableScript : public Component {
public:
    bool isThisConstantCar = true;
};

}  // namespace rubble

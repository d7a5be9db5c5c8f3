// The battle, which runs by itself.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble::merge_fight {

class NewSingleCharacter;

/// Tells the summed health of each side: when the fight starts, and after every hit.
class IFightController {
public:
    Event<float> OnAllyHealthInit, OnAllyHealthUpdate;
    Event<float> OnEnemyHealthInit, OnEnemyHealthUpdate;

protected:
    ~IFightController() = default;
};

/// Drives both sides, hands out their targets and decides who has won.
class NewFightController : public Component, public IFightController {
public:
    using Side = std::vector<Ref<NewSingleCharacter>>;

    bool fighting() const { return fighting_; }

    void StartFighting();
    void UpdateTargetFor(NewSingleCharacter& fighter) const;
    void DamageTaken(const NewSingleCharacter& fighter) const;
    void CharacterDied(const NewSingleCharacter& fighter);

private:
    void OnFixedStep() override;
    template <class Action>
    void ForEachFighter(Action action) const;
    Ref<NewSingleCharacter> GetClosestTargetFor(const NewSingleCharacter& fighter) const;
    void EndFight(bool won);

    Side allies_, enemies_;
    bool fighting_ = false;
    bool decided_ = false;
};

}  // namespace rubble::merge_fight

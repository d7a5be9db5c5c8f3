/*
 * Runs a battle from start to result. Starting it gathers both sides by tag and gives the fighters
 * their targets; while the fight lasts, every fixed step moves them all and then lets them attack.
 * Fighters report back when they are hit or die, which updates the summed health and checks
 * whether a side is wiped out. The two lists keep their dead until the next start, so code that
 * reads them has to test who still lives.
 */
#include "modes/merge_fight/fight.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/platform/input.h"
#include "modes/merge_fight/fighter.h"
#include "modes/merge_fight/game_flow.h"
#include "modes/merge_fight/tags.h"
#include "modes/merge_fight/tutorial.h"

namespace rubble::merge_fight {
namespace {

using Side = NewFightController::Side;

bool Lives(const Ref<NewSingleCharacter>& fighter) { return fighter && !fighter->IsDead(); }

Side Gather(Game& game, TagType tag) {
    Side side;
    for (const Ref<Object>& object : game.FindAllWithTag(TagManager::GetTag(tag))) {
        side.push_back(object->Get<NewSingleCharacter>());
    }
    return side;
}

float HealthOf(const Side& side) {
    float sum = 0;
    // A fighter who withdraws is dead with health left, so the dead have to count as 0 here
    // whatever their Health says.
    for (const auto& fighter : side) sum += Lives(fighter) ? fighter->Health : 0;
    return sum;
}

}  // namespace

template <class Action>
void NewFightController::ForEachFighter(Action action) const {
    for (const Side* side : {&allies_, &enemies_}) {
        for (const auto& fighter : *side) {
            if (fighter) std::invoke(action, *fighter);
        }
    }
}

void NewFightController::StartFighting() {
    Get<TutorialController>()->StartFight();
    allies_ = Gather(game(), TagType::Character);
    enemies_ = Gather(game(), TagType::EnemyCharacter);
    // Both lists must be filled before this, because each fighter looks for its target in the
    // other side's list.
    ForEachFighter([this](NewSingleCharacter& fighter) {
        fighter.PrepareForFight();
        UpdateTargetFor(fighter);
    });
    fighting_ = true;
    OnAllyHealthInit.Raise(HealthOf(allies_));
    OnEnemyHealthInit.Raise(HealthOf(enemies_));
}

void NewFightController::OnFixedStep() {
    if (fighting_) {
        ForEachFighter(&NewSingleCharacter::Move);
        ForEachFighter(&NewSingleCharacter::Attack);
    }
    if (game().input().IsHeld(Key::F)) StartFighting();
}

void NewFightController::UpdateTargetFor(NewSingleCharacter& fighter) const {
    fighter.SetAttackTarget(GetClosestTargetFor(fighter));
}

// With distances 3, 2 and 2 the first fighter at 2 is kept, since an equal distance does not
// replace it. The result is null when nobody on the other side lives.
Ref<NewSingleCharacter> NewFightController::GetClosestTargetFor(const NewSingleCharacter& fighter) const {
    Ref<NewSingleCharacter> closest;
    float shortest = kInfinity;
    for (const auto& other : fighter.IsEnemy ? allies_ : enemies_) {
        if (!Lives(other)) continue;
        const float distance = Distance(fighter.object().position(), other->object().position());
        if (distance >= shortest) continue;
        shortest = distance;
        closest = other;
    }
    return closest;
}

void NewFightController::DamageTaken(const NewSingleCharacter& fighter) const {
    fighter.IsEnemy ? OnEnemyHealthUpdate.Raise(HealthOf(enemies_)) : OnAllyHealthUpdate.Raise(HealthOf(allies_));
}

void NewFightController::CharacterDied(const NewSingleCharacter&) {
    // The dying fighter is already marked dead when this runs. Victory is tested first, so it
    // counts as won if neither side has anyone left.
    const bool won = std::ranges::none_of(enemies_, Lives);
    if (fighting_ && (won || std::ranges::none_of(allies_, Lives))) EndFight(won);
}

void NewFightController::EndFight(bool won) {
    fighting_ = false;
    // The F key can start the fighters again, but a battle has one result.
    if (std::exchange(decided_, true)) return;
    won ? Get<MainGameController>()->LevelWin() : Get<MainGameController>()->LevelLose();
    for (const auto& winner : won ? allies_ : enemies_) {
        if (winner) winner->Dance();
    }
}

}  // namespace rubble::merge_fight

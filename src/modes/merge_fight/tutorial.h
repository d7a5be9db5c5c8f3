#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace rubble::merge_fight {

/// Walks a new player through buying, merging and fighting. A phase that was done once never shows again.
class TutorialController : public Component {
public:
    Ref<Object> FightButton;
    std::vector<Ref<Object>> FirstPhaseObjects, SecondPhaseObjects, ThirdPhaseObjects;

    void StartTutorial();
    void ActivateFirstPart();
    void ActivateSecondPart() { Show(Merging); }
    void ActivateThirdPart() { Show(Fighting); }
    void EndTutorial() { ShowHints(Over); }

    // What ends each phase.
    void CharacterBought();
    void CharacterUpgraded();
    void StartFight();

private:
    enum Phase { Buying, Merging, Fighting, Over };

    void OnCreate() override;
    void Show(Phase phase);
    void ShowHints(Phase phase);
    /// Whether that was news.
    bool Finish(Phase phase);

    std::array<bool, Over> done_{};
};

}  // namespace rubble::merge_fight

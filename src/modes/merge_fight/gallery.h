#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace rubble {
class Button;
class Picture;
}  // namespace rubble

namespace rubble::merge_fight {

class NewGirlsLevelUpController;

namespace UI {

/// Pages through pictures of the girls that were unlocked when it was opened.
class UnlockedGirlsList : public Component {
public:
    static constexpr int PAGE_SIZE = 9;

    Ref<NewGirlsLevelUpController> girlsLevelUpController;
    std::vector<Ref<Picture>> girlImages;
    /// The first is copied for the other pages. The one that is interactable marks the page shown.
    std::vector<Ref<Button>> progressDots;
    Ref<Button> buttonBack, buttonNext;

    void Open();

private:
    void OnStart() override;
    void BackAction() { Turn(*buttonBack, -1); }
    void NextAction() { Turn(*buttonNext, 1); }
    void Turn(const Button& button, int pages);
    void ShowPage();

    std::vector<Sprite> pictures_;
    int pageCount_ = 1;
    int page_ = 0;
};

}  // namespace UI
}  // namespace rubble::merge_fight

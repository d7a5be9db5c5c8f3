/*
 * Shows the pictures of the unlocked girls page by page. Opening it takes a snapshot of the icons
 * and rebuilds the dots, one for each page; the two buttons then turn the pages, wrapping round at
 * both ends.
 */
#include "modes/merge_fight/gallery.h"

#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/fighter.h"

namespace rubble::merge_fight::UI {
namespace {

constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void UnlockedGirlsList::OnStart() {
    buttonBack->onClick.Add(*this, &UnlockedGirlsList::BackAction);
    buttonNext->onClick.Add(*this, &UnlockedGirlsList::NextAction);
}

void UnlockedGirlsList::Open() {
    pictures_.clear();
    for (const auto& girl : girlsLevelUpController->GetUnlockedGirls()) pictures_.push_back(girl->Icon);
    // Rounds up, with at least one page: 9 pictures give 1, 10 give 2, and none give one blank
    // page.
    pageCount_ = std::max<int>((std::ssize(pictures_) + PAGE_SIZE - 1) / PAGE_SIZE, 1);
    page_ = 0;

    for (; progressDots.size() > 1; progressDots.pop_back()) progressDots.back()->object().DestroyNow();
    const Object& first = progressDots.at(0)->object();
    while (std::ssize(progressDots) < pageCount_) progressDots.push_back(first.Copy(first.parent()).Get<Button>());
    ShowPage();
}

void UnlockedGirlsList::Turn(const Button& button, int pages) {
    Object& pulsing = button.object();
    // Finishing a pulse that still runs puts the scale back first; otherwise quick clicks would
    // enlarge the button from an already enlarged size.
    game().tweens().Finish(pulsing);
    game().tweens().Scale(pulsing, pulsing.localScale() * kPulse, kPulseSeconds, {.loops = 2, .yoyo = true});
    // Adding the count keeps the sum from going negative: back from page 0 of 3 gives (0 - 1 + 3)
    // % 3 = 2.
    page_ = (page_ + pages + pageCount_) % pageCount_;
    ShowPage();
}

void UnlockedGirlsList::ShowPage() {
    for (int page = 0; page < std::ssize(progressDots); ++page) progressDots[page]->interactable = page == page_;
    for (int slot = 0; slot < std::ssize(girlImages); ++slot) {
        const int index = page_ * PAGE_SIZE + slot;
        // With 20 pictures the third page puts pictures 18 and 19 in its first two slots and
        // blanks the rest.
        const bool shown = slot < PAGE_SIZE && index < std::ssize(pictures_);
        girlImages[slot]->color = shown ? kWhite : kClear;
        if (shown) girlImages[slot]->sprite = pictures_[index];
    }
}

}  // namespace rubble::merge_fight::UI

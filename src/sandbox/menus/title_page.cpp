/*
 * Runs the title page's slideshow, opens links, and asks for a review on one particular opening of
 * the menu. In the slideshow a timer changes which picture is current, while the fixed step grows
 * and fades it in. The two share a flag that lets the step reset the old picture once per swap.
 */
#include "sandbox/menus/title_page.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/platform/desktop.h"
#include "engine/ui/picture.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

constexpr float kGrowthPerStep = 0.0006f;
// From transparent to opaque takes about a hundred fixed steps.
constexpr float kFadePerStep = 0.01f;
constexpr int kOpeningThatAsksForReview = 2;

}  // namespace

void SliderScript::OnStart() {
    _current_image = slide_images.at(cur_image_index);
    After(dureation_of_swap, &SliderScript::SwapImage);
}

void SliderScript::OnFixedStep() {
    if (!_current_image) return;
    _current_image->SetLocalScale(_current_image->localScale() + kGrowthPerStep);
    float& alpha = _current_image->Get<Picture>()->color.a;
    if (alpha < 1) alpha += kFadePerStep;
    // The flag is tested last, so it is not used up until the new picture covers the old one.
    if (previous_image && alpha >= 1 && std::exchange(_image_swaped, false)) {
        previous_image->SetLocalScale(1).Get<Picture>()->color.a = 0;
    }
}

void SliderScript::SwapImage() {
    _image_swaped = true;
    // As first sibling the old picture lies behind, and the next fades in over it.
    previous_image = _current_image->SetSiblingIndex(0);
    // With three pictures, index 2 is followed by 0.
    cur_image_index = (cur_image_index + 1) % static_cast<int>(slide_images.size());
    _current_image = slide_images[cur_image_index];
    After(dureation_of_swap, &SliderScript::SwapImage);
}

// Unqualified, the name would find this method and not the free function.
void URLOpener::OpenLink() { rubble::OpenLink(game(), url); }

void reviw_manager::OnStart() {
    const int opening = game().prefs().Increment(keys::kMenuOpenings);
    game().log().Info("{}", opening);
    if (opening != kOpeningThatAsksForReview) return;
    game().log().Info("ReviewWindowShowed");
    Run(RequestReviews());
}

Routine reviw_manager::RequestReviews() {
    _playReviewInfo = _reviewManager.emplace().RequestFlow();
    co_await NextFrame();
    if (!_playReviewInfo) co_return;
    _reviewManager->LaunchFlow(*_playReviewInfo);
    co_await NextFrame();
    _playReviewInfo.reset();
}

}  // namespace rubble

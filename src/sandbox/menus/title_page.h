// What stands on the title page beside the way into the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

/// A slideshow: each picture fades in over the last and slowly grows.
class SliderScript : public Component {
public:
    /// Siblings with a `Picture` each; all but the first start transparent.
    std::vector<Ref<Object>> slide_images;
    float dureation_of_swap = 3;

    void SwapImage();

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<Object> previous_image;
    Ref<Object> _current_image;
    int cur_image_index = 0;
    bool _image_swaped = false;
};

/// A button's link to a web page.
class URLOpener : public Component {
public:
    std::string url;

    void OpenLink();
};

/// Stands where a store's review service would. No store is contacted, so every request is declined.
class ReviewClient {
public:
    struct ReviewInfo {};

    std::optional<ReviewInfo> RequestFlow() const { return std::nullopt; }
    void LaunchFlow(const ReviewInfo&) const {}
};

/// Asks for a review once, the second time that the menu is opened.
class reviw_manager : public Component {
public:
    Routine RequestReviews();

private:
    void OnStart() override;

    std::optional<ReviewClient> _reviewManager;
    std::optional<ReviewClient::ReviewInfo> _playReviewInfo;
};

}  // namespace rubble

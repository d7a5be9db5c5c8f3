// What shows the tutorial videos, and the hand that is seen in them.
#pragma once

#include <string>
#include <vector>

#include "content/kit/controls.h"

namespace rubble::content {

struct VideoWindowLook {
    std::string title;
    /// Up to four short sentences, numbered beside the film.
    std::vector<std::string> steps;
    Color color = theme::kBlue;
};
struct VideoWindowParts {
    Object& root;
    /// Named "GotIt", and worked by Enter and Escape. It does nothing by itself. While it is hidden, a note asks
    /// the player to watch.
    Button& close;
};

/// A window, made closed, that shows what `player` plays.
VideoWindowParts AddVideoWindow(Parent parent, std::string name, VideoPlayer& player, const VideoWindowLook& look);

/// It stays unseen until a film is recorded.
void AddTutorialHand(Scene& scene);

}  // namespace rubble::content

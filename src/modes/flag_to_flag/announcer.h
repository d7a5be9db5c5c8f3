#pragma once

#include "engine/scene/component.h"

namespace rubble {
class Text;
}

namespace rubble::flag_to_flag {

class FlagToFlagGameController;

/// Tells the player where both flags are and what to do about it. It decides nothing.
class FlagAnnouncer : public Component {
public:
    Ref<FlagToFlagGameController> match;
    /// A word or two under each team's score.
    Ref<Text> blueFlagText, redFlagText;
    /// A sentence on what to do next.
    Ref<Text> goalText;
    /// Shown over the blue base while the player has the flag to bring there.
    Ref<Object> homeMarker;

private:
    void OnLateFrame() override;
    const char* Goal() const;
};

}  // namespace rubble::flag_to_flag

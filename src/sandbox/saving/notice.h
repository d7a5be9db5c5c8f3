#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/scene/component.h"

namespace rubble {

class Picture;
class Text;

/// A banner that tells the player for a moment how work on a file went. Its object starts switched off.
class Notice : public Component {
public:
    Ref<Picture> plate;
    Ref<Text> label;
    Color successColor;
    Color failureColor;

    void ShowSuccess(std::string text);
    /// Shows "Could not `action`" with the reason, and logs that too.
    void ShowFailure(std::string_view action, const Failure& failure);

private:
    Routine Linger(float seconds);
    void Show(std::string text, Color color, float seconds);
};

}  // namespace rubble

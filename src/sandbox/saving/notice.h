#pragma once

#include <functional>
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
    /// While a change waits for another game, which is neither.
    Color waitingColor;

    void ShowSuccess(std::string text);
    /// Shows "Could not `action`" with the reason, and logs that too.
    void ShowFailure(std::string_view action, const Failure& failure);
    /// Tells that a change waits for another game, until the next text takes its place.
    void ShowWaiting();

private:
    Routine Linger(float seconds);
    void Show(std::string text, Color color, float seconds);

    RoutineHandle lingering_;
};

/// In real seconds: how long a change that another game holds up is tried again before it is given up.
inline constexpr float kBusySeconds = 5;

/// Makes a change that another game may hold up. It is tried at once; while its failure is passing, `notice` says that
/// it waits, and it is tried again on later frames for up to `kBusySeconds`. No try holds a frame for longer than the
/// folder lock's patience. `done` hears the outcome. Run by the component that wants the change.
Routine Persist(Ref<Notice> notice, std::function<Status()> change, std::function<void(const Status&)> done);

}  // namespace rubble

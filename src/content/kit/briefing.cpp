/*
 * Puts a goal and advice on a plate and gives its holder one clip of 14 s that takes the plate
 * away.
 */
#include "content/kit/briefing.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace rubble::content {

void AddBriefing(Parent parent, const Anchoring& at, std::string goal, std::string advice) {
    constexpr float kSeconds = 14;
    Object& holder = AddArea(parent, "Briefing", at);
    Picture& plate = AddPlate(holder, "Plate", Fill(), theme::kGlass);
    AddLabel(plate, "Goal", std::move(goal), Band(Anchor::Top, 34, 6), {.color = theme::kYellow});
    AddLabel(plate, "Advice", std::move(advice), Fill({.left = 10, .right = 10, .top = 42, .bottom = 10}),
             {.size = theme::kSmallText, .wraps = true});
    // The key times are shares of the clip: the plate keeps its full size until 0.98 * 14 = 13.7
    // s, then shrinks to nothing. The clip finds the plate by its name.
    const Clip leave = Clip(kSeconds).Scale("Plate", {{0.98f, 1}, {1, 0}}).Show("Plate", {{0, true}, {1, false}});
    holder.Add<Animator>(AnimatorController().HoldOn("show", leave)).SetTrigger("show");
}

}  // namespace rubble::content

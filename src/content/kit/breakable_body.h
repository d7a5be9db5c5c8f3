// Makes any figure come apart: every object of it that shows a mesh becomes a body part, and hits flash and sound.
//
//     Object& model = AddFigure(enemy.AddChild("Model"), "creatures/bruiser.vox");
//     model.Add<Animator>(...);
//     health._body_holder = AddBreakableBody(enemy, model, {.crumbs = Color::Hex(0xff8c26)});
//
// The figure's objects stay as its bones, so its clips work as before. To show a hit that reaches no part, call
// `ShowHit` of the root's `HitReaction`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "sandbox/creatures/body_parts.h"

namespace rubble::content {

struct BreakableBody {
    /// The name of the main part.
    std::string main = "Torso";
    /// The health of the listed parts. With none, any hit breaks them off, and so does `FallApart`.
    float toughness = 0;
    /// Parts without health. They are not listed, so that they do not end the acid's way round the others.
    std::vector<std::string> loose;
    /// Whether the pieces that are seen fly off themselves, instead of hidden copies of them.
    bool selfDetaching = false;
    Color crumbs;
    std::string hitSound = "Punch";
};

/// Puts the holder and a `HitReaction` on `root`, for the figure below it. Add the figure's animator first.
BodyHolder& AddBreakableBody(Object& root, Object& figure, const BreakableBody& options = {});

}  // namespace rubble::content

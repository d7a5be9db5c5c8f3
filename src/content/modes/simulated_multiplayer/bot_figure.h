// What every bot is made of, whichever game it plays: the player's figure in another outfit, with a name above it.
#pragma once

#include "content/sandbox/player/player_figure.h"
#include "engine/core/color.h"

namespace rubble {
class AudioSource;
class BoxCollider;
class NavAgent;
class Text;
}  // namespace rubble

namespace rubble::content {

struct BotFigure {
    /// On the root.
    BoxCollider& collider;
    NavAgent& agent;
    /// Holds all that is seen but the name. Turn it to face an aim while the agent turns the root.
    Object& body;
    /// Its animator has the bools "run", "shooting" and "dead" and the trigger "death".
    PlayerFigure figure;
    /// On a canvas of its own, which faces the camera. It starts empty.
    Text& name;
    AudioSource& hitSound;
    AudioSource& deathSound;
    /// A loop.
    AudioSource& runSound;
};

/// Builds a bot on `root`, which is at its feet and already has its layer. The brain and the health are the caller's.
BotFigure AddBotFigure(Object& root, Outfit outfit, Color nameColor = kWhite);

}  // namespace rubble::content

// The figure of the player, which bots wear in other outfits.
#pragma once

#include "engine/anim/animator.h"

namespace rubble::content {

/// `Wrecker` is the player's own.
enum class Outfit { Wrecker, BlueTeam, RedTeam, Ranger, Racer, Diver, Pilot, Baker, Count };

struct PlayerFigure {
    /// It has the bools "run", "Jump", "shooting" and "dead", the trigger "death" and the float "runSpeed".
    Animator& animator;
    /// Tilt these about x to aim: the first carries the right arm, which is held out, and the second the head.
    Object& shoulder;
    Object& neck;
    /// In the right hand, pointing ahead.
    Object& grip;
    /// Below the jetpack.
    Object& nozzle;
};

/// Builds the figure, 4 tall, with its feet on `root`. Its parts are Torso, Head, ArmL, ArmR, LegL and LegR.
PlayerFigure AddPlayerFigure(Object& root, Outfit outfit = Outfit::Wrecker);
/// Only the parts, without joints or clips: for a ragdoll or a picture.
Object& AddPlayerModel(Object& root, Outfit outfit = Outfit::Wrecker);

}  // namespace rubble::content

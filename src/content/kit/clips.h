// Ready-made clips for figures and widgets. Each is a plain `Clip`, so more tracks and events chain on.
//
//     const clips::Figure ogre{.height = 9, .pace = 0.8f};
//     model.Add<Animator>(AnimatorController()
//         .Rest(clips::Idle(ogre))
//         .LoopWhile("run", clips::Run(ogre))
//         .PlayOn("hit", clips::Smash(ogre).Call(clips::kBlowLands, &Ogre::Thump))
//         .HoldWhile("dead", clips::FallDead(ogre)).Then(clips::GetUp(ogre))
//         .AddLayer("Pain", {.additive = true}).PlayOn("Damage", clips::Flinch(ogre)));
//
// A figure faces +z, stands on its origin and has its pivots at the joints. A biped's parts are Torso, with Head, ArmL
// and ArmR below it, and LegL and LegR. A quadruped's are Torso, Head, Tail, LegFL, LegFR, LegBL and LegBR.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace rubble::content::clips {

enum class Legs { Two, Four };

struct Figure {
    /// In the space of its parts.
    float height = 8;
    Legs legs = Legs::Two;
    /// Multiplies the speed of every clip: less for a giant, more for a mouse.
    float pace = 1;
    /// Multiplies how far the limbs swing in idling, walking and running.
    float vigour = 1;
    /// The part that holds all others, which hops and falls move. By default it is the animator's own object, which
    /// must then not be the one that an agent or a body moves.
    std::string body;
};

// Loops

Clip Idle(const Figure& figure);
Clip Walk(const Figure& figure);
Clip Run(const Figure& figure);
/// In the air, with flailing limbs.
Clip Jump(const Figure& figure);
Clip Dance(const Figure& figure);

// Strikes

/// The moment of every strike at which it hits.
inline constexpr float kBlowLands = 0.5f;

Clip Punch(const Figure& figure);
/// The right arm from overhead, as with an axe.
Clip Chop(const Figure& figure);
/// The right arm from the side.
Clip Swipe(const Figure& figure);
/// Both arms from overhead; a quadruped rears up and stamps.
Clip Smash(const Figure& figure);
Clip Kick(const Figure& figure);
/// A lunge with the head, for either kind of figure.
Clip Bite(const Figure& figure);

// Guns. They move only the arms and the head, so they suit a layer above the legs' clips.

Clip Aim();
/// One recoil from the pose of `Aim`. Looped, it is steady fire.
Clip Shoot(float seconds = 0.2f);

// Harm

/// Suits an additive layer, where it cuts nothing short.
Clip Flinch(const Figure& figure);
/// Ends lying down: a biped on its back, a quadruped on its side.
Clip FallDead(const Figure& figure);
/// From the last pose of `FallDead`.
Clip GetUp(const Figure& figure);

// Widgets and pickups

/// A loop that swells by the share `growth` and shrinks back.
Clip Pulse(std::string part = {}, float growth = 0.1f, float seconds = 0.9f);
/// From nothing to full size, with a little overshoot.
Clip PopIn(std::string part = {}, float seconds = 0.3f);
Clip PopOut(std::string part = {}, float seconds = 0.2f);
/// Keeps it as `PopOut` leaves it.
Clip Hidden(std::string part = {});
/// A loop that floats as far as `offset` each way.
Clip Bob(Vec3 offset, std::string part = {}, float seconds = 1.4f);

}  // namespace rubble::content::clips

// How each creature moves.
#pragma once

#include "engine/anim/animator_controller.h"

namespace rubble::content::moves {

AnimatorController TickTock();
AnimatorController Chatterbox();
AnimatorController Crumbs();
AnimatorController Prickles();

AnimatorController Bruiser();
/// Its strikes have the triggers "0" and up.
AnimatorController Digger();
inline constexpr int kDiggerStrikes = 3;
AnimatorController Boomtoad();
AnimatorController Clanker();
AnimatorController Cinder();
AnimatorController Parasite();

AnimatorController Knight();
AnimatorController Scarecrow();
AnimatorController Citizen();
AnimatorController Hen();
AnimatorController Bumble();

// Each also serves the animal's hybrid, and moves the parts that only that has.
AnimatorController Pig();
AnimatorController Zebra();
AnimatorController Giraffe();
AnimatorController Kangaroo();

}  // namespace rubble::content::moves

// The moods that a scene can have: `scene.Add("Sky").Add<Environment>(skies::GoldenEvening())`.
#pragma once

#include "engine/render/environment.h"

namespace rubble::content::skies {

/// Clear and bright; what a scene without an environment gets.
Sky Noon();
/// A low white sun and a pale mist.
Sky Morning();
/// Long warm light and violet shade.
Sky GoldenEvening();
/// Hot, dusty and almost cloudless.
Sky Desert();
/// Cold and white, with blue shade.
Sky Frost();
/// Pink and mint.
Sky Candy();
/// Moonlit, and still bright enough to play in.
Sky Night();

/// `sky` for a scene `factor` times the size of a map: 0.05 suits figures half a unit tall.
Sky Scaled(Sky sky, float factor);

}  // namespace rubble::content::skies

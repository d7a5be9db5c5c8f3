/*
 * Hands a poster's set, camera place and sky to the photo code, with one fixed lens.
 */
#include "content/kit/map_entry.h"

namespace rubble::content {

Sprite Poster::Photograph(Game& game, IVec2 size) const {
    return PhotoOf(game, build,
                   {.size = size, .from = from, .target = target, .lens = {.fieldOfView = 45}, .sky = sky});
}

}  // namespace rubble::content

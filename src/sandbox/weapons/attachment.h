// What boosters and balloons are fixed to.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace rubble {

class Body;
class Camera;

struct AttachmentSpot {
    Vec3 point;
    /// The object that was aimed at.
    Object& surface;
    /// Its own body, or that of the vehicle or creature that it is a part of.
    Body& body;
};

/// The spot in the middle of the view, if there is a body to move by it.
std::optional<AttachmentSpot> FindAttachmentSpot(const Camera& view, float reach, LayerMask layers);

/// Fixes an active copy of `original`, which has a body and a joint, to the spot. It keeps its own size.
Object& AttachCopy(const Object& original, const AttachmentSpot& spot, Quat rotation = {});

/// Whether it is a block or a small building, which nothing that is fixed to it tears loose.
bool IsRooted(const Object& object);

}  // namespace rubble

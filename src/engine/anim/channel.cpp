/*
 * Carries one animated value between a part and the Vec4 form in which poses are mixed. A field's
 * holder is a component and any other kind's is the object itself; Read and Write cast on that
 * basis unchecked, so they need a holder that FindHolder gave for the same channel.
 */
#include "engine/anim/channel.h"

namespace rubble {

Ref<Entity> Channel::FindHolder(Object& owner) const {
    if (kind == Kind::Field) return access.find(owner);
    return owner;
}

Vec4 Channel::Read(const Entity& holder) const {
    if (kind == Kind::Field) return access.read(static_cast<const Component&>(holder));
    const auto& object = static_cast<const Object&>(holder);
    switch (kind) {
        case Kind::Position: return ToChannel(object.localPosition());
        case Kind::Rotation: return ToChannel(object.localRotation());
        case Kind::Scale: return ToChannel(object.localScale());
        default: return ToChannel(object.activeSelf());
    }
}

void Channel::Write(Entity& holder, Vec4 value) const {
    // Spares the setters when nothing changes, which matters most for switching, as that runs
    // callbacks.
    if (Read(holder) == value) return;
    if (kind == Kind::Field) return access.write(static_cast<Component&>(holder), value);
    auto& object = static_cast<Object&>(holder);
    switch (kind) {
        case Kind::Position: object.SetLocalPosition(value); break;
        case Kind::Rotation: object.SetLocalRotation(FromChannel<Quat>(value)); break;
        case Kind::Scale: object.SetLocalScale(Vec3(value)); break;
        default: object.SetActive(FromChannel<bool>(value));
    }
}

Vec4 Channel::Blend(Vec4 from, Vec4 to, float weight) const {
    // Returns the target exactly, with no rounding from the interpolation.
    if (weight >= 1 || from == to) return to;
    if (kind == Kind::Rotation) return ToChannel(Lerp(FromChannel<Quat>(from), FromChannel<Quat>(to), weight));
    return Lerp(from, to, weight);
}

// A zero offset changes nothing. Scale offsets are fractions: 2 with an offset of 0.5 gives 3,
// where a position would give 2.5. Rotation offsets are Euler angles, multiplied on the right.
Vec4 Channel::Offset(Vec4 value, Vec4 offset) const {
    switch (kind) {
        case Kind::Rotation: return ToChannel(FromChannel<Quat>(value) * Euler(offset));
        case Kind::Scale: return value + value * offset;
        default: return value + offset;
    }
}

Ref<Object> FindPart(Object& root, std::string_view part) {
    if (part.empty()) return root;
    const Ref<Object> byPath = root.Find(part);
    // A path from the root wins over a namesake deeper down.
    return byPath ? byPath : root.FindDescendant(part);
}

}  // namespace rubble

// What a clip can drive: one property of one part of the animated tree.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

/// Every kind of value is blended as four numbers.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// How to reach a field of a component.
    struct Access {
        std::function<Ref<Component>(const Object&)> find;
        std::function<Vec4(const Component&)> read;
        std::function<void(Component&, Vec4)> write;
    };

    std::string part;
    Kind kind;
    /// Tells the fields of one part apart.
    std::string field;
    Access access;

    bool operator==(const Channel& other) const {
        return kind == other.kind && part == other.part && field == other.field;
    }

    /// The object or component that holds the value on the object `owner`, or none.
    Ref<Entity> FindHolder(Object& owner) const;
    Vec4 Read(const Entity& holder) const;
    void Write(Entity& holder, Vec4 value) const;
    Vec4 Blend(Vec4 from, Vec4 to, float weight) const;
    /// `value` moved by `offset`, turned by it as Euler angles, or grown by it as shares of itself.
    Vec4 Offset(Vec4 value, Vec4 offset) const;
};

/// The part of `root` that a clip means by a name: itself for "", else a path or a name at any depth.
Ref<Object> FindPart(Object& root, std::string_view part);

inline Vec4 ToChannel(float value) { return {value, 0, 0, 0}; }
inline Vec4 ToChannel(Vec2 value) { return {value, 0, 0}; }
inline Vec4 ToChannel(Vec3 value) { return {value, 0}; }
inline Vec4 ToChannel(Quat value) { return {value.x, value.y, value.z, value.w}; }
inline Vec4 ToChannel(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T FromChannel(Vec4 value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.x >= 0.5f;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(value.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_same_v<T, Quat>) {
        return Quat(value.w, value.x, value.y, value.z);
    } else {
        return T(value);
    }
}

/// A text that is equal for equal pointers to members.
template <class Member>
std::string MemberName(Member member) {
    return typeid(Member).name() + std::string(reinterpret_cast<const char*>(&member), sizeof member);
}

}  // namespace rubble

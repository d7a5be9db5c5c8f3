/*
 * Builds a clip as a list of tracks, one for each channel, and works out a track's value at a
 * moment. The builder methods turn their arguments into Vec4 keys, ripples or drift, and TrackOf
 * brings calls for an equal channel together on one track. There, new keys replace the old ones,
 * while ripples and drift add up. Track::Sample sums all three and either offsets the rest value
 * by the result or uses it as the value itself.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace rubble {
namespace {

using Kind = Channel::Kind;

// Treats `initial` as a key at 0 and relies on the keys being in order of time. With a linear key
// of 10 at 0.5 and an initial 0, the time 0.25 gives 5.
Vec4 SampleKeys(const Keyframes<Vec4>& keys, float at, Vec4 initial) {
    Keyframe<Vec4> before{0, initial};
    for (const Keyframe<Vec4>& key : keys) {
        // Strictly less, so a key's own time already yields its value, and of two keys at the same
        // time the later one wins.
        if (at < key.at) {
            return before.value + (key.value - before.value) * Eased(key.ease, InverseLerp(before.at, key.at, at));
        }
        before = key;
    }
    return before.value;
}

/// The Euler angles of `rotation` that are the shortest turn away from `angles`.
Vec4 AnglesNear(Quat rotation, Vec4 angles) {
    const Vec3 own = EulerAngles(rotation);
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], own[axis]);
    return angles;
}

}  // namespace

Vec4 Track::Sample(float at, Vec4 rest) const {
    const bool turns = channel.kind == Kind::Rotation;
    Vec4 initial;
    // A track that is not relative has at least one key, because SetKeys makes it relative
    // otherwise. A rotation at rest is a quaternion, so it becomes angles here to blend with keys
    // that are angles.
    if (!relative) initial = turns ? AnglesNear(FromChannel<Quat>(rest), keys.front().value) : rest;

    // A drift of 360 degrees has added 90 at 0.25 and the whole turn at 1.
    Vec4 value = SampleKeys(keys, at, initial) + drift * at;
    for (const auto& [amplitude, wave] : ripples)
        value += amplitude * std::sin(2 * kPi * (at * wave.cycles + wave.phase));
    if (relative) return channel.Offset(rest, value);
    return turns ? ToChannel(Euler(value)) : value;
}

Clip& Clip::Move(std::string part, const Keyframes<Vec3>& offsets) {
    return SetKeys({std::move(part), Kind::Position}, true, Widened<Vec3>(offsets));
}

Clip& Clip::Turn(std::string part, const Keyframes<Vec3>& angles) {
    return SetKeys({std::move(part), Kind::Rotation}, true, Widened<Vec3>(angles));
}

Clip& Clip::Stretch(std::string part, const Keyframes<Vec3>& factors) {
    Keyframes<Vec4> growth;
    // Offset grows a scale by shares of itself, so a factor of 1.2 becomes 0.2 and a factor of 1
    // becomes no change.
    for (const auto& [at, factor, ease] : factors) growth.push_back({at, ToChannel(factor - 1.0f), ease});
    return SetKeys({std::move(part), Kind::Scale}, true, std::move(growth));
}

Clip& Clip::Scale(std::string part, const Keyframes<float>& factors) {
    Keyframes<Vec3> even;
    for (const auto& [at, factor, ease] : factors) even.push_back({at, Vec3(factor), ease});
    return Stretch(std::move(part), even);
}

Clip& Clip::Swing(std::string part, Vec3 angles, Wave wave) {
    return AddRipple({std::move(part), Kind::Rotation}, angles, wave);
}

Clip& Clip::Bob(std::string part, Vec3 offset, Wave wave) {
    return AddRipple({std::move(part), Kind::Position}, offset, wave);
}

Clip& Clip::Throb(std::string part, Vec3 shares, Wave wave) {
    return AddRipple({std::move(part), Kind::Scale}, shares, wave);
}

Clip& Clip::Spin(std::string part, Vec3 angles) {
    TrackOf({std::move(part), Kind::Rotation}).drift += ToChannel(angles);
    return *this;
}

Clip& Clip::TurnTo(std::string part, const Keyframes<Vec3>& angles) {
    return SetKeys({std::move(part), Kind::Rotation}, false, Widened<Vec3>(angles));
}

Clip& Clip::Show(std::string part, const Keyframes<bool>& active) {
    return SetKeys({std::move(part), Kind::Active}, false, Widened<bool>(active));
}

Clip& Clip::Call(float at, std::function<void(Object&)> call) {
    events_.push_back({at, {}, std::move(call)});
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    seconds_ = seconds;
    return *this;
}

bool Clip::IsStill() const {
    // A last key after 0 counts as motion even when it is the only one, since the value still has
    // to get there from the rest value.
    return events_.empty() && std::ranges::all_of(tracks_, [](const Track& track) {
               return track.ripples.empty() && track.drift == Vec4() &&
                      (track.keys.empty() || track.keys.back().at <= 0);
           });
}

Track& Clip::TrackOf(Channel channel) {
    // Channels are equal by part, kind and field; an existing track therefore keeps its first
    // `access`. The returned reference holds only until another track is added.
    const auto found = std::ranges::find(tracks_, channel, &Track::channel);
    return found != tracks_.end() ? *found : tracks_.emplace_back(Track{.channel = std::move(channel)});
}

Clip& Clip::SetKeys(Channel channel, bool relative, Keyframes<Vec4> keys) {
    Track& track = TrackOf(std::move(channel));
    // Without keys there is no value of its own to start from, so ripples and drift go on top of
    // the rest value.
    track.relative = relative || keys.empty();
    track.keys = std::move(keys);
    return *this;
}

Clip& Clip::AddRipple(Channel channel, Vec3 amplitude, Wave wave) {
    TrackOf(std::move(channel)).ripples.push_back({ToChannel(amplitude), wave});
    return *this;
}

}  // namespace rubble

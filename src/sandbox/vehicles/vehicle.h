// What getting in and out does to whatever is driven, whichever kind it is.
#pragma once

namespace rubble {

class Object;

/// A part of a vehicle that the driver takes over: the car's wheels, the aircraft's flight, the tank's turret. Getting
/// in and out, and the nitro, ask every part of the vehicle in the order of its components, so a tank, which is a car
/// with a turret, answers as both. A vehicle's gun is the `Weapon` on it.
///
/// A vehicle is entered only if it has a part that `Steers`: the car or the aircraft, never both on one vehicle.
class Vehicle {
public:
    /// `true` as the driver gets in: the part's controls and view show and it is taken from the brake or from
    /// physics. `false` gives it back as the driver gets out.
    virtual void TakeControl(bool taken) = 0;
    /// The push of the vehicle's nitro, while it is on: the car's throttle, the jet's flight straight ahead.
    virtual void Boost(bool /*on*/) {}
    /// Whether the part is what the driver steers, and not one that rides along.
    virtual bool Steers() const { return true; }

protected:
    ~Vehicle() = default;
};

/// Whether a driver can take `object` over: one of its parts steers.
bool IsDriven(const Object& object);

}  // namespace rubble

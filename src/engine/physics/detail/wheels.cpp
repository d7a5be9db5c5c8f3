// Suspension and grip. A vehicle's tyres are solved together and after gravity, so a braked one stands quite still.
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace rubble::physics {
namespace {

constexpr float kStep = Clock::kFixedStep;
constexpr int kIterations = 10;
/// As a share of the load.
constexpr float kRollingResistance = 0.03f;
/// Wheels pass through loose things lighter than this share of their vehicle, so rubble does not throw it about.
constexpr float kLightestGround = 0.05f;
/// The least cosine between a wheel's axis and a surface that it can stand on.
constexpr float kLeastFooting = 0.3f;
/// Slip is measured against at least this speed, so that it means something at a standstill.
constexpr float kLeastRollingSpeed = 3;
/// How fast a wheel that has run out of travel lifts the body, for each unit that it is over.
constexpr float kBumpStopRate = 5;
/// However hard a wheel lands, it grips as if it bore at most this many times its share of the weight.
constexpr float kMostGripLoad = 2.5f;

/// An impulse at one point along one direction, which seeks a speed within limits.
struct Row {
    Vec3 point;
    Vec3 direction;
    float wantedSpeed = 0;
    /// The speed that it gives up for each unit of impulse; 0 is rigid.
    float softness = 0;
    float least = 0;
    float most = kInfinity;
    float impulse = 0;

    void Relax(Motion& motion) {
        const float yield = motion.Yield(direction, point) + softness;
        if (yield <= 0) return;
        const float error = wantedSpeed - Dot(motion.VelocityAt(point), direction) - softness * impulse;
        const float total = std::clamp(impulse + error / yield, least, most);
        motion.Push(direction * (total - impulse), point);
        impulse = total;
    }
};

struct Tyre {
    Row spring;
    Row bumpStop;
    Row forward;
    Row sideways;
    float forwardGrip = 0;
    float sidewaysGrip = 0;
    float motorImpulse = 0;
    float brakeImpulse = 0;
    float mostLoad = 0;
    float rollingSpeed = 0;

    void Relax(Motion& motion) {
        spring.Relax(motion);
        bumpStop.Relax(motion);
        const float load = std::min(spring.impulse + bumpStop.impulse, mostLoad);
        const float resistance = brakeImpulse + kRollingResistance * load;
        forward.least = std::clamp(motorImpulse - resistance, -forwardGrip * load, forwardGrip * load);
        forward.most = std::clamp(motorImpulse + resistance, -forwardGrip * load, forwardGrip * load);
        forward.Relax(motion);
        sideways.most = sidewaysGrip * load;
        sideways.least = -sideways.most;
        sideways.Relax(motion);
    }
};

/// What one wheel carries, and the ground under it.
struct Footing {
    float mass;
    float gravity;
    float compression;
    Gap ground;
    Vec3 groundVelocity;
};

Tyre TyreOf(const WheelCollider& wheel, float radius, const Motion& motion, const Footing& footing) {
    const Vec3 point = footing.ground.point;
    const Vec3 normal = footing.ground.normal;
    const Vec3 up = wheel.object().up();
    const Vec3 heading = wheel.object().rotation() * AngleAxis(wheel.steerAngle, kUp) * kForward;
    const Vec3 forward = Normalized(ProjectOnPlane(heading, normal));
    const Vec3 sideways = Cross(normal, forward);
    const Vec3 gripPoint = point + up * (Dot(motion.center - point, up) * (1 - wheel.lean));
    const Vec3 sliding = motion.VelocityAt(point) - footing.groundVelocity;
    const float rollingSpeed = Dot(sliding, forward);
    const bool locked = wheel.brakeTorque > std::abs(wheel.motorTorque());
    const float pace = std::max(std::abs(rollingSpeed), kLeastRollingSpeed);

    // The spring is preloaded with the wheel's share of the weight.
    const float frequency = 2 * kPi * wheel.suspensionFrequency;
    const float stiffness = footing.mass * frequency * frequency;
    const float damping = 2 * footing.mass * frequency * wheel.suspensionDamping + stiffness * kStep;
    const float force =
        footing.mass * footing.gravity + stiffness * std::min(footing.compression, wheel.suspensionTravel);
    const float over = footing.compression - wheel.suspensionTravel;
    const float rising = Dot(footing.groundVelocity, normal);

    return {.spring = {point, normal, rising + force / damping, 1 / (damping * kStep)},
            .bumpStop = {point, normal, rising + (over > 0 ? over * kBumpStopRate : over / kStep)},
            .forward = {gripPoint, forward, Dot(footing.groundVelocity, forward)},
            .sideways = {gripPoint, sideways, Dot(footing.groundVelocity, sideways)},
            .forwardGrip = wheel.forwardFriction.GripAt(locked ? std::abs(rollingSpeed) / pace : 0),
            .sidewaysGrip = wheel.sidewaysFriction.GripAt(std::abs(Dot(sliding, sideways)) / pace),
            .motorImpulse = wheel.motorTorque() / radius * kStep,
            .brakeImpulse = std::max(wheel.brakeTorque, 0.0f) / radius * kStep,
            .mostLoad = kMostGripLoad * footing.mass * footing.gravity * kStep,
            .rollingSpeed = locked ? 0 : rollingSpeed};
}

}  // namespace

void Simulation::ApplyWheels(Motion& motion) {
    const auto isWheel = [](const Proxy* proxy) { return proxy->role == Role::Wheel && proxy->leaf; };
    const auto wheelCount = std::ranges::count_if(motion.proxies, isWheel);
    if (wheelCount == 0) return;
    const float mass = motion.body->mass();

    std::vector<Tyre> tyres;
    for (const Proxy* proxy : motion.proxies) {
        if (!isWheel(proxy)) continue;
        auto& wheel = static_cast<WheelCollider&>(*proxy->collider);
        const auto bears = [&](const Proxy& other) {
            const bool loose = other.dynamic() && other.motion->body->mass() < mass * kLightestGround;
            return other.role == Role::Solid && !loose && MayMeet(*proxy, other) && !Rides(other, *proxy);
        };
        // The ray starts well above the hub, so that neither a kerb nor a hard landing can bury it.
        const Vec3 up = wheel.object().up();
        const float radius = proxy->geometry.radius;
        const float travel = wheel.suspensionTravel;
        const Convex start = Convex::Ball(wheel.object().position() + up * std::max(travel, radius / 2), 0);
        const float standing = std::max(travel, radius / 2) + radius;
        const auto hit = Cast(start, -up, standing + travel, bears);

        WheelCollider::State& state = *wheel.state_;
        state.grounded = hit && Dot(hit->gap.normal, up) > kLeastFooting;
        state.compression =
            state.grounded ? standing - hit->gap.distance : MoveTowards(state.compression, -travel, 2 * kStep);
        if (state.grounded) {
            const Motion* const ground = hit->proxy->motion;
            const Footing footing{mass / static_cast<float>(wheelCount), Length(gravity), state.compression, hit->gap,
                                  ground ? ground->VelocityAt(hit->gap.point) : Vec3()};
            state.spinRate =
                tyres.emplace_back(TyreOf(wheel, radius, motion, footing)).rollingSpeed / radius * kRadToDeg;
        }
        state.spin = Wrap(state.spin + state.spinRate * kStep, 360);
        if (std::abs(wheel.motorTorque()) > wheel.brakeTorque) motion.restTime = 0;
    }
    for (int i = 0; i < kIterations; ++i) {
        for (Tyre& tyre : tyres) tyre.Relax(motion);
        // Going back and forth favours no side, which would make a vehicle pull to it.
        std::ranges::reverse(tyres);
    }
}

}  // namespace rubble::physics

// Turns the joints of awake bodies into work for the solver.
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/joint.h"

namespace rubble::physics {
namespace {

/// The impulse is the one that the spring would give at the end of the step, which no stiffness can make unstable.
void Pull(const Link& link, const SpringJoint& joint) {
    constexpr float kStep = Clock::kFixedStep;
    const Vec3 onA = link.onA.position;
    const Vec3 onB = link.onB.position;
    const float stretch = Distance(onA, onB) - joint.maxDistance;
    if (stretch <= 0) return;
    const Vec3 direction = Normalized(onB - onA);
    const float parting = Dot((link.b ? link.b->VelocityAt(onB) : Vec3()) - link.a->VelocityAt(onA), direction);
    const bool movesB = link.b && link.b->dynamic;
    // The scale on the other body's yield matches the scale on its push below, so the two must
    // change together.
    const float yield = (link.a->dynamic ? link.a->Yield(direction, onA) : 0) +
                        (movesB ? link.b->Yield(direction, onB) * joint.connectedMassScale : 0);
    const float damping = joint.damper + joint.spring * kStep;
    // The spring's force is taken at the end of the step, when the stretch has grown by kStep
    // times the new parting speed, and that speed has dropped by yield times the impulse. Solving
    // for the impulse gives the divisor. If kStep were 0.1, with spring 100, damper 0, stretch 1,
    // parting 0 and yield 1, damping would be 10 and the impulse 0.1 * 100 / 2 = 5.
    const float impulse = kStep * (joint.spring * stretch + damping * parting) / (1 + kStep * damping * yield);
    // Ends that close fast enough make the damping outweigh the stretch; the joint only pulls, so
    // it then gives nothing.
    if (impulse <= 0) return;
    if (link.a->dynamic) link.a->Push(direction * impulse, onA);
    if (movesB) link.b->Push(direction * (-impulse * joint.connectedMassScale), onB);
}

}  // namespace

// Only the list of `a` is searched, which is enough because both ends list the joint; each body is
// tried as its owner.
bool Simulation::Joined(const Motion& a, const Motion& b) const {
    return std::ranges::any_of(a.body->state_->joints, [&](const Ref<Joint>& joint) {
        const auto ties = [&](const Motion& own, const Motion& other) {
            return &joint->object() == &own.body->object() && joint->connected_ == *other.body;
        };
        return joint && joint->live() && (ties(a, b) || ties(b, a));
    });
}

// FindContacts calls this for each awake body while the list grows, so waking runs along a whole
// chain of joints.
void Simulation::WakeJoined(Motion& motion) {
    for (const Ref<Joint>& joint : motion.body->state_->joints) {
        if (!joint || !joint->live()) continue;
        for (const Ref<Body>& end : {joint->Get<Body>(), joint->connected_}) {
            Motion* const other = end ? end->state_->motion : nullptr;
            if (other && other->dynamic) awake_.Add(*other);
        }
    }
}

std::optional<Link> Simulation::LinkOf(Joint& joint) const {
    const Ref<Body> own = joint.Get<Body>();
    Link link{own ? own->state_->motion : nullptr, joint.connected_ ? joint.connected_->state_->motion : nullptr};
    // A null b stands for the world, but only toWorld_ allows that; otherwise the joint does
    // nothing.
    if (!link.a || link.a == link.b || (!link.b && !joint.toWorld_)) return {};
    if (!*joint.rest_) joint.TakeRest();
    const Joint::Rest& rest = **joint.rest_;
    link.onA = {joint.object().PointToWorld(joint.anchor), joint.object().rotation()};
    // The rest matrix takes the anchor into the other body's space, or straight into the world
    // when there is none.
    link.onB = {rest.matrix * Vec4(joint.anchor, 1), rest.rotation};
    if (link.b) {
        const Object& other = link.b->body->object();
        link.onB = {other.PointToWorld(link.onB.position), other.rotation() * link.onB.rotation};
    }
    return link;
}

void Simulation::ApplyJoints() {
    std::vector<std::pair<Link, const Joint*>> rigid;
    for (Motion* motion : awake_) {
        for (const Ref<Joint>& joint : motion->body->state_->joints) {
            const auto link = joint && joint->live() ? LinkOf(*joint) : std::nullopt;
            // Both ends list the joint; the first dynamic one applies it.
            if (!link || motion != (link->a->dynamic ? link->a : link->b)) continue;
            if (link->a->dynamic && link->b && link->b->dynamic) ties_.emplace_back(link->a, link->b);
            if (const auto* spring = dynamic_cast<const SpringJoint*>(joint.get())) {
                Pull(*link, *spring);
            } else {
                rigid.emplace_back(*link, joint.get());
            }
        }
    }
    // The solver copies a body's velocity when it first hears of it, so it is told after the last spring has pulled.
    for (const auto& [link, joint] : rigid) {
        if (const auto* ball = dynamic_cast<const BallJoint*>(joint)) {
            solver_.AddBallJoint(link, *ball);
        } else {
            solver_.AddFixedJoint(link);
        }
    }
}

}  // namespace rubble::physics

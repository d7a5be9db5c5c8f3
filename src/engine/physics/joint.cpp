#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/physics/body.h"

namespace rubble {

void Joint::Connect(Ref<Body> body) {
    if (live()) Disturb();
    connected_ = body;
    toWorld_ = !body;
    rest_->reset();
    if (live()) Tie();
}

void Joint::OnEnable() { Tie(); }

// Its own body may have been added after it.
void Joint::OnStart() { Tie(); }

void Joint::OnDisable() { Disturb(); }

void Joint::Tie() {
    // A tie to the world waits for the first step, by when a new object has been put in its place.
    if (connected_ && !*rest_) TakeRest();
    for (const Ref<Body>& end : {Get<Body>(), connected_}) {
        if (!end) continue;
        std::erase_if(end->state_->joints, [this](const Ref<Joint>& joint) { return !joint || joint == *this; });
        end->state_->joints.emplace_back(*this);
    }
    Disturb();
}

void Joint::TakeRest() {
    Rest rest{object().matrix(), object().rotation()};
    if (connected_) {
        const Object& other = connected_->object();
        rest = {glm::inverse(other.matrix()) * rest.matrix, Inverse(other.rotation()) * rest.rotation};
    }
    rest_ = rest;
}

void Joint::Disturb() {
    for (const Ref<Body>& end : {Get<Body>(), connected_}) {
        if (end) end->Refilter();
    }
}

void BallJoint::SetTargetRotation(Quat rotation) {
    if (std::exchange(targetRotation_, rotation) == rotation) return;
    if (const Ref<Body> body = Get<Body>()) body->WakeUp();
}

}  // namespace rubble

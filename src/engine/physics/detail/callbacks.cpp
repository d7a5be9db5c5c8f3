/*
 * Collects the trigger and contact callbacks of a step and hands them out afterwards. A pair
 * becomes up to two calls, one as seen from either side, sorted into three lists. `Deliver`
 * empties them in a fixed order: trigger enters, other trigger calls, then contacts. A call goes
 * to the collider's object first and then to its body's, if that is another.
 */
#include "engine/physics/detail/callbacks.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/detail/proxy.h"

namespace rubble::physics {
namespace {

bool Listens(const Object& object, Callback callback) {
    return std::ranges::any_of(object.componentList(),
                               [&](auto& component) { return component->type().Wants(callback); });
}

Object& OwnerOf(const Proxy& proxy) { return proxy.motion ? proxy.motion->body->object() : proxy.collider->object(); }

void Tell(Component& component, bool trigger, Phase phase, const Contact& contact) {
    // An earlier callback may have removed either collider.
    if (!contact.collider || !contact.ownCollider) return;
    switch (phase) {
        case Phase::Enter:
            return trigger ? component.OnTriggerEnter(*contact.collider) : component.OnContactEnter(contact);
        case Phase::Stay:
            return trigger ? component.OnTriggerStay(*contact.collider) : component.OnContactStay(contact);
        case Phase::Exit:
            return trigger ? component.OnTriggerExit(*contact.collider) : component.OnContactExit(contact);
    }
}

}  // namespace

void Callbacks::Add(const Pair& pair, Phase phase) {
    for (Proxy* own : {pair.a, pair.b}) {
        if (phase != Phase::Stay || WantsStay(pair, *own)) Add(pair, phase, *own);
    }
}

bool Callbacks::WantsStay(const Pair& pair, Proxy& own) const {
    // A proxy can be in many pairs, so the answers for its components are kept until the step
    // number changes.
    if (own.listeners.step != step_) {
        const auto wants = [&](Callback stay) {
            return Listens(own.collider->object(), stay) || Listens(OwnerOf(own), stay);
        };
        own.listeners = {step_, wants(Callback::ContactStay), wants(Callback::TriggerStay)};
    }
    return pair.meeting == Meeting::Trigger ? own.listeners.triggerStays : own.listeners.contactStays;
}

void Callbacks::Add(const Pair& pair, Phase phase, const Proxy& own) {
    const bool trigger = pair.meeting == Meeting::Trigger;
    Object& object = own.collider->object();
    Object& owner = OwnerOf(own);
    const Proxy& other = pair.other(own);
    // `bodyObject` stays null when collider and body share an object, or that object would be told
    // twice.
    Call call{.phase = phase,
              .size = LengthSquared(own.bounds.size()),
              .bodyObject = &owner != &object ? Ref(owner) : nullptr,
              .contact = {.collider = *other.collider,
                          .body = other.motion ? Ref(*other.motion->body) : nullptr,
                          .object = OwnerOf(other),
                          .ownCollider = *own.collider}};
    // Triggers stop here, so no point, normal, velocity or impulse is set for them.
    if (trigger) return (phase == Phase::Enter ? triggerEnters_ : otherTriggers_).push_back(std::move(call));

    // The pair stores its values as `a` sees them: a normal of (0, 1, 0) reaches `b` as (0, -1,
    // 0).
    const float side = &own == pair.a ? 1 : -1;
    const Gap deepest = pair.contacts.deepest();
    // `a` gets the point as stored. `b` gets it carried along the normal to the opposite surface,
    // except on exit.
    call.contact.point =
        &own == pair.a || phase == Phase::Exit ? deepest.point : deepest.point + deepest.normal * deepest.distance;
    call.contact.normal = deepest.normal * side;
    call.contact.relativeVelocity = pair.relativeVelocity * side;
    call.contact.impulse = pair.contacts.impulse() * side;
    contacts_.push_back(std::move(call));
}

void Callbacks::Deliver() {
    // Makes the answers kept by `WantsStay` out of date, since callbacks may add or remove
    // listeners.
    ++step_;
    // The largest colliders are told first, and equal sizes keep the order in which they were
    // added.
    std::ranges::stable_sort(triggerEnters_, std::greater(), &Call::size);
    for (std::vector<Call>* calls : {&triggerEnters_, &otherTriggers_, &contacts_}) {
        const bool trigger = calls != &contacts_;
        for (const Call& call : *calls) {
            const auto tell = [&](Component& component) { Tell(component, trigger, call.phase, call.contact); };
            if (call.contact.ownCollider) call.contact.ownCollider->object().Notify(tell);
            if (call.bodyObject) call.bodyObject->Notify(tell);
        }
        calls->clear();
    }
}

}  // namespace rubble::physics

#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace rubble::physics {

struct Pair;

enum class Phase { Enter, Stay, Exit };

/// The trigger and contact callbacks of one step. They wait here until it is over, when they may change anything.
class Callbacks {
public:
    /// For both sides of the pair. Stays are kept only for those who listen.
    void Add(const Pair& pair, Phase phase);
    void Deliver();

private:
    struct Call {
        Phase phase;
        /// Of the collider that is told.
        float size;
        /// The object of its body, if that is another.
        Ref<Object> bodyObject;
        Contact contact;
    };

    void Add(const Pair& pair, Phase phase, const Proxy& own);
    bool WantsStay(const Pair& pair, Proxy& own) const;

    std::uint64_t step_ = 1;
    std::vector<Call> triggerEnters_;
    std::vector<Call> otherTriggers_;
    std::vector<Call> contacts_;
};

}  // namespace rubble::physics

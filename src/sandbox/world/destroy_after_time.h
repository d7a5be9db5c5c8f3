#pragma once

#include "engine/game.h"

namespace rubble {

/// Removes its object a random number of seconds after its first frame.
class DestroyAfterTime : public Component {
public:
    float minTime = 5;
    float maxTime = 10;

    void DeleteObj() { object().Destroy(); }

private:
    void OnStart() override { After(game().random().Float(minTime, maxTime), &DestroyAfterTime::DeleteObj); }
};

}  // namespace rubble

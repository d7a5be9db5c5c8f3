// Balloons, and the gun that ties them to things.
#pragma once

#include "engine/scene/event.h"
#include "sandbox/weapons/attachment.h"
#include "sandbox/world/curved_line.h"

namespace rubble {

class Body;

/// While fire is held, ties a balloon a second to what is aimed at.
class BaloonSpawner : public AttachingGun {
public:
    float baloon_shootCycle = 1;
    Ref<Object> baloon;
    /// A balloon has been tied.
    Event<Ref<Object>> onShot;

protected:
    float shootCycle() const override { return baloon_shootCycle; }
    void Attach(const AttachmentSpot& spot) override;
};

/// A balloon's rope.
class BaloonTieRenderScript : public lineBetweenObjects {};

/// Pulls upwards on the spring joint beside it, and bursts when its rope is stretched too far.
class BaloonScript : public Component {
public:
    Ref<Object> obj_tie_to;
    Ref<BaloonTieRenderScript> baloon_tie_script;
    float fly_force = 1;
    Ref<Body> rb;
    Ref<Body> main_obj_rb;
    /// While it is still there.
    Event<> onBurst;

    void SetObjTieTo(Ref<Object> tie) { obj_tie_to = tie; }
    void SetUpMainRB(Ref<Body> body) { main_obj_rb = body; }

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace rubble

// What changes the ways across the mesh without a rebuild: links and obstacles.
#pragma once

#include "engine/nav/nav_types.h"
#include "engine/scene/component.h"

namespace rubble {

/// A straight way between two points of the mesh, which agents take when they cannot walk to their destination.
/// Moving it is cheap. One on an agent's own object serves that agent alone.
class NavLink : public Component {
public:
    /// It is of no use until both are set and near the mesh.
    Ref<Object> start;
    Ref<Object> end;
    bool bidirectional = true;
    /// Whether it follows its two objects by itself.
    bool autoUpdatePositions = false;

    /// Moves its ends to where its two objects are now.
    void UpdatePositions();

    /// Where its ends were put, before they are snapped to the mesh.
    const LinkCrossing& span() const { return span_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    LinkCrossing span_;
};

/// An upright cylinder, standing on its object's position, that agents steer around. For things that move.
class NavObstacle : public Component {
public:
    float radius = 2;
    float height = 4;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rubble

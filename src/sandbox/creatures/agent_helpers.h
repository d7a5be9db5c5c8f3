// Small components that help a creature over what it cannot walk.
#pragma once

#include <optional>
#include <vector>

#include "engine/nav/nav_types.h"
#include "engine/scene/component.h"

namespace rubble {

class Body;
class NavAgent;

/// Hurries its agent across a link: faster for one step, and then straight to the end.
class CustomizeOffMeshLink : public Component {
public:
    Ref<NavAgent> agent;
    bool linking = false;
    float origSpeed = 0;
    /// Multiplies the agent's speed.
    float linkSpeed = 1;
    LinkCrossing _currLink;

private:
    void OnStart() override;
    void OnFixedStep() override;
};

/// Walks as near to a target as it can, then jumps to the nearest point of the target's own ground.
class AgentJumpToTarget : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Body> body;
    Ref<Object> Target;
    float ReachedStartPointDistance = 0.5f;
    /// A template with an agent and a `ReturnNavmeshInfo`, which scouts the landing.
    Ref<Object> DummyAgent;
    Vec3 EndJumpPosition;
    float MaxJumpableDistance = 80;
    float JumpTime = 0.6f;
    float AddToJumpHeight = 0;
    bool isStartedGettinPoint = false;

    /// Neither this nor the jump happens without a path.
    void GetStartPointAndMoveToPosition();
    void PerformJump();

private:
    void OnFrame() override;
    void ReadyToJump() { PerformJump(); }
    void FinishJump();

    Ref<Object> _dummyAgent;
    Vec3 JumpStartPoint;
    Vec3 JumpMidPoint;
    Vec3 JumpEndPoint;
    bool checkForStartPointReached = false;
    float JumpDistance = 0;
    std::vector<Vec3> _jumpPath;
    bool previousRigidBodyState = false;
};

/// Answers for the place where its agent stands.
class ReturnNavmeshInfo : public Component {
public:
    Ref<NavAgent> agent;

    bool IsOnNavMesh() const;
    /// The nearest to `position` that its agent can walk; none if it is off the mesh.
    std::optional<Vec3> ReturnClosestPointBackToAgent(Vec3 position) const;

private:
    void OnCreate() override;
};

/// Kills a creature that is falling too fast, when it is asked.
class SpeedMeasureToEvaluateFallForce : public Component {
public:
    Ref<Body> rigid;

    void MeasureForceToDestroy();

private:
    void OnStart() override;
};

}  // namespace rubble

/*
 * Moves creatures where walking does not suffice, and kills those that fall too fast. A jump is
 * spread over several calls: a walk to the nearest reachable point, a distance check in each
 * frame, a tween along three points, and FinishJump when that ends. During the flight the agent is
 * off and the body kinematic, so that neither works against the tween.
 */
#include "sandbox/creatures/agent_helpers.h"

#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {
namespace {

// The last corner is the target or, on a partial path, the point where the way ends. A path
// without corners gives no answer.
std::optional<Vec3> NearestReachable(const NavAgent& agent, Vec3 target) {
    const NavPath path = agent.CalculatePath(target);
    return path.corners.empty() ? std::nullopt : std::optional(path.corners.back());
}

}  // namespace

void CustomizeOffMeshLink::OnStart() {
    agent = Get<NavAgent>();
    origSpeed = agent->speed;
}

void CustomizeOffMeshLink::OnFixedStep() {
    // A crossing takes several steps: the first raises the speed and stores the link, the next
    // ones put the object at the link's end, and once back on the mesh it regains the speed read
    // in OnStart.
    if (agent->isOnLink() && !linking) {
        linking = true;
        agent->speed *= linkSpeed;
        _currLink = agent->currentLink();
    } else if (agent->isOnLink()) {
        object().SetPosition(_currLink.end);
    } else if (linking && agent->isOnMesh()) {
        linking = false;
        agent->SetVelocity({});
        agent->speed = origSpeed;
    }
}

void AgentJumpToTarget::GetStartPointAndMoveToPosition() {
    const std::optional<Vec3> start = NearestReachable(*agent, Target->position());
    if (!start) return;
    JumpStartPoint = *start;
    checkForStartPointReached = true;
    agent->SetStopped(false);
    agent->SetDestination(JumpStartPoint);
}

void AgentJumpToTarget::OnFrame() {
    if (!checkForStartPointReached || Distance(object().position(), JumpStartPoint) > ReachedStartPointDistance) return;
    ReadyToJump();
    if (agent->isOnMesh()) agent->SetStopped(true);
    checkForStartPointReached = false;
}

void AgentJumpToTarget::PerformJump() {
    if (_dummyAgent) _dummyAgent->Destroy();
    // The scout starts at the target and looks for a path back to here, so that path's last corner
    // is the landing on the target's own ground.
    _dummyAgent = DummyAgent->Copy(Target->position());
    const Vec3 here = object().position();
    const std::optional<Vec3> landing = _dummyAgent->Get<ReturnNavmeshInfo>()->ReturnClosestPointBackToAgent(here);
    if (!landing) return;

    JumpEndPoint = EndJumpPosition = *landing;
    // The peak lies above the middle: on level ground from x = 0 to x = 10, an agent 2 high with
    // nothing added passes 2 above x = 5.
    JumpMidPoint = (here + JumpEndPoint) / 2.0f + kUp * (agent->height + AddToJumpHeight);
    _jumpPath = {here, JumpMidPoint, JumpEndPoint};
    JumpDistance = Distance(here, JumpEndPoint);
    if (JumpDistance > MaxJumpableDistance) return game().log().Info("Too far to jump");

    previousRigidBodyState = body->kinematic();
    agent->SetEnabled(false);
    body->SetKinematic(true);
    game().tweens().FollowLocalPath(object(), _jumpPath, JumpTime).OnComplete(*this, &AgentJumpToTarget::FinishJump);
}

void AgentJumpToTarget::FinishJump() {
    isStartedGettinPoint = false;
    agent->SetEnabled(true);
    body->SetKinematic(previousRigidBodyState);
    if (_dummyAgent) _dummyAgent->Destroy();
}

void ReturnNavmeshInfo::OnCreate() { agent = Get<NavAgent>(); }

bool ReturnNavmeshInfo::IsOnNavMesh() const { return agent->isOnMesh(); }

std::optional<Vec3> ReturnNavmeshInfo::ReturnClosestPointBackToAgent(Vec3 position) const {
    return NearestReachable(*agent, position);
}

void SpeedMeasureToEvaluateFallForce::OnStart() { rigid = Get<Body>(); }

void SpeedMeasureToEvaluateFallForce::MeasureForceToDestroy() {
    // A creature whose agent is enabled is spared, whatever its speed. Zero health takes effect
    // where it is watched, as in KnucklesNextbotScript::OnFrame.
    if (rigid->speed() > MobBasicBehavior::kDeadlySpeed && !Get<NavAgent>()->enabled()) {
        Get<MobBasicBehavior>()->_health = 0;
    }
}

}  // namespace rubble

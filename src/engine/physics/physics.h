#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace rubble {

class Body;
class Collider;
class Object;

namespace physics {
class Simulation;
}

/// Queries skip this layer unless their mask names it.
inline constexpr Layer kIgnoreRaysLayer{2};
inline constexpr LayerMask kDefaultQueryLayers = LayerMask::All().Without(kIgnoreRaysLayer);

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kDefaultQueryLayers;
    bool triggers = true;
};

struct RayHit {
    Ref<Collider> collider;
    /// The collider's own object, and its body if it has one.
    Ref<Object> object;
    Ref<Body> body;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A game's physical world: its settings, and questions about where colliders are. Answers are always up to date
/// with the scene. See `Collider`, `Body`, `Joint`, `WheelCollider` and `CharacterController` for what lives in it.
///
/// Callbacks come after each step, on the collider's object and on its body's: first the triggers', then the
/// contacts'. Larger colliders hear of an enter before smaller ones, so a blast volume knows what it holds by the
/// time its projectile strikes. Trigger stays go on while bodies sleep; contact stays do not.
class Physics {
public:
    Physics();
    ~Physics();

    Vec3 gravity() const;
    void SetGravity(Vec3 gravity);
    /// All layers meet until told otherwise.
    bool LayersMeet(Layer a, Layer b) const;
    void SetLayersMeet(Layer a, Layer b, bool meet);
    /// Keeps two colliders from meeting for as long as both exist, active or not. Copies do not inherit it.
    void Ignore(Collider& a, Collider& b, bool ignore = true);

    // Casts skip a collider that they start in. The direction may have any length.

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
    /// One hit for each collider, nearest first.
    std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
    /// What a ball meets first on its way along the ray.
    std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                     QueryFilter filter = {});

    // Overlaps list colliders in the order they were enabled.

    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, QueryFilter filter = {});
    bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
    bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, QueryFilter filter = {});
    /// The solid colliders, but no wheels or characters, whose bounds reach into `region`. Their `geometry()` is what
    /// a navigation mesh is baked from.
    std::vector<Ref<Collider>> SolidsIn(const Bounds& region, LayerMask layers = LayerMask::All());

    /// Live bodies, and those of them that are being simulated.
    int bodyCount() const;
    int awakeBodyCount() const;

    // For `Game`.

    /// Before a fixed step's components: gives objects their simulated poses.
    void BeginStep();
    /// After them: simulates one fixed step and delivers its callbacks.
    void Step();
    /// After a frame's fixed steps: gives objects the poses that they had `fraction` of the way through the last step.
    void Interpolate(float fraction);
    /// True once in the world's life, after the first step in which a collider was crowded by more bodies than it is
    /// paired with: the rest pass through it until it moves.
    bool FirstCrowded();

    /// For the physics components.
    physics::Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<physics::Simulation> simulation_;
};

}  // namespace rubble

// Colliders give objects a form that rays, bodies and triggers meet.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace rubble {

class Body;

namespace physics {
struct Proxy;
class Simulation;
}  // namespace physics

/// How a solid feels. Two that touch use the mean of their frictions and the greater of their bounces.
struct Surface {
    float friction = 0.6f;
    /// 0 stops dead, 1 loses no speed.
    float bounce = 0;
};

/// A collider belongs to the nearest `Body` on or above its object; without one it is static, but may still be moved.
/// It follows its object's pose, scale and layer, and counts only while it is live.
///
/// Two colliders meet if they belong to different bodies, at least one has a body or is a character controller, and
/// neither their layers nor `Physics::Ignore` keep them apart. If one is a trigger they get the trigger callbacks,
/// otherwise the contact callbacks. A collider that is switched off or destroyed leaves without an exit.
///
/// A trigger whose callbacks must not reach the body above it gets a kinematic body of its own. It still does not
/// meet that body's triggers.
class Collider : public Component {
public:
    /// A trigger notices what overlaps it and stops nothing.
    bool isTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger);
    const Surface& surface() const { return surface_; }
    Collider& SetSurface(const Surface& surface);

    /// The body it belongs to, or none.
    Ref<Body> body() const;
    virtual Geometry geometry() const = 0;
    /// The box around it in the world.
    Bounds bounds() const { return geometry().bounds(); }
    /// The point on or in it that is nearest to `point`.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const Object& origin) override;
    void OnReparented() override;
    void OnLayerChanged() override;

protected:
    /// To be called when `geometry()` has changed for another reason than a move.
    void Reshaped();
    /// Its record in the simulation, while it is live.
    physics::Proxy* proxy() const { return *proxy_; }

private:
    friend class Physics;
    friend class physics::Simulation;

    bool Ignores(const Collider& other) const;
    void Refilter();

    Surface surface_;
    bool trigger_ = false;
    Native<physics::Proxy*> proxy_;
    Native<std::vector<Ref<Collider>>> ignored_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size_(size), center_(center) {}

    Vec3 size() const { return size_; }
    Vec3 center() const { return center_; }
    BoxCollider& SetSize(Vec3 size);
    BoxCollider& SetCenter(Vec3 center);
    Geometry geometry() const override;

private:
    Vec3 size_;
    Vec3 center_;
};

/// It stays round, growing with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius_(radius), center_(center) {}

    float radius() const { return radius_; }
    Vec3 center() const { return center_; }
    SphereCollider& SetCenter(Vec3 center);
    Geometry geometry() const override;

private:
    float radius_;
    Vec3 center_;
};

/// A capsule along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : radius_(radius), height_(height), center_(center) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    Vec3 center() const { return center_; }
    CapsuleCollider& SetSize(float radius, float height);
    CapsuleCollider& SetCenter(Vec3 center);
    Geometry geometry() const override;

private:
    float radius_;
    float height_;
    Vec3 center_;
};

/// A collider of any form; see `CollisionShape`. Until it has a shape it meets nothing.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionShape> shape = nullptr, bool convex = false)
        : shape_(std::move(shape)), convex_(convex) {}

    const std::shared_ptr<const CollisionShape>& shape() const { return shape_; }
    /// Wakes what rests on it. Its body's velocity, its ignored pairs and the touches that go on are kept.
    MeshCollider& SetShape(std::shared_ptr<const CollisionShape> shape);
    /// Whether it uses the shape's hull, which is much cheaper on a moving body.
    bool convex() const { return convex_; }
    MeshCollider& SetConvex(bool convex);
    Geometry geometry() const override;

private:
    std::shared_ptr<const CollisionShape> shape_;
    bool convex_;
};

/// A touch between two solid colliders, as one of them sees it. An exit has no point, normal or impulse.
struct Contact {
    /// The other collider, and its body if it has one.
    Ref<Collider> collider;
    Ref<Body> body;
    /// The object of the other body, or without one that of the other collider.
    Ref<Object> object;
    Ref<Collider> ownCollider;

    /// The deepest point of the touch.
    Vec3 point;
    /// Points from the other collider towards this one.
    Vec3 normal;
    /// The other's velocity less this one's, before the touch changed them.
    Vec3 relativeVelocity;
    /// The push that this side got in this step.
    Vec3 impulse;
};

}  // namespace rubble

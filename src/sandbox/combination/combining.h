// The components of a creature that turns into a hybrid with another that it touches.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/combination/combinations.h"

namespace rubble {

class Animator;
class Body;
class EntetyFactory;

/// The body that was met.
struct CollisionData {
    explicit CollisionData(Body& body);

    const Ref<Object> transform;
    const Ref<Body> rigidbody;
};

enum class TypeDetecting { CollisionOnly, TriggerOnly, AllTypes };

/// Announces the rigid bodies that its object meets.
class CollisionTrigger : public Component {
public:
    Event<CollisionData> OnDetection;
    TypeDetecting _typeDetecting = TypeDetecting::CollisionOnly;

private:
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

class BaseCombinatorialBehavior : public Component {
public:
    virtual void Combine(MobBasicBehavior& other) = 0;
    virtual bool CanCombine(const MobBasicBehavior& other) const = 0;
};

class BaseCombinatorialTransformation : public Component {
public:
    virtual void StartTransformation(MobBasicBehavior& other, const HybridData& hybrid) = 0;
};

/// Combines with the first creature of a fitting kind that it touches.
class SimpleCombinatorialBehavior : public BaseCombinatorialBehavior {
public:
    Ref<MobBasicBehavior> _body;
    Ref<CollisionTrigger> _collisionTrigger;
    Ref<BaseCombinatorialTransformation> _transformation;

    void Construct(CombinationService& combinator) { _combinator = &combinator; }
    void Combine(MobBasicBehavior& other) override;
    bool CanCombine(const MobBasicBehavior& other) const override;

private:
    void OnInject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnColliding(const CollisionData& met);

    CombinationService* _combinator = nullptr;
    bool _isTransformation = false;
};

/// Dives into the host, which vanishes in a cloud, out of which the hybrid pops. It takes 3.43 s.
class SimpleCombinatorialTransformation : public BaseCombinatorialTransformation {
public:
    /// A template.
    Ref<Object> _transformationEffect;
    Ref<Animator> _animator;
    Ref<Object> _model;

    void Construct(EntetyFactory& factory) { _entetyFactory = &factory; }
    void StartTransformation(MobBasicBehavior& other, const HybridData& hybrid) override;

private:
    /// What the hybrid takes over from a host that is gone by then.
    struct Heritage {
        Vec3 position;
        float heading;
        Ref<MobsController> registry;
        Ref<Object> player;
    };

    void OnInject(Container& container) override;
    Routine Transform(Ref<MobBasicBehavior> host, HybridData hybrid);
    void Seize(MobBasicBehavior& host);
    void ShowEffect();
    MobBasicBehavior& Hatch(const HybridData& hybrid, const Heritage& heritage);

    EntetyFactory* _entetyFactory = nullptr;
    Ref<Object> _currentTransformationEffect;
};

}  // namespace rubble

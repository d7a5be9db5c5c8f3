#pragma once

#include <array>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

/// The life cycle of every object and component: waking, stepping, copying and destroying. For the engine's own use.
class World {
public:
    explicit World(Game& game) : game_(game) {}

    /// Runs `call`, and logs what it throws as a fault of `component`.
    template <class Call>
    void Guard(Component& component, Call&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            Report(component, failure);
        }
    }

    int objectCount() const { return objectCount_; }

    // The frame

    /// Starts the components that became live since the last call, and admits them to the steps.
    void StartPending();
    /// Gives one of the three kinds of step to every live component that wants it, starting new ones first.
    void Step(Callback step);
    void DestroyDoomed();
    /// Frees what was removed. No callback or routine may be running.
    void FreeRemoved();

    // Objects and components

    /// An inactive object that has no place in a scene yet.
    Object& NewObject(std::string name);
    void Enrol(Component& component);
    /// An inactive copy of a tree that has no place in a scene yet.
    Object& CopyTree(const Object& original);
    /// Brings the trees' active flags up to date and makes the callbacks that follow.
    void Refresh(std::span<Object* const> trees);
    void Refresh(Object& tree);
    /// Makes the callbacks that one component is owed.
    void Refresh(Component& component);
    void SetAwake(Scene& scene, bool awake);

    void Doom(Entity& entity) { doomed_.emplace_back(entity); }
    void DoomAt(double time, Object& object) { condemned_.push_back({time, object}); }
    void Destroy(Object& tree);
    void Destroy(Component& component);
    /// Destroys every object of the scenes. All get their last callbacks before the first is gone.
    void Clear(std::span<Scene* const> scenes);

    Object::Match FindFirst(const TypeQuery& query, Search search) const;
    std::vector<Object::Match> FindEvery(const TypeQuery& query, Search search) const;

private:
    struct Condemned {
        double time;
        Ref<Object> object;
    };
    using Components = std::vector<Component*>;
    /// The components of one order that take a kind of step.
    struct Ordered {
        int order;
        std::vector<Ref<Component>> components;
    };

    void Report(const Component& component, const std::exception& failure);
    /// What `component` followed, by the name of the field where the handle lies in a component that lists it.
    std::string Followed(const Component& component, const DeadRef& failure) const;
    const Component* OwnerOf(const void* handle, const Component& near) const;
    void CheckNeeds(const Component& component);
    void Bind(Entity& entity, Slot& slot);
    void Register(Component& component, Slot& slot);
    void Unregister(Component& component);
    void Admit(Component& component);

    Object& CopyObjects(const Object& original, std::vector<std::pair<const Object*, Object*>>& pairs);

    void SpreadActivity(Object& object, Components& changed);
    void Create(Component& component);
    void UpdateLiveness(Component& component);

    bool BidFarewell(Object& tree);
    void BidFarewell(Component& component);
    void Bury(Object& tree);

    enum class Kinship : std::uint8_t { Unknown, Related, Unrelated };

    template <class Visit>
    void ForEachMatch(const TypeQuery& query, Search search, Visit visit) const;

    Game& game_;
    std::uint64_t nextSerial_ = 1;
    int objectCount_ = 0;
    std::vector<Components> instances_;  ///< By `ComponentType::id`.
    /// By `TypeQuery::id`, then by `ComponentType::id`: whether components of that class answer the query, learnt
    /// from the first one looked at. A lookup reads this rather than a component of every class, which for a
    /// scene of many objects is mostly out of the cache.
    mutable std::vector<std::vector<Kinship>> kinship_;
    std::vector<Ref<Component>> pending_;
    /// By kind of step, then by order, lowest first.
    std::array<std::vector<Ordered>, 3> steps_;
    std::vector<Ref<Entity>> doomed_;
    std::vector<Condemned> condemned_;
    std::vector<std::unique_ptr<Entity>> removed_;
};

}  // namespace rubble

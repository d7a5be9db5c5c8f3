/*
 * Carries objects and components through their lives: registering, copying, waking, stepping,
 * destroying and finding them. Refresh settles the activity flags of a tree, then makes the
 * OnCreate, OnEnable and OnDisable calls; going live puts a component in pending_, from which
 * StartPending admits it to the step lists and starts it. Step runs those lists. Destruction makes
 * the last callbacks, takes the entity out of the registers and moves it to removed_, so its
 * memory lasts until FreeRemoved. Callbacks may change the world, so flags are set before a
 * callback and checked again after it.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/game.h"
#include "engine/scene/scene.h"

namespace rubble {
namespace {

constexpr Callback kSteps[] = {Callback::FixedStep, Callback::Frame, Callback::LateFrame};
// Parallel to kSteps. StepIndex also relies on the enumerators following one another in this
// order.
constexpr void (Component::*kStepMethods[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};

int StepIndex(Callback step) { return static_cast<int>(step) - static_cast<int>(kSteps[0]); }

bool StartsOrSteps(const ComponentType& type) {
    return type.Wants(Callback::Start) || std::ranges::any_of(kSteps, [&](Callback step) { return type.Wants(step); });
}

constexpr auto kOrderOf = [](const auto& component) { return component->type().order(); };

std::uintptr_t Address(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

}  // namespace

void World::Report(const Component& component, const std::exception& failure) {
    const auto* const dead = dynamic_cast<const DeadRef*>(&failure);
    game_.log().Error("{} on {}: {}", component.type().name(), component.object().path(),
                      dead && dead->handle() ? Followed(component, *dead) : failure.what());
}

// Names the empty reference by its address: the component whose memory holds it is found first,
// then the field by its listing in Needs. A handle at 0x1030, in a component at 0x1000 that does
// not list it, is reported as byte 48.
std::string World::Followed(const Component& component, const DeadRef& failure) const {
    const std::string type = PlainName(failure.type());
    const Component* const owner = OwnerOf(failure.handle(), component);
    if (!owner) return "followed an empty " + type;

    References needs;
    owner->Needs(needs);
    const References::Need* const need = needs.Find(failure.handle());
    const std::string field = need ? fmt::format("{} ({})", need->name, type)
                                   : fmt::format("{} at byte {}", type,
                                                 Address(failure.handle()) - Address(dynamic_cast<const void*>(owner)));
    if (owner == &component) return fmt::format("followed its empty {}", field);
    return fmt::format("followed the empty {} of {} on {}", field, owner->type().name(), owner->object().path());
}

/// The component that `handle` lies inside, `near` or another, or null.
const Component* World::OwnerOf(const void* handle, const Component& near) const {
    const auto within = [place = Address(handle)](const Component& component) {
        // Casting to void gives the start of the complete object, whichever base the reference is
        // to.
        const std::uintptr_t start = Address(dynamic_cast<const void*>(&component));
        return place >= start && place - start < component.type().size();
    };
    if (within(near)) return &near;
    // Only a failure gets here, so a walk over every component costs nothing that matters.
    for (const Components& list : instances_) {
        for (const Component* other : list) {
            if (within(*other)) return other;
        }
    }
    return nullptr;
}

// Only logs; OnStart runs all the same.
void World::CheckNeeds(const Component& component) {
    References needs;
    component.Needs(needs);
    for (const References::Need& need : needs.list()) {
        if (need.set) continue;
        game_.log().Error("{} on {} starts without its {} ({})", component.type().name(), component.object().path(),
                          need.name, PlainName(*need.type));
    }
}

// The frame

void World::StartPending() {
    // OnStart may bring further components to life; they gather in the emptied pending_ and make
    // the next batch.
    while (!pending_.empty()) {
        auto batch = std::exchange(pending_, {});
        // Sorting follows the references, so dead ones have to go first.
        PruneDead(batch);
        std::ranges::stable_sort(batch, {}, kOrderOf);
        for (const Ref<Component>& ref : batch) {
            Component* const component = ref.get();
            if (!component || !component->live_) continue;
            // Comes before the started_ test, because a component that slept and woke again needs
            // its step lists back but no second OnStart.
            Admit(*component);
            if (std::exchange(component->started_, true)) continue;
            if (game_.checksNeeds()) CheckNeeds(*component);
            Guard(*component, [&] { component->OnStart(); });
        }
    }
}

void World::Admit(Component& component) {
    const int order = kOrderOf(&component);
    for (const Callback step : kSteps) {
        const int bit = 1 << StepIndex(step);
        // A component that slept and woke before Step tidied up is still listed, and its bit keeps
        // it from being added twice.
        if (!component.type().Wants(step) || component.stepLists_ & bit) continue;
        component.stepLists_ |= bit;
        // A step runs the orders in turn, and each order in the order that its components were admitted in.
        auto& lists = steps_[StepIndex(step)];
        // With lists for orders 0 and 10, order 5 finds the list of 10 and gets a new one before
        // it.
        auto list = std::ranges::lower_bound(lists, order, {}, &Ordered::order);
        if (list == lists.end() || list->order != order) list = lists.insert(list, {order, {}});
        list->components.emplace_back(component);
    }
}

void World::Step(Callback step) {
    StartPending();
    const int index = StepIndex(step);
    // Only `StartPending` adds to the lists, so they hold still while the callbacks run.
    for (Ordered& list : steps_[index]) {
        for (const Ref<Component>& ref : list.components) {
            Component* const component = ref.get();
            if (component && component->live_) Guard(*component, [&] { (component->*kStepMethods[index])(); });
        }
    }
    for (Ordered& list : steps_[index]) {
        std::erase_if(list.components, [&](const Ref<Component>& ref) {
            // Clearing the bit lets Admit list it again when it next goes live.
            if (ref && !ref->live_) ref->stepLists_ &= ~(1 << index);
            return !ref || !ref->live_;
        });
    }
}

void World::DestroyDoomed() {
    std::erase_if(condemned_, [&](const Condemned& entry) {
        const bool due = entry.object && entry.time <= game_.clock().preciseTime();
        if (due) Doom(*entry.object);
        return due || !entry.object;
    });
    while (!doomed_.empty()) {
        for (const Ref<Entity>& entity : std::exchange(doomed_, {})) {
            if (const auto object = entity.As<Object>()) Destroy(*object);
            if (const auto component = entity.As<Component>()) Destroy(*component);
        }
    }
}

// The list is emptied before the destructors run, so one that reaches removed_ finds it whole.
void World::FreeRemoved() { std::exchange(removed_, {}); }

// Making and copying

void World::Bind(Entity& entity, Slot& slot) {
    entity.slot_ = &slot;
    slot.target = &entity;
}

Object& World::NewObject(std::string name) {
    Object& object = *new Object(game_, std::move(name));
    object.id_ = nextSerial_++;
    Bind(object, Slot::Acquire());
    ++objectCount_;
    return object;
}

void World::Enrol(Component& component) { Register(component, Slot::Acquire()); }

void World::Register(Component& component, Slot& slot) {
    Bind(component, slot);
    component.serial_ = nextSerial_++;
    const std::size_t id = component.type().id();
    if (id >= instances_.size()) instances_.resize(id + 1);
    component.typeIndex_ = static_cast<std::uint32_t>(instances_[id].size());
    instances_[id].push_back(&component);
}

// The last of the list fills the gap: taking out index 1 of 5 moves index 4 to 1. So a list does
// not keep creation order, and lookups go by serial_.
void World::Unregister(Component& component) {
    Components& list = instances_[component.type().id()];
    list.back()->typeIndex_ = component.typeIndex_;
    list[component.typeIndex_] = list.back();
    list.pop_back();
    std::exchange(component.slot_, nullptr)->Release();
}

// Works in passes: CopyObjects makes the objects and a slot for each component, then the
// components are copied and bound to those slots. The result has no parent or scene and is not
// woken here; that is left to the caller.
Object& World::CopyTree(const Object& original) {
    if (!original.alive()) DeadRef::Throw(typeid(Ref<Object>));

    // Everything gets its handle first, so that a `Ref` finds its target's twin whichever is copied first.
    std::vector<std::pair<const Object*, Object*>> pairs;
    Object& root = CopyObjects(original, pairs);
    for (const auto& [from, to] : pairs) {
        to->components_.reserve(from->components_.size());
        for (const auto& component : from->components_) {
            Component& copy = *to->components_.emplace_back(component->type().Copy(*component));
            copy.object_ = to;
            copy.type_ = component->type_;
            // This is the slot acquired by CopyObjects, which references copied earlier may
            // already lead to.
            Register(copy, *component->slot_->twin);
        }
    }
    // Left set, the twins would redirect later ordinary copies of references to the originals.
    for (const auto& [from, to] : pairs) {
        from->slot_->twin = nullptr;
        for (const auto& component : from->components_) component->slot_->twin = nullptr;
    }
    return root;
}

Object& World::CopyObjects(const Object& original, std::vector<std::pair<const Object*, Object*>>& pairs) {
    Object& copy = NewObject(original.name_);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.watchesMoves_ = original.watchesMoves_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;

    pairs.emplace_back(&original, &copy);
    original.slot_->twin = copy.slot_;
    for (const auto& component : original.components_) component->slot_->twin = &Slot::Acquire();

    copy.children_.reserve(original.children_.size());
    for (const Object* child : original.children_) {
        copy.children_.push_back(&CopyObjects(*child, pairs));
        copy.children_.back()->parent_ = &copy;
    }
    return copy;
}

// Waking and sleeping

void World::SetAwake(Scene& scene, bool awake) {
    scene.awake_ = awake;
    Refresh(scene.roots_.view());
}

void World::Refresh(Object& tree) { Refresh(std::array{&tree}); }

// Takes three stages: flags, then falling asleep, then waking by order. The plain pointers in
// changed outlast a component's destruction by a callback, because its memory is kept until
// FreeRemoved, which must not be called meanwhile; its dying_ flag turns the later calls into
// no-ops.
void World::Refresh(std::span<Object* const> trees) {
    // All flags are settled before the first callback, which may change them again or remove anything.
    Components changed;
    for (Object* tree : trees) SpreadActivity(*tree, changed);
    // Stable, so components of equal order keep the order of the tree walk.
    if (!std::ranges::is_sorted(changed, {}, kOrderOf)) std::ranges::stable_sort(changed, {}, kOrderOf);

    // Components fall asleep in the reverse of the order they wake in.
    for (auto component = changed.rbegin(); component != changed.rend(); ++component) {
        if (!(*component)->object().active_) UpdateLiveness(**component);
    }
    for (auto first = changed.begin(); first != changed.end();) {
        // Components of one order are created together before the first is enabled. With A and B
        // of order 0 and C of order 5: create A and B, enable A and B, create C, enable C.
        const auto last = std::ranges::upper_bound(first, changed.end(), kOrderOf(*first), {}, kOrderOf);
        std::for_each(first, last, [this](Component* component) { Create(*component); });
        std::for_each(first, last, [this](Component* component) { UpdateLiveness(*component); });
        first = last;
    }
}

void World::Refresh(Component& component) {
    Create(component);
    UpdateLiveness(component);
}

void World::SpreadActivity(Object& object, Components& changed) {
    const bool above = object.parent_ ? object.parent_->active_ : object.scene_ && object.scene_->awake_;
    const bool active = above && object.activeSelf_ && !object.dying_;
    // An unchanged object ends the descent, since what lies below depends on this flag and on its
    // own.
    if (std::exchange(object.active_, active) == active) return;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : object.children_) SpreadActivity(*child, changed);
}

void World::Create(Component& component) {
    if (component.created_ || component.dying_ || !component.object().active_) return;
    // Set first, so a Refresh from within OnCreate does not call it again.
    component.created_ = true;
    Guard(component, [&] { component.OnCreate(); });
}

// Recomputes live_ from the other flags and makes a callback on a change alone, so a repeated call
// does nothing.
void World::UpdateLiveness(Component& component) {
    const bool live = component.created_ && component.enabled_ && !component.dying_ && component.object().active_;
    if (std::exchange(component.live_, live) == live) return;
    const ComponentType& type = component.type();
    // Queued on each wake, not just the first, because Step drops sleeping components from its
    // lists.
    if (live && (StartsOrSteps(type) || (type.listsNeeds() && game_.checksNeeds()))) pending_.emplace_back(component);
    Guard(component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

// Destroying

void World::Destroy(Object& tree) {
    // The flag stops a callback from destroying the same tree a second time, and makes Refresh put
    // the tree to sleep.
    if (!tree.alive() || std::exchange(tree.dying_, true)) return;
    Refresh(tree);
    while (BidFarewell(tree)) {
    }
    // A last callback may have destroyed an ancestor, and this tree with it.
    if (!tree.alive()) return;
    tree.Unlink();
    Bury(tree);
}

void World::Destroy(Component& component) {
    if (!component.alive() || component.dying_) return;
    BidFarewell(component);
    // Its last callback may have destroyed its object, and Bury then dealt with this component.
    if (!component.alive()) return;
    Unregister(component);
    auto& siblings = component.object().components_;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved rather than freed, since a callback of this component may still be running.
    removed_.push_back(std::move(*owner));
    siblings.erase(owner);
}

void World::Clear(std::span<Scene* const> scenes) {
    // Goes through the scenes stage by stage, so that during the last callbacks the objects of the
    // other leaving scenes still exist.
    for (Scene* scene : scenes) SetAwake(*scene, false);
    for (Scene* scene : scenes) {
        for (Object* root : std::vector(scene->roots_.view().begin(), scene->roots_.view().end())) BidFarewell(*root);
    }
    for (Scene* scene : scenes) {
        while (!scene->roots_.empty()) Destroy(*scene->roots_.back());
    }
}

/// Returns whether any component was still owed its last callbacks; those may have added others.
bool World::BidFarewell(Object& tree) {
    bool any = false;
    for (const Ref<Component>& component : tree.GetAllInChildren<Component>(Search::Everything)) {
        // Callbacks made earlier in this walk may have destroyed a component or moved it out of
        // the tree.
        if (!component || component->dying_ || !component->object().IsWithin(tree)) continue;
        BidFarewell(*component);
        any = true;
    }
    return any;
}

void World::BidFarewell(Component& component) {
    // Marking it first makes UpdateLiveness see it as not live, so OnDisable comes before
    // OnDestroy.
    component.dying_ = true;
    UpdateLiveness(component);
    if (component.created_) Guard(component, [&] { component.OnDestroy(); });
}

void World::Bury(Object& tree) {
    for (Object* child : std::exchange(tree.children_, {})) Bury(*child);
    for (const auto& component : tree.components_) Unregister(*component);
    tree.parent_ = nullptr;
    tree.dying_ = true;
    std::exchange(tree.slot_, nullptr)->Release();
    removed_.emplace_back(&tree);
    --objectCount_;
}

// Lookup

template <class Visit>
void World::ForEachMatch(const TypeQuery& query, Search search, Visit visit) const {
    // Kinship is remembered per query and component type, so the cast that settles it is made
    // once. visit must not add or remove components, as the lists are being walked.
    if (query.id() >= kinship_.size()) kinship_.resize(query.id() + 1);
    std::vector<Kinship>& kinship = kinship_[query.id()];
    if (kinship.size() < instances_.size()) kinship.resize(instances_.size(), Kinship::Unknown);
    for (std::size_t type = 0; type < instances_.size(); ++type) {
        const Components& list = instances_[type];
        if (list.empty()) continue;
        if (kinship[type] == Kinship::Unknown) {
            // One instance answers for its type; a type with an empty list stays Unknown until it
            // has one.
            kinship[type] = list[0]->type().Cast(*list[0], query) ? Kinship::Related : Kinship::Unrelated;
        }
        if (kinship[type] == Kinship::Unrelated) continue;
        for (Component* component : list) {
            if (search == Search::Everything || component->object().active_) visit(*component);
        }
    }
}

Object::Match World::FindFirst(const TypeQuery& query, Search search) const {
    Component* oldest = nullptr;
    ForEachMatch(query, search, [&](Component& component) {
        if (!oldest || component.serial_ < oldest->serial_) oldest = &component;
    });
    return oldest ? Object::Match{oldest, oldest->type().Cast(*oldest, query)} : Object::Match{};
}

std::vector<Object::Match> World::FindEvery(const TypeQuery& query, Search search) const {
    Components found;
    ForEachMatch(query, search, [&](Component& component) { found.push_back(&component); });
    // Serial numbers rise with registration, so sorting by them restores the order that the type
    // lists have lost.
    std::ranges::sort(found, {}, &Component::serial_);
    std::vector<Object::Match> matches;
    matches.reserve(found.size());
    for (Component* component : found) matches.push_back({component, component->type().Cast(*component, query)});
    return matches;
}

}  // namespace rubble

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

/// What a template is, which decides how it is placed and where it is listed.
enum class SpawnKind { None, Nextbot, Enemy, Ally, Vehicle, Building, Prop, Deferred };

/// The registry of all that was put into a sandbox map, and the switch that wakes its creatures.
///
/// The lists may hold dead entries: only the creature lists are pruned every frame. What lives above the world and
/// must answer the registry's operations listens to its events: the creatures and the evil vehicles stop themselves,
/// and the block builder frees its cells.
class MobsController : public Component {
public:
    using List = std::vector<Ref<Object>>;

    List nextbots;
    List enemies;
    List allies;
    List vehicles;
    List evil_cars;
    /// Also props and planted mines.
    List buildings;
    List blocks;
    List portals;
    /// The block builder, which is none on a map without one. The registry only holds it, as a component that it need
    /// not know: the builder hears `onEraseAllObjects`.
    Ref<Component> _builder_mech_controller;
    Ref<Object> _player;
    /// Creatures and evil vehicles stay idle until this is set.
    bool isSmthActive = false;

    /// Raised by `StopAllMobs` once the world is idle. Each listed creature and evil vehicle stops on it; what is
    /// in no list goes on.
    Event<> onStopAllMobs;
    /// Raised by `EraseAllObjects` once everything listed is on its way out.
    Event<> onEraseAllObjects;

    /// Adds `object` to `list`, unless it is there.
    static void Enlist(List& list, Object& object);
    static void Delist(List& list, const Object& object);
    static bool IsListed(const List& list, const Object& object);
    /// Whether it is a nextbot, an enemy or an ally of this registry.
    bool ListsCreature(const Object& object) const;
    /// Adds `object` to the list of its kind, if the kind has one.
    void Register(Object& object, SpawnKind kind);

    int creatureCount() const { return static_cast<int>(nextbots.size() + enemies.size() + allies.size()); }

    /// Destroys everything listed but the map's own vehicles.
    void EraseAllObjects();
    void StopAllMobs();
    void TurnOnSmthActive() { isSmthActive = true; }

private:
    void OnFrame() override;
    void DeleteConts();
};

}  // namespace rubble

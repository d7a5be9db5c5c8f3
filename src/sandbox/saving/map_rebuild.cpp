// The half of the map saver that turns records back into objects.
#include <exception>
#include <optional>
#include <utility>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/scene/container.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/props/props.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/weapons/syringe.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

using List = MobsController::List;

/// A vehicle drops onto its wheels, instead of starting with them in the ground.
constexpr float kVehicleLift = 0.7f;

// Beyond these a file's numbers would break the physics.
constexpr float kFarthest = 100'000;
constexpr float kSmallestScale = 0.001f;
constexpr float kLargestScale = 1000;

/// What every kind of record says of its object. Without a scale, the object keeps its template's.
struct SavedObject {
    std::string_view name;
    Vec3 position;
    Vec3 angles;
    std::optional<Vec3> scale;
};

bool IsWithin(Vec3 v, float least, float most) { return glm::clamp(v, least, most) == v; }

bool IsSane(const SavedObject& saved) {
    return IsWithin(saved.position, -kFarthest, kFarthest) &&
           IsWithin(glm::abs(saved.scale.value_or(Vec3(1))), kSmallestScale, kLargestScale);
}

List Named(const List& templates, std::string_view name) {
    List found;
    for (const Ref<Object>& original : templates) {
        if (original && original->name() == name) found.push_back(original);
    }
    return found;
}

}  // namespace

/// One pass over a record. It lives in the frame of the controller's routine, and so ends with the scene.
class JsonSaveLoadController::Rebuild {
public:
    Rebuild(JsonSaveLoadController& saver, bool spread, Vec3 offset)
        : saver_(saver),
          catalogue_(*saver.mobs_for_spawn_script),
          registry_(*saver.mob_contr),
          spread_(spread),
          offset_(offset) {}

    /// A fault in one record costs only that record.
    template <class Record>
    Routine Each(const std::vector<Record>* records, void (Rebuild::*make)(const Record&)) {
        for (const Record& record : *records) {
            try {
                (this->*make)(record);
            } catch (const std::exception& failure) {
                saver_.game().log().Error("A saved object could not be rebuilt: {}", failure.what());
            }
            if (spread_) co_await NextFrame();
        }
    }

    void MakeNextbot(const Item::Mob& record) { MakeCreatures(record, {catalogue_.nextbots, registry_.nextbots}); }
    void MakeEnemy(const Item::Mob& record) { MakeOnSide(record, enemies(), allies()); }
    void MakeAlly(const Item::Mob& record) { MakeOnSide(record, allies(), enemies()); }

    void MakeVehicle(const Item::Vehicle& record) {
        const SavedObject saved{record.veh_name, record.veh_pos + kUp * kVehicleLift, record.veh_rot};
        for (const Ref<Object>& vehicle : Make(saved, Named(catalogue_.vehicles, saved.name), registry_.vehicles)) {
            const auto blocks = vehicle->Get<VoxelCarBlocksBuildedManager>();
            if (!blocks) continue;
            for (const Car_Block& block : record.car_blocks_manager.added_blocks) {
                blocks->AttachBlock(block, saver_.car_build_blocks, saver_.multicolor_block_init);
            }
        }
    }

    void MakeBuilding(const Item::Building& record) {
        const SavedObject saved{record.building_name, record.building_pos, record.building_rot};
        for (const Ref<Object>& building : MakeOrFallBack(saved, catalogue_.buildings, registry_.buildings)) {
            if (const auto preview = building->Get<PropTemplateScript>()) preview->SetThatItIsntTemplate();
        }
    }

    void MakeBlock(const Item::Block& record) {
        MakeOrFallBack({record.block_name, record.block_pos, record.block_rot, record.block_loc_size},
                       saver_.build_blocks, registry_.blocks);
    }

    void MakePortal(const Item::PortalData& record) {
        const bool isExit = record.portalType == Portal::PortalType::Exit;
        const SavedObject saved{record.portal_name, record.portal_pos, record.portal_rot, record.portal_loc_size};
        for (const Ref<Object>& made : MakeOrFallBack(saved, catalogue_.portals, registry_.portals)) {
            Portal& portal = *made->Get<Portal>();
            portal.Set(isExit ? Portal::PortalType::Exit : Portal::PortalType::Entry);
            if (isExit && lastPortal_) LinkPortals(*lastPortal_, portal);
            lastPortal_ = portal;
        }
    }

private:
    struct Side {
        const List& templates;
        List& listed;
    };

    Side enemies() const { return {catalogue_.enemies, registry_.enemies}; }
    Side allies() const { return {catalogue_.allies, registry_.allies}; }

    /// A copy of each of `originals`, entered in `listed`.
    List Make(const SavedObject& saved, const List& originals, List& listed) {
        if (!IsSane(saved)) {
            saver_.game().log().Warning("The saved \"{}\" is left out: its place or size is absurd", saved.name);
            return {};
        }
        List made;
        for (const Ref<Object>& original : originals) {
            Object& copy = saver_.Create(*original, {saved.position + offset_, Euler(saved.angles)}).SetActive(true);
            if (saved.scale) copy.SetLocalScale(*saved.scale);
            // Some creatures list themselves as they are made.
            if (listed.empty() || listed.back() != copy) listed.emplace_back(copy);
            made.emplace_back(copy);
        }
        return made;
    }

    List MakeOrFallBack(const SavedObject& saved, const List& templates, List& listed) {
        const List originals = Named(templates, saved.name);
        return Make(saved, originals.empty() ? Named(catalogue_.reserve_list_of_objcs, saved.name) : originals, listed);
    }

    List MakeCreatures(const Item::Mob& record, Side side) {
        const SavedObject saved{record.mob_name, record.mob_pos, record.mob_rot, record.mob_loc_size};
        return MakeOrFallBack(saved, side.templates, side.listed);
    }

    void MakeOnSide(const Item::Mob& record, Side own, Side other) {
        // The virus can mark a creature without turning it, and then the template is of its own side.
        const bool changedSides = record.is_virused && (!Named(other.templates, record.mob_name).empty() ||
                                                        Named(own.templates, record.mob_name).empty());
        for (const Ref<Object>& creature : MakeCreatures(record, changedSides ? other : own)) {
            if (changedSides) {
                saver_.syringe_for_virus_change->SetVirusToMob(*creature);
            } else if (record.is_virused) {
                creature->Get<MobBasicBehavior>()->isVirused = true;
            }
        }
    }

    JsonSaveLoadController& saver_;
    const MobsForSpawnScript& catalogue_;
    MobsController& registry_;
    bool spread_;
    Vec3 offset_;
    Ref<Portal> lastPortal_;
};

RoutineHandle JsonSaveLoadController::SpawnAndSetUpObjs(std::shared_ptr<const Item> record, bool async, Vec3 offset) {
    return Run(RebuildRecords(std::move(record), async, offset));
}

Routine JsonSaveLoadController::RebuildRecords(std::shared_ptr<const Item> record, bool async, Vec3 offset) {
    Rebuild rebuild(*this, async, offset);
    co_await rebuild.Each(&record->nextbots, &Rebuild::MakeNextbot);
    co_await rebuild.Each(&record->enemies, &Rebuild::MakeEnemy);
    co_await rebuild.Each(&record->allies, &Rebuild::MakeAlly);
    co_await rebuild.Each(&record->vehicles, &Rebuild::MakeVehicle);
    co_await rebuild.Each(&record->buildings, &Rebuild::MakeBuilding);
    game().log().Info("{}", record->build_blocks.size());
    co_await rebuild.Each(&record->build_blocks, &Rebuild::MakeBlock);
    co_await rebuild.Each(&record->portals, &Rebuild::MakePortal);
    MakeAllObjectsMovable();
}

Object& JsonSaveLoadController::Create(const Object& original, const Pose& pose) {
    Object& copy = _container->Instantiate(original, pose);
    if (const Ref<Body> body = copy.Get<Body>()) MakeStatic(*_staticObjects.emplace_back(body));
    return copy;
}

void JsonSaveLoadController::MakeAllObjectsMovable() {
    for (const Ref<Body>& body : std::exchange(_staticObjects, {})) {
        if (body) MakeMovable(*body);
    }
}

void JsonSaveLoadController::MakeStatic(Body& body) { body.SetKinematic(true); }

void JsonSaveLoadController::MakeMovable(Body& body) { body.SetKinematic(false); }

}  // namespace rubble

// The half of the map saver that turns records back into objects. What is done for each kind is its description's.
#include "sandbox/saving/map_rebuild.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/scene/container.h"
#include "sandbox/saving/map_record.h"

namespace rubble {
namespace {

// Beyond these a file's numbers would break the physics.
constexpr float kFarthest = 100'000;
constexpr float kSmallestScale = 0.001f;
constexpr float kLargestScale = 1000;

// Clamping leaves a vector unchanged if each part is in range. A NaN equals nothing, itself
// included, so it fails here too.
bool IsWithin(Vec3 v, float least, float most) { return glm::clamp(v, least, most) == v; }

// Sizes are judged without their sign, so a mirrored scale of -2 passes while 0 fails. A record
// without a scale counts as size 1.
bool IsSane(const SavedObject& saved) {
    return IsWithin(saved.position, -kFarthest, kFarthest) &&
           IsWithin(glm::abs(saved.scale.value_or(Vec3(1))), kSmallestScale, kLargestScale);
}

}  // namespace

// Keeps the order of `templates` and skips objects that are gone. Several templates may share the
// name, and Make then makes a copy of each.
MobsController::List Named(const MobsController::List& templates, std::string_view name) {
    MobsController::List found;
    for (const Ref<Object>& original : templates) {
        if (original && original->name() == name) found.push_back(original);
    }
    return found;
}

MapRebuild::List MapRebuild::Make(const SavedObject& saved, const List& originals, List& listed) {
    if (!IsSane(saved)) {
        saver.game().log().Warning("The saved \"{}\" is left out: its place or size is absurd", saved.name);
        return {};
    }
    List made;
    for (const Ref<Object>& original : originals) {
        Object& copy = saver.Create(*original, {saved.position + offset_, Euler(saved.angles)}).SetActive(true);
        // This must follow Create and SetActive, during which a creature may have listed itself; a
        // second entry would have it saved twice.
        if (saved.scale) copy.SetLocalScale(*saved.scale);
        // Some creatures list themselves as they are made.
        if (listed.empty() || listed.back() != copy) listed.emplace_back(copy);
        made.emplace_back(copy);
    }
    return made;
}

MapRebuild::List MapRebuild::MakeOrFallBack(const SavedObject& saved, const List& templates, List& listed) {
    const List originals = Named(templates, saved.name);
    // The reserve list is searched only if `templates` has no such name, so the two never add up
    // to double copies.
    return Make(saved, originals.empty() ? Named(catalogue.reserve_list_of_objcs, saved.name) : originals, listed);
}

RoutineHandle JsonSaveLoadController::SpawnAndSetUpObjs(std::shared_ptr<const Item> record, bool async, Vec3 offset) {
    return Run(RebuildRecords(std::move(record), async, offset));
}

// `record` is taken by value so that the coroutine's frame shares ownership of it: the passes hold
// plain pointers into it across frames.
Routine JsonSaveLoadController::RebuildRecords(std::shared_ptr<const Item> record, bool async, Vec3 offset) {
    MapRebuild rebuild(*this, async, offset);
    // A pass does nothing until it is awaited, so the kinds are made one after another.
    std::vector<Routine> passes;
    ForEachPlacedKind([&](const auto& kind) { passes.push_back(rebuild.Each(&(record.get()->*kind.records), &kind)); });
    for (const Routine& pass : passes) co_await pass;
    // Has to wait for the last pass. Until then the bodies stay kinematic, so that nothing falls
    // or is pushed while what should hold it up is still to be made.
    MakeAllObjectsMovable();
}

Object& JsonSaveLoadController::Create(const Object& original, const Pose& pose) {
    Object& copy = _container->Instantiate(original, pose);
    // The body is remembered in `_staticObjects` as it is frozen, which is how
    // MakeAllObjectsMovable finds it again. A copy without a body needs neither.
    if (const Ref<Body> body = copy.Get<Body>()) MakeStatic(*_staticObjects.emplace_back(body));
    return copy;
}

void JsonSaveLoadController::MakeAllObjectsMovable() {
    // Taking the list out leaves it empty for the next rebuild. A body may have been destroyed
    // while the passes ran, hence the check.
    for (const Ref<Body>& body : std::exchange(_staticObjects, {})) {
        if (body) MakeMovable(*body);
    }
}

void JsonSaveLoadController::MakeStatic(Body& body) { body.SetKinematic(true); }

void JsonSaveLoadController::MakeMovable(Body& body) { body.SetKinematic(false); }

}  // namespace rubble

// The pass over a saved record that makes its objects again, with the steps that the kinds of placed thing share.
#pragma once

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/scene/routine.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/placed_kinds.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {

class Portal;

/// What every kind of record says of its object. Without a scale, the object keeps its template's.
struct SavedObject {
    std::string_view name;
    Vec3 position;
    Vec3 angles;
    std::optional<Vec3> scale;
};

/// One pass over a record. It lives in the frame of the controller's routine, and so ends with the scene.
class MapRebuild {
public:
    using List = MobsController::List;

    MapRebuild(JsonSaveLoadController& saver, bool spread, Vec3 offset)
        : saver(saver),
          catalogue(*saver.mobs_for_spawn_script),
          registry(*saver.mob_contr),
          spread_(spread),
          offset_(offset) {}

    /// Makes each record of a kind. A fault in one record costs only that record.
    template <class Record>
    Routine Each(const std::vector<Record>* records, const PlacedKind<Record>* kind) {
        if (kind->logsCount) saver.game().log().Info("{}", records->size());
        for (const Record& record : *records) {
            try {
                kind->rebuild(*this, record);
            } catch (const std::exception& failure) {
                saver.game().log().Error("A saved object could not be rebuilt: {}", failure.what());
            }
            if (spread_) co_await NextFrame();
        }
    }

    /// A copy of each of `originals`, entered in `listed`.
    List Make(const SavedObject& saved, const List& originals, List& listed);
    /// A copy of each template of the name in `templates`, or if there is none, in the reserve list.
    List MakeOrFallBack(const SavedObject& saved, const List& templates, List& listed);

    JsonSaveLoadController& saver;
    const MobsForSpawnScript& catalogue;
    MobsController& registry;
    /// The portal made last, to which an exit is linked.
    Ref<Portal> lastPortal;

private:
    bool spread_;
    Vec3 offset_;
};

/// The templates of `templates` that have that name.
MobsController::List Named(const MobsController::List& templates, std::string_view name);

}  // namespace rubble

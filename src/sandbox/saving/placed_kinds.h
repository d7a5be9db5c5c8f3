// One description for each kind of thing that a sandbox map keeps: the list of the file that holds it, the registry's
// objects that it is captured from, what its record says beyond the name and pose, the templates that its names stand
// for, and how it is made again. Capture, the files' fields, the check of a read record and the rebuild walk these, in
// the order of the files.
//
// A new kind brings its record to `map_record.h`, its type to `PlacedKinds` and its description to
// `placed_kinds.cpp`; the registry's list for it is a listing of `world/mobs_controller.cpp`.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "sandbox/saving/map_record.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {

class JsonSaveLoadController;
class MapRebuild;

/// How a kind of placed thing is kept. `Record` is its entry in the files.
template <class Record>
struct PlacedKind {
    /// The record's list, under its name in the files.
    std::string_view field;
    std::vector<Record> MapRecord::*records;
    /// The registry's objects that are saved as this kind.
    MobsController::List (*listed)(const MobsController& registry);
    /// Fills in what the record says beyond the template's name and the pose.
    void (*describe)(const Object& object, Record& record);
    std::string Record::*name;
    Vec3 Record::*position;
    /// The lists of the saver's catalogue that a saved name is looked for in, the reserve list among them if the
    /// rebuild falls back to it.
    std::vector<const MobsController::List*> (*templates)(const JsonSaveLoadController& saver);
    /// Makes the objects of a record again and lists them in the registry.
    void (*rebuild)(MapRebuild& rebuild, const Record& record);
    /// The number of its records is logged, as a bare number, before they are made.
    bool logsCount = false;
};

using PlacedKinds = std::tuple<PlacedKind<MapRecord::Mob>, PlacedKind<MapRecord::Mob>, PlacedKind<MapRecord::Mob>,
                               PlacedKind<MapRecord::Vehicle>, PlacedKind<MapRecord::Building>,
                               PlacedKind<MapRecord::Block>, PlacedKind<MapRecord::PortalData>>;

/// In the order of the files, which is also that of capture and rebuild.
const PlacedKinds& ThePlacedKinds();

/// The names in `record` that no template of their kind answers to, each once, in the order the record holds them.
std::vector<std::string> LackingTemplates(const MapRecord& record, const JsonSaveLoadController& saver);

/// Calls `visit` with the description of each kind, in order.
template <class Visit>
void ForEachPlacedKind(Visit&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, ThePlacedKinds());
}

}  // namespace rubble

/*
 * Moves a map between three forms: live objects, a MapRecord and JSON text. Capturing, listing
 * positions and reading or writing fields all walk the same placed kinds, so a kind is described
 * in one place for all of them. Files are checked in steps: a cheap look at the head, then a full
 * parse, then whether the scene is one that takes saves.
 */
#include "sandbox/saving/map_record.h"

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "sandbox/saving/placed_kinds.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/references.h"

namespace rubble {
namespace {

Failure NoSaves(std::string_view scene) { return {fmt::format("\"{}\" is not a map that takes saves", scene)}; }

/// A single number that is not finite would make the whole map unwritable.
bool HasFinitePose(const Object& object) {
    return IsFinite(object.position()) && IsFinite(object.eulerAngles()) && IsFinite(object.localScale());
}

/// Adds a record for each object that still exists, with its name and pose. `describe` fills in the rest.
template <class Record, class Describe>
void Capture(const MobsController::List& objects, std::vector<Record>& records, Describe describe) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        const std::string& name = object->name();
        // A copy's name ends in the suffix, so a shorter name cannot be one, and the template's
        // name could not be had from it.
        if (name.size() < Object::kCopySuffix.size() || !HasFinitePose(*object)) {
            object->game().log().Warning("\"{}\" is not saved: it is no copy of a template, or is nowhere", name);
            continue;
        }
        // Only the name, position and angles are set here, which every record type has as its
        // first three members. The others keep their defaults, such as a size of 1, until
        // `describe` sets them.
        records.push_back({TemplateNameOf(*object), object->position(), object->eulerAngles()});
        describe(*object, records.back());
    }
}

}  // namespace

void MapRecord::SetUpVariables() {
    _opened_scene_name = _player->game().scenes().active().name();
    player_pos = _player->position();
    ForEachPlacedKind([&](const auto& kind) { Capture(kind.listed(*mob_contr), this->*kind.records, kind.describe); });
}

// Names just the first four members, so the lists after them become empty. A record that is to be
// captured again needs this first, as SetUpVariables appends.
void MapRecord::Clear() { *this = {mob_contr, _player, _opened_scene_name, player_pos}; }

std::vector<Vec3*> MapRecord::positions() {
    std::vector<Vec3*> all;
    ForEachPlacedKind([&](const auto& kind) {
        // These point into the lists themselves, so callers can move the objects in place. Adding
        // or removing records afterwards may leave them dangling.
        for (auto& record : this->*kind.records) all.push_back(&(record.*kind.position));
    });
    return all;
}

void MapRecord::Fields(Json& json) {
    // The order of these calls is the order in the file. LooksLikeMap relies on the scene's name
    // coming before the long lists.
    WriteReference(json, "mob_contr", mob_contr ? Ref(mob_contr->object()) : nullptr);
    WriteReference(json, "_player", _player);
    json.Field("_opened_scene_name", _opened_scene_name);
    json.Field("player_pos", player_pos);
    ForEachPlacedKind([&](const auto& kind) { json.Field(kind.field, this->*kind.records); });
}

bool LooksLikeMap(const std::filesystem::path& path) {
    // Enough for the members before the scene's name, however a text editor has spaced them.
    constexpr std::size_t kHead = 64 << 10;
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // The size is checked first, so a huge file is turned down without being read.
    if (failure || size > kLargestMap) return false;
    const Result<std::string> head = ReadFileHead(path, kHead);
    if (!head) return false;
    const std::size_t start = head->find_first_not_of(" \t\r\n");
    // A blank file gives `npos`, which must be ruled out before it is used as an index. The name
    // is searched for in the first 65,536 bytes only, and nothing is parsed.
    return start != head->npos && (*head)[start] == '{' && head->find("\"_opened_scene_name\"") != head->npos;
}

Result<MapFile> ReadMapFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadFile(path, kLargestMap);
    if (!text) return text.failure();
    Result<MapRecord> record = FromJson<MapRecord>(*text);
    // An absent or empty scene name becomes a failure here, so that it gets the same message with
    // the path as a parse error.
    if (record && record->_opened_scene_name.empty()) record = Failure{"it names no scene"};
    if (!record) return Failure{fmt::format("{} is not a saved map ({})", path.string(), record.reason())};
    return MapFile{*std::move(text), *std::move(record)};
}

SavingMaps& SavingMaps::Of(Game& game) { return game.services().ResolveOrBind<SavingMaps>(); }

Status CheckImport(const MapRecord& record, Game& game) {
    const std::string& scene = record._opened_scene_name;
    // A scene the game does not know passes; only one that it knows and that keeps no slots is
    // refused.
    if (game.scenes().Exists(scene) && !SavingMaps::Of(game).Has(scene)) return NoSaves(scene);
    return {};
}

Result<MapRecord> ReadLoadableMap(const std::filesystem::path& path, Game& game) {
    Result<MapFile> file = ReadMapFile(path);
    if (!file) return file.failure();
    const std::string& scene = file->record._opened_scene_name;
    // Asked before the slots, because an unknown scene is not in `SavingMaps` either and would get
    // the wrong reason.
    if (!game.scenes().Exists(scene)) {
        return Failure{fmt::format("{} needs the map \"{}\", which this game lacks", path.string(), scene)};
    }
    if (!SavingMaps::Of(game).Has(scene)) return NoSaves(scene);
    return std::move(file->record);
}

}  // namespace rubble

#include "sandbox/saving/map_saver.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saves.h"
#include "sandbox/saving/placed_kinds.h"
#include "sandbox/saving/save_window.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/references.h"

namespace rubble {
namespace {

void AppendChildren(const Object& holder, MobsForSpawnScript::List& list) {
    for (Object* child : holder.childList()) list.emplace_back(*child);
}

/// The id of the youngest of the objects that a save would hold, and of the blocks on its vehicles. What the bots
/// made is left out: nobody is asked to keep it.
std::uint64_t NewestIn(const MobsController& map) {
    std::uint64_t newest = 0;
    ForEachPlacedKind([&](const auto& kind) {
        for (const Ref<Object>& entry : kind.listed(map)) {
            if (!entry || entry->Has<BotsOwnWork>()) continue;
            const auto car = entry->Get<VoxelCarBlocksBuildedManager>();
            newest = std::max(newest, car ? car->newestPartId() : 0);
            newest = std::max(newest, entry->id());
        }
    });
    return newest;
}

}  // namespace

void MobsForSpawnScript::OnStart() {
    AppendChildren(*nextbot_holder_obj, nextbots);
    AppendChildren(*enemies_holder_obj, enemies);
    AppendChildren(*allies_holder_obj, allies);
    AppendChildren(*vehicle_holder_obj, vehicles);
    AppendChildren(*buildings_holder_obj, buildings);
    AppendChildren(*props_holder_obj, buildings);
    AppendChildren(*portal_holder_obj, portals);
}

void JsonSaveLoadController::OnCreate() { _container = &game().services(); }

void JsonSaveLoadController::OnStart() {
    build_blocks = build_weapon_script->blocks;
    car_build_blocks = car_build_weapon_script->blocks;
    multicolor_block_init = car_build_weapon_script->multi_color_block_init;
    MarkAsSaved();
    MapSaves::Of(game()).Attach(*this);
}

void JsonSaveLoadController::OpenSaverWindow(bool open) {
    if (saver_window_manager) saver_window_manager->OpenCloseProgressSaverPanel(open);
}

// Saving

MapRecord JsonSaveLoadController::SetUpSaving(Item record) const {
    record.mob_contr = mob_contr;
    record._player = _player;
    record.SetUpVariables();
    return record;
}

void JsonSaveLoadController::SetUpSaving() { item = std::make_shared<Item>(SetUpSaving({})); }

Status JsonSaveLoadController::SaveFileWithExactName(const std::string& slot) {
    SetUpSaving();
    const Result<std::string> text = ToJson(*item);
    const Status stored = text ? MapSaves::Of(game()).Store(slot, *text) : text.failure();
    if (stored) MarkAsSaved();
    return stored;
}

Status JsonSaveLoadController::SaveFile() {
    SetUpSaving();
    return WriteJsonFile(MapSaves::Of(game()).QuickSavePath(), *item);
}

bool JsonSaveLoadController::hasUnsavedWork() const { return NewestIn(*mob_contr) > newestSaved_; }

void JsonSaveLoadController::MarkAsSaved() { newestSaved_ = NewestIn(*mob_contr); }

// Loading

Status JsonSaveLoadController::Read(Result<MapRecord> record) {
    if (!record) return record.failure();
    item = std::make_shared<Item>(*std::move(record));
    if (itemIsOfThisScene()) WarnOfLackedTemplates();
    return {};
}

void JsonSaveLoadController::WarnOfLackedTemplates() const {
    // So many that the line would be too long to read are counted instead.
    constexpr std::size_t kMostNamed = 20;
    std::vector<std::string> lacking = LackingTemplates(*item, *this);
    // The map's own vehicles are saved with it, under names that no template has, and never rebuilt: they are never
    // erased, so a load finds them where they stand.
    std::erase_if(lacking, [&](const std::string& name) {
        return std::ranges::any_of(mob_contr->vehicles, [&](const Ref<Object>& vehicle) {
            const Ref<IsThisCarDeletableScript> marker = vehicle ? vehicle->Get<IsThisCarDeletableScript>() : nullptr;
            return marker && marker->isThisConstantCar && TemplateNameOf(*vehicle) == name;
        });
    });
    if (lacking.empty()) return;
    const std::size_t named = std::min(lacking.size(), kMostNamed);
    const std::string more = lacking.size() > named ? fmt::format(" and {} more", lacking.size() - named) : "";
    game().log().Warning("The map names what this game has no template of, which is left out and not saved again: {}{}",
                         fmt::join(lacking.begin(), lacking.begin() + named, ", "), more);
}

bool JsonSaveLoadController::itemIsOfThisScene() const {
    return item->_opened_scene_name == game().scenes().active().name();
}

Status JsonSaveLoadController::LoadDataWithouSceneReload(const std::string& slot) {
    const Status read = Read(MapSaves::Of(game()).Read(slot));
    if (!read || !itemIsOfThisScene()) return read;
    // The old objects last until the frame ends, and the new ones meet no physics step before that.
    ClearAllSpawnedObjs();
    SpawnAndSetUpObjs(item, false, {});
    MarkAsSaved();
    return {};
}

Status JsonSaveLoadController::LoadFileWithExactName(const std::string& slot) {
    const Status loaded = LoadDataWithouSceneReload(slot);
    if (!loaded || itemIsOfThisScene()) return loaded;
    MapSaves::Of(game()).AnotherSceneShouldBeLoadedFromSaver(slot, item->_opened_scene_name);
    return {};
}

Status JsonSaveLoadController::LoadFile() {
    const Status read = Read(ReadLoadableMap(MapSaves::Of(game()).QuickSavePath(), game()));
    if (read) SpawnAndSetUpObjs(item, false, {});
    return read;
}

void JsonSaveLoadController::ClearAllSpawnedObjs() {
    // A driver is a child of the vehicle, and would be erased with it.
    if (const auto driver = _player->Get<VehicleDriving>()) driver->GetOutCar();
    mob_contr->EraseAllObjects();
}

void UnsavedWorkQuestion::Ask() {
    const Ref<JsonSaveLoadController> saver = MapSaves::Of(game()).saver();
    if (!saver || !saver->hasUnsavedWork()) return GoAhead();
    object().SetActive(true);
}

void UnsavedWorkQuestion::GoAhead() {
    object().SetActive(false);
    action.Raise();
}

}  // namespace rubble

// Saves a sandbox map and rebuilds it from the catalogue of templates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

class Body;
class BuilderWeaponScript;
class CarBuilderWeapon;
struct MapRecord;
class MobsController;
class SaverWindowManager;
class SceneSwitcher;
class syringer_script;

/// The templates that a saved name can stand for, gathered from their holders in the first frame.
class MobsForSpawnScript : public Component {
public:
    using List = std::vector<Ref<Object>>;

    Ref<Object> nextbot_holder_obj;
    Ref<Object> enemies_holder_obj;
    Ref<Object> allies_holder_obj;
    Ref<Object> vehicle_holder_obj;
    Ref<Object> buildings_holder_obj;
    Ref<Object> props_holder_obj;
    Ref<Object> portal_holder_obj;
    List nextbots;
    List enemies;
    List allies;
    List vehicles;
    /// The props too.
    List buildings;
    List portals;
    /// Searched when a kind other than vehicles has no template of the name.
    List reserve_list_of_objcs;

private:
    void OnStart() override;
};

/// Captures the registry into a record, and makes the objects of a record again. Its files are those of `MapSaves`. A
/// failure changes nothing, and its reason is the caller's to report.
class JsonSaveLoadController : public Component {
public:
    using Item = MapRecord;

    /// The record last captured or read.
    std::shared_ptr<const Item> item;
    Ref<Object> _player;
    Ref<MobsController> mob_contr;
    Ref<MobsForSpawnScript> mobs_for_spawn_script;
    Ref<BuilderWeaponScript> build_weapon_script;
    std::vector<Ref<Object>> build_blocks;
    Ref<CarBuilderWeapon> car_build_weapon_script;
    std::vector<Ref<Object>> car_build_blocks;
    Ref<Object> multicolor_block_init;
    Ref<syringer_script> syringe_for_virus_change;
    /// The way out of this map, to the scene of a slot saved in another.
    Ref<SceneSwitcher> scene_switcher;
    /// Set by the window as it learns of this saver.
    Ref<SaverWindowManager> saver_window_manager;
    /// Frozen until a rebuild ends.
    std::vector<Ref<Body>> _staticObjects;

    /// Captures the map into `item`.
    void SetUpSaving();
    Item SetUpSaving(Item record) const;

    /// Captures the map and makes it the slot's, listed as the newest, whether or not there was one: the save of the
    /// window's button, and the only way to write a slot of the map.
    Status SaveFileWithExactName(const std::string& slot);
    /// Replaces the map with a slot's, whole before the call returns. For a slot of another scene, opens that, whose
    /// saver then loads the slot.
    Status LoadFileWithExactName(const std::string& slot);
    /// Does nothing for a slot of another scene.
    Status LoadDataWithouSceneReload(const std::string& slot);

    /// The quick save, whose objects are loaded on top of those that are there.
    Status SaveFile();
    Status LoadFile();

    /// Makes the objects of `record`, moved by `offset`: all within this call, or with `async` a record a frame, as
    /// a player asset is placed. Nothing stops a rebuild once it has begun.
    RoutineHandle SpawnAndSetUpObjs(std::shared_ptr<const Item> record, bool async, Vec3 offset);

    /// Whether the map holds something that was placed or built after it was opened, loaded or marked as saved.
    bool hasUnsavedWork() const;
    void MarkAsSaved();

    /// Does nothing while no window is attached.
    void OpenSaverWindow(bool open);
    void SetSaverWindow(Ref<SaverWindowManager> window) { saver_window_manager = window; }

private:
    friend class MapRebuild;

    void OnCreate() override;
    void OnStart() override;

    Status Read(Result<MapRecord> record);
    void WarnOfLackedTemplates() const;
    bool itemIsOfThisScene() const;
    void ClearAllSpawnedObjs();

    Routine RebuildRecords(std::shared_ptr<const Item> record, bool async, Vec3 offset);
    Object& Create(const Object& original, const Pose& pose);
    void MakeAllObjectsMovable();
    static void MakeStatic(Body& body);
    static void MakeMovable(Body& body);

    Container* _container = nullptr;
    /// The id of the youngest object that is in a slot or came with the map.
    std::uint64_t newestSaved_ = 0;
};

/// A question that stands before an action which would take unsaved work with it. Its object starts switched off.
class UnsavedWorkQuestion : public Component {
public:
    Event<> action;

    /// Goes ahead at once if nothing would be lost.
    void Ask();
    void GoAhead();
};

}  // namespace rubble

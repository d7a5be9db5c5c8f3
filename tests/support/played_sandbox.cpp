/*
 * Registers a scene of bare ground with the sandbox on it, opens it, and offers shortcuts to
 * stand, aim, shoot and place things there. Building the scene fills `sandbox_`, which the other
 * methods read, so they work only once the constructor has loaded it. Feet positions are turned
 * into eye positions and back by the same eye height, since the player's own position is at the
 * eyes.
 */
#include "support/played_sandbox.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

// The mesh and the collider share one size, so shots land on what is seen.
Object& MakeSolid(Object& object, Vec3 size, Color color) {
    object.Add<MeshRenderer>(BoxMesh(size, color, 2));
    object.Add<BoxCollider>(size);
    return object;
}

}  // namespace

PlayedSandbox::PlayedSandbox(FlatSandbox options) : PlayedGame(WithFlatScene(std::move(options))) {
    Load(kSceneName);
    Frames(2);
}

DriveOptions PlayedSandbox::WithFlatScene(FlatSandbox options) {
    const auto build = [this, options](Scene& scene) {
        const Vec3 size(400, 20, 400);
        sandbox_.emplace(content::AddSandbox(scene, options.map));
        // Centred 10 below zero and 20 thick, so its top is at y = 0. It is laid before `furnish`
        // runs, which can count on it.
        Object& ground = sandbox_->scenery.AddChild("Ground", {0, -size.y / 2, 0});
        MakeSolid(ground.SetTag(tags::kGround).SetLayer(layers::kGround), size, Color::Hex(0x74c442));
        if (options.furnish) options.furnish(*sandbox_);
    };
    // The caller's `install` is captured by copy before this assignment replaces it, and runs
    // first.
    options.drive.install = [build, install = options.drive.install, saved = options.map.freePlay](Game& game) {
        install(game);
        if (saved) SavingMaps::Of(game).Add(std::string(kSceneName));
        game.scenes().Register(std::string(kSceneName), build);
    };
    return options.drive;
}

PlayerManager& PlayedSandbox::playerManager() { return *player().Get<PlayerManager>(); }

ChoosingWeapon& PlayedSandbox::selector() { return *playerManager()._choosing_weapons_script; }

Vec3 PlayedSandbox::feet() { return player().position() - kUp * PlayerManager::kEyeHeight; }

void PlayedSandbox::StandAt(Vec3 feet) {
    player().SetPosition(feet + kUp * PlayerManager::kEyeHeight);
    Frames(1);
}

void PlayedSandbox::AimAt(Vec3 point) {
    // In third person the camera swings as the player turns, so it takes a few turns to close in.
    constexpr int kTurns = 4;
    // Measured once, in the player's own space: each pass works out from it where the last turn
    // has put the camera.
    const Vec3 eyesToCamera = player().PointToLocal(sandbox_->camera->object().position());
    for (int i = 0; i < kTurns; ++i) player().SetRotation(LookRotation(point - player().PointToWorld(eyesToCamera)));
    Frames(1);
}

Object& PlayedSandbox::Choose(std::string_view weapon) {
    constexpr float kDrawSeconds = 0.25f;
    selector().Switch_Cur_Weapon(weapon);
    // Without this check a misspelt name would let the test go on with another weapon in hand.
    if (selector().cur_Weapon_name != weapon) throw DriveError("there is no weapon named " + std::string(weapon));
    Wait(kDrawSeconds);
    return sandbox_->Weapon(weapon);
}

void PlayedSandbox::Fire(float seconds) {
    Press("Fire");
    Wait(seconds);
    Release("Fire");
}

Object& PlayedSandbox::Place(std::string_view name, Vec3 position, SpawnKind kind) {
    Object& copy = sandbox_->Place(name, position);
    registry().Register(copy, kind);
    return copy;
}

// The position is the middle of the box: a wall 10 high needs `center.y` = 5 to stand on the
// ground.
Object& PlayedSandbox::AddWall(Vec3 center, Vec3 size) {
    return MakeSolid(game().Create("Wall", center), size, Color::Hex(0xc4583f));
}

}  // namespace rubble

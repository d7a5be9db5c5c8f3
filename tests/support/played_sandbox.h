#pragma once

#include <functional>
#include <optional>

#include "content/sandbox/sandbox.h"
#include "sandbox/world/mobs_controller.h"
#include "support/played_game.h"

namespace rubble {

class ChoosingWeapon;
class PlayerManager;

struct FlatSandbox {
    content::SandboxOptions map{.pickups = false};
    /// Adds to the map while it is being built.
    std::function<void(content::Sandbox&)> furnish;
    DriveOptions drive;
};

/// The whole sandbox on bare ground at y = 0, with the player at the origin and facing +z:
///
///     PlayedSandbox play;
///     Object& barrel = play.Place("Barrel", {0, 0, 20});
///     play.Choose("ak");
///     play.AimAt(barrel.position() + kUp);
///     play.Fire(2);
class PlayedSandbox : public PlayedGame {
public:
    static constexpr std::string_view kSceneName = "Flat";

    explicit PlayedSandbox(FlatSandbox options = {});

    /// Good until another scene is opened.
    content::Sandbox& sandbox() { return *sandbox_; }
    Object& player() { return sandbox_->player; }
    MobsController& registry() { return sandbox_->registry; }
    PlayerManager& playerManager();
    ChoosingWeapon& selector();
    Vec3 feet();

    // Each plays a frame, so that the camera has followed.
    void StandAt(Vec3 feet);
    /// Puts the crosshair on a point, in either view.
    void AimAt(Vec3 point);

    /// Takes a weapon out, waits until it can fire and returns it.
    Object& Choose(std::string_view weapon);
    /// Holds the fire button for that long, and for a frame at least.
    void Fire(float seconds = 0);
    /// A copy of a template of the catalogue, entered in the registry if it is given a kind.
    Object& Place(std::string_view name, Vec3 position, SpawnKind kind = SpawnKind::None);
    /// A solid box that stands still.
    Object& AddWall(Vec3 center, Vec3 size);

private:
    DriveOptions WithFlatScene(FlatSandbox options);

    std::optional<content::Sandbox> sandbox_;
};

}  // namespace rubble

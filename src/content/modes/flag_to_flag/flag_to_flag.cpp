#include "content/modes/flag_to_flag/flag_to_flag.h"

#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "content/sandbox/player/player_figure.h"
#include "engine/game.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "modes/flag_to_flag/match.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/weapons/stinger.h"

namespace rubble::content {
namespace {

using namespace flag_match;

/// How often the bots learn of breaches in the walls.
constexpr float kNavigationRefreshPeriod = 3;

/// The sun stands to one side, so that neither team looks into it.
Sky AutumnSky() {
    Sky sky = skies::Morning();
    sky.sunHeight = 40;
    sky.sunHeading = 115;
    sky.hazeStart = 150;
    return sky;
}

/// What shows when the series ends with nobody left to watch.
void AddOverview(Scene& scene) { scene.Add("Overview", {56, 42, -64}).LookAt({}).Add<Camera>().depth = -2; }

/// Pieces that have fallen off a model never go by themselves. They are the only bodies with a mesh and no parent.
void ClearRubble(const Component& match) {
    for (const Ref<Body>& body : match.game().FindAll<Body>()) {
        Object& piece = body->object();
        if (!piece.parent() && piece.GetInChildren<MeshCollider>()) piece.Destroy();
    }
}

/// Nothing that was fired or thrown in one match goes off in the next.
void ClearExplosives(const Component& match) {
    for (const auto& rocket : match.game().FindAll<StingerRocketParentScript>()) rocket->CallOff();
    for (const auto& bomb : match.game().FindAll<Demo_Bomb>()) bomb->object().SetActive(false).Destroy();
}

void BuildMap(Scene& scene) {
    const Sandbox sandbox = AddSandbox(
        scene, {.sky = AutumnSky(), .area = kArea, .pickups = false, .freePlay = false, .deathStopsTime = false});
    // Built while loading and kept up on workers, it costs the start of the first match no frame.
    NavSurface& navigation = sandbox.Manager<NavSurface>();
    navigation.buildAtStart = true;
    navigation.refreshPeriod = kNavigationRefreshPeriod;
    LayOutField(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    AddOverview(scene);
    AddTeams(sandbox);
    AddMatchScreens(sandbox);
    auto& match = sandbox.Manager<flag_to_flag::FlagToFlagGameController>();
    match.onMatchPlaced.Add(match, ClearRubble);
    match.onMatchPlaced.Add(match, ClearExplosives);
}

/// A blue runner makes off with the red flag.
void BuildPoster(Object& set) {
    LayOutField(set, AddLikeness);
    Object& runner =
        AddPlayerModel(set.AddChild("Runner", {-1, 0, 33}), Outfit::BlueTeam).SetLocalEulerAngles({6, 160, 0});
    for (const auto& [limb, swing] : {std::pair("LegL", 40), {"LegR", -40}, {"ArmL", -50}, {"ArmR", 45}}) {
        runner.FindDescendant(limb)->SetLocalEulerAngles({swing, 0, 0});
    }
    AddFlagModel(runner, kRedTeam).SetLocalPose({0, 1, -1}, Euler(0, 170, 0), Vec3(0.75f));
    for (const Vec3 spot : {Vec3(-5, 0, 44), Vec3(1, 0, 50)}) {
        AddPlayerModel(set.AddChild("Pursuer", spot), Outfit::RedTeam).SetLocalEulerAngles({0, kSouth, 0});
    }
}

}  // namespace

MapEntry FlagMatchMap() {
    return {.name = "Flag Forts",
            .blurb = "Three against three. Steal the red flag and run for home.",
            .build = BuildMap,
            .poster = {BuildPoster, {3.5f, 1.2f, 22}, {-5, 8, 46}, AutumnSky()}};
}

}  // namespace rubble::content

/*
 * Builds the playable scene of the mode and the small still picture that presents it, and returns
 * both in one map entry. BuildScene puts the controllers on a single object, then hands them to
 * helpers that fill their fields with templates, places, levels, prices and camera poses. Both
 * sides are laid out by the same numbering of places, mirrored across the middle of the board. The
 * screens come last, since they look the controllers up again and read what the helpers have
 * stored in them.
 */
#include "content/modes/merge_fight/merge_fight.h"

#include <cctype>

#include "content/kit/effects.h"
#include "content/kit/screen.h"
#include "content/kit/skies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/dragging.h"
#include "modes/merge_fight/effects.h"
#include "modes/merge_fight/fight.h"
#include "modes/merge_fight/game_flow.h"
#include "modes/merge_fight/stage.h"
#include "modes/merge_fight/tags.h"
#include "modes/merge_fight/tutorial.h"
#include "sandbox/world/camera_fov_fitter.h"

namespace rubble::content {
namespace {

using namespace merge;
using namespace merge_fight;

// How many fighters stand side by side in a rank. SpotOf needs one lane for each: a larger number
// without new lanes there would fill the missing ones with zeros.
constexpr int kRows = 4;
// Three ranks on each side. A line-up longer than this would put its last fighters behind the
// tiles.
constexpr int kPlaces = 3 * kRows;
constexpr float kPitch = 0.46f;

/// The enemies of each level, place by place from the front: a digit is a melee gremlin's level, and a letter from
/// "a" a ranged one's.
constexpr std::string_view kLineUps[] = {
    "00",       "10..a",    "110.aa",   "2110b",    "2211bb",   "3221bb..a",
    "3322cb..", "33322.cc", "4333cc22", "44332.dc", "5433dd22", "554433dd",
};

/// Where a side's place lies. Places count from the middle of the front rank; `side` is -1 for the girls.
Vec3 SpotOf(int place, float side) {
    // The lanes are in pitches and go from the middle outwards, and the integer division gives the
    // rank. Place 5 has rank 1 and lane 0.5, so for the enemies it lies at x = 0.5 + 0.46 = 0.96
    // and z = 0.23, and for the girls at x = -0.96.
    constexpr float kAcross[kRows] = {-0.5f, 0.5f, -1.5f, 1.5f};
    return {side * (0.5f + kPitch * (place / kRows)), kFloor, kPitch * kAcross[place % kRows]};
}

// The mesh goes on a lowered child, so that the place itself stays at the height of the floor. It
// is 0.04 narrower than the pitch, which leaves a gap between neighbours.
void AddTile(Object& tile, Color color) {
    tile.AddChild("Tile", kUp * -0.006f)
        .Add<MeshRenderer>(BoxMesh({kPitch - 0.04f, 0.02f, kPitch - 0.04f}, color, 0.06f));
}

NewSinglePlace& AddPlace(Object& board, int index) {
    Object& object = board.AddChild(fmt::format("Place{}", index + 1), SpotOf(index, -1));
    object.SetTag(TagManager::GetTag(TagType::SinglePlace)).SetLayer(kPlaceLayer);
    // The box reaches from 0.02 below the floor up to it and, as a trigger, blocks nothing. Unlike
    // the tile it is a full pitch wide, so there is no dead strip between two places.
    object.Add<BoxCollider>(Vec3(kPitch, 0.02f, kPitch), kUp * -0.01f).SetTrigger(true);
    AddTile(object, Color::Hex(0xa9d4ff));
    // Turned to lie flat, and raised a little so that the tile does not hide it.
    SpriteRenderer& light =
        object.AddChild("Light", kUp * 0.008f).SetLocalEulerAngles({90, 0, 0}).Add<SpriteRenderer>();
    light.color = theme::kYellow;
    light.size = Vec2(kPitch - 0.02f);
    light.cornerRadius = 0.04f;
    NewSinglePlace& place = object.Add<NewSinglePlace>();
    place.CharacterPlace = object.AddChild("Seat");
    return place;
}

// The enemies' tiles are only for show and get neither a collider nor a component. AddLevels finds
// the same spots through SpotOf.
void AddEnemyTiles(Object& board) {
    for (int place = 0; place < kPlaces; ++place)
        AddTile(board.AddChild("EnemyPlace", SpotOf(place, 1)), Color::Hex(0xffb9ab));
}

void AddBoard(Scene& scene, NewGirlsLevelUpController& girls) {
    // Both lists are indexed by level, from 0.
    girls.Girls = AddFighterTemplates(scene, false, false);
    girls.GirlsRanged = AddFighterTemplates(scene, false, true);
    Object& board = scene.Add("Board");
    // The box is 2 high and its middle lies 1 below the floor, so its top is exactly at kFloor.
    board.Add<BoxCollider>(Vec3(40, 2, 40), kUp * (kFloor - 1));
    // The order counts: the tutorial's hand slides from the second of these to the first.
    for (int index = 0; index < kPlaces; ++index) girls._places.emplace_back(AddPlace(board, index));
    AddEnemyTiles(board);
}

void AddLevels(Scene& scene, MainGameController& main) {
    const auto melee = AddFighterTemplates(scene, true, false);
    const auto ranged = AddFighterTemplates(scene, true, true);
    for (const std::string_view lineUp : kLineUps) {
        // The number is taken before the level joins the list, hence the + 1. A level starts
        // switched off, with its fighters copied beneath it.
        Object& root = scene.Add(fmt::format("Level{}", main.Levels.size() + 1)).SetActive(false);
        main.Levels.emplace_back(root);
        // A dot leaves its place empty but still counts. "10..a" puts melee gremlins of levels 1
        // and 0 at places 0 and 1, and a ranged one of level 0 at place 4, the first of the second
        // rank. A mark beyond the last template makes `at` throw while the scene is built.
        for (int place = 0; place < std::ssize(lineUp); ++place) {
            const char mark = lineUp[place];
            if (mark == '.') continue;
            (std::isdigit(mark) ? melee.at(mark - '0') : ranged.at(mark - 'a'))
                ->Copy(SpotOf(place, 1), Euler(0, -90, 0), root);
        }
    }
}

void AddParticles(Scene& scene) {
    ParticlesManager& particles = scene.Add("Particles").Add<ParticlesManager>();
    particles.SmokeParticles = AddPoof(scene.AddTemplate("Smoke"), {.scale = 0.07f, .waits = true});
    particles.smokeGirlColor = true;
    particles.smokeOffset = kUp * 0.1f;
    // Each call makes a template of its own, since the six hits differ in scale, color or kind of
    // effect.
    const auto addPop = [&](auto effect, float scale, Color color) -> ParticleSystem& {
        return effect(scene.AddTemplate("Hit"), {.scale = scale, .color = color, .direction = kForward, .waits = true});
    };
    particles.AttackPopParticles0 = addPop(AddHitSparks, 0.06f, kWhite);
    particles.AttackPopParticles1 = addPop(AddHitSparks, 0.08f, theme::kGreen);
    particles.AttackPopParticles2 = addPop(AddHitSparks, 0.1f, theme::kBlue);
    particles.AttackPopParticles3 = addPop(AddStarBurst, 0.06f, theme::kRed);
    particles.AttackPopParticles4 = addPop(AddStarBurst, 0.08f, theme::kPurple);
    particles.AttackPopParticles5 = addPop(AddExplosion, 0.04f, theme::kYellow);
    // These stand in the scene itself, one on each side and one in the middle, while the effects
    // above are templates.
    for (const float x : {-1.1f, 0.0f, 1.1f}) {
        particles.ConfettiParticles.emplace_back(
            AddConfetti(scene.Add("Confetti", {x, kFloor, 0}), {.scale = 0.09f, .waits = true}));
    }
}

void AddMoneyPopUps(Scene& scene) {
    Object& popUp = scene.AddTemplate("MoneyPopUp");
    // "Rising" is off until the clip shows it, so a pop-up that is not playing stays unseen.
    AddWorldLabel(popUp.AddChild("Rising").SetActive(false), "Amount", "", {0, 0.25f, -0.3f}, 0.085f, theme::kYellow);
    Clip pop(0.8f);
    pop.Show("Rising", {{0, true}}).Move("Rising", {{0, {}}, {1, kUp * 0.4f, Ease::OutQuad}});
    pop.Scale("Rising", {{0, 0.5f}, {0.2f, 1.1f}, {0.8f, 1}, {1, 0.1f}});
    popUp.Add<Animator>(AnimatorController().PlayOn("Pop", pop, {.fade = 0}));
    scene.Add("MoneyPopUps").Add<MoneyEffectManager>().MoneyEffect = popUp;
}

/// Each fighter costs a little more than the last of its kind, about as fast as a battle's earnings grow, and the
/// prices climb through the whole round of levels.
void AddEconomy(Object& controllers) {
    constexpr int kPricedPurchases = 120;
    BuyController& shop = controllers.Add<BuyController>();
    // Melee prices run 300, 550, 800 and so on up to 30050, ranged ones 400, 700, 1000 up to
    // 36100.
    for (int bought = 0; bought < kPricedPurchases; ++bought) {
        shop.Prices.push_back(300 + 250 * bought);
        shop.RangedPrices.push_back(400 + 300 * bought);
    }
    MoneyController& money = controllers.Add<MoneyController>();
    // This comes to 700, one fighter of each kind. After one melee purchase 400 is left, which
    // pays for the ranged girl but not for a second melee one at 550. It reads the first prices,
    // so the loop has to run before it.
    money.StartMoney = shop.Prices[0] + shop.RangedPrices[0];
    money.ExtraMoney = 500;
}

void AddView(Scene& scene, CameraController& mover) {
    Camera& camera = scene.Add("Camera", {0, kFloor + 2.65f, -2.6f}).LookAt({0, kFloor + 0.1f, 0.05f}).Add<Camera>();
    auto& fitter = camera.object().Add<CameraFovFitter>();
    fitter.targetFov = fitter.leastFov = 43;
    camera.nearClip = 0.1f;
    camera.farClip = 120;
    // The fight is seen from lower down and at a flatter angle: 14 degrees, against about 44 in
    // the opening view.
    mover.FightPosition = {0, kFloor + 1.15f, -2.9f};
    mover.FightRotation = Euler(14, 0, 0);
    mover.Speed = 0.025f;
}

void BuildScene(Scene& scene) {
    Object& controllers = scene.Add("GameController");
    MainGameController& main = controllers.Add<MainGameController>();
    controllers.Add<NewFightController>();
    controllers.Add<TutorialController>();
    controllers.Add<NewCameraRaycastController>();
    AddView(scene, controllers.Add<CameraController>());
    AddEconomy(controllers);
    AddBoard(scene, controllers.Add<NewGirlsLevelUpController>());
    AddLevels(scene, main);
    AddParticles(scene);
    AddMoneyPopUps(scene);

    EnvironmentController& environments = scene.Add("Environments").Add<EnvironmentController>();
    environments.MainGameController = main;
    AddEnvironments(scene, environments);
    AddScreens(scene, controllers, environments);
}

void BuildPoster(Object& set) {
    AddMeadow(set);
    // Places a figure without any fighting parts. `spot` is a point on the ground, so its y
    // becomes the depth. The angles turn each side half towards the other and half towards the
    // viewer, and the pose relies on every model having a part named "ArmR".
    const auto stand = [&](const FighterKind& kind, Vec2 spot) {
        Object& stance = set.AddChild("Fighter", {spot.x, kFloor, spot.y});
        AddFighterFigure(stance.SetLocalEulerAngles({0, kind.enemy ? 225 : 135, 0}), kind)
            .FindDescendant("ArmR")
            ->Rotate({-60, 0, 0});
    };
    stand({.level = 5}, {-0.3f, 0});
    stand({.ranged = true, .level = 2}, {-0.72f, 0.2f});
    stand({.enemy = true, .level = 3}, {0.32f, 0});
    stand({.enemy = true, .level = 0}, {0.72f, 0.15f});
}

}  // namespace

MapEntry MergeFightMap() {
    // Nothing is built yet: both builders are handed over as functions. The fields must keep the
    // order in which MapEntry declares them, as C++ demands of designated initializers.
    return {.name = "Merge & Fight",
            .blurb = "Buy fighters, merge the twins into stronger ones and send them against the gremlins.",
            .build = BuildScene,
            .poster = {BuildPoster,
                       {0, kFloor + 0.42f, -1.35f},
                       {0, kFloor + 0.32f, 0},
                       skies::Scaled({.sunHeading = 160}, 0.05f)},
            .isNew = true};
}

}  // namespace rubble::content

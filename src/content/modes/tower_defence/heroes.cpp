// The five heroes, with their panels and buttons. Their values are in assets/config/tower_defence/heroes.
#include <fmt/core.h>

#include <algorithm>

#include "content/kit/clips.h"
#include "content/kit/controls.h"
#include "content/kit/models.h"
#include "content/modes/tower_defence/parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/photo.h"
#include "engine/scene/resources.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/hero_attack.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/placement.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/world/tags.h"

namespace rubble::content::defence {
namespace {

using namespace theme;

constexpr float kVoxelSize = 0.19f;
// Heroes are not measured as the enemies are. The idle clip, the collider and the height of the
// panel all rest on this number, so it has to follow the models.
constexpr float kHeight = 5.4f;
const Vec3 kMuzzle{0.9f, 2.6f, 2};
// One colour for each circle. Levels beyond the last reuse the last circle, see CirclePath.
constexpr Color kLevelColors[] = {Color::Hex(0xe8f4ff), Color::Hex(0x35a7ff), Color::Hex(0xffc928)};

struct Fighter {
    HeroLook look;
    Clip strike;
    /// What flies from the hero, and what shows on each enemy that is struck.
    ParticleSettings shot;
    EffectMaker hit;
    // The scale for the first attack. AddAttack enlarges it for the later ones.
    float hitScale = 1;
};

/// Particles that fly straight for about `reach`.
ParticleSettings Volley(ParticleLook look, int count, float angle, float size, float reach) {
    // Speed is distance over lifetime. A reach of 12 gives speeds from about 46.7 to 66.7, so the
    // particles die after 8.4 to 12 units.
    constexpr float kFlightSeconds = 0.18f;
    // Nothing flies when the hero appears: the volley waits until the attack plays it.
    return {.look = look,
            .burst = count,
            .playOnEnable = false,
            .angle = angle,
            .life = kFlightSeconds,
            .speed = {0.7f * reach / kFlightSeconds, reach / kFlightSeconds},
            .size = size,
            .sizeOverLife = {1, 1, 0.7f}};
}

// Builds a new list at each call, so callers must copy whatever they keep beyond it.
std::vector<Fighter> Fighters() {
    using enum ParticleLook;
    const clips::Figure figure{.height = kHeight, .pace = 1.6f};
    return {
        {{Heroes::Hero1, "Archer", "Quick and cheap", kGreen},
         clips::Shoot(0.45f),
         Volley(Streak, 3, 1, 0.6f, 12),
         AddHitSparks},
        {{Heroes::Hero2, "Bomber", "Hits a crowd", kOrange},
         clips::Chop(figure),
         Volley(Ember, 1, 0, 1.1f, 10),
         AddExplosion,
         0.3f},
        {{Heroes::Hero3, "Tinker", "Rapid sparks", Color::Hex(0x3bd6f0), 120},
         clips::Shoot(0.25f),
         Volley(Star, 7, 6, 1.2f, 10),
         AddHitSparks,
         1.1f},
        {{Heroes::Hero4, "Harpooner", "Far and heavy", kRed, 300},
         clips::Shoot(0.8f),
         Volley(Streak, 6, 0.5f, 1.1f, 22),
         AddStarBurst,
         0.7f},
        {{Heroes::Hero5, "Snow Witch", "A wide blizzard", Color::Hex(0xc4a9f2), 500},
         clips::Smash(figure),
         Volley(Puff, 22, 20, 1.4f, 13),
         AddPoof,
         0.45f},
    };
}

std::shared_ptr<const HeroConfig> ConfigOf(Game& game, Heroes kind) {
    // RegisterHeroes puts the config under this path, so it must have run before any hero or
    // button is built.
    return game.resources().Load<HeroConfig>(HeroConfigPath(kind));
}

// In the world

void AddFlat(Object& parent, std::string name, SharedMesh mesh, Color color) {
    // Unlit and without a shadow, so that marks on the ground keep their colour in any light.
    MeshRenderer& flat =
        parent.AddChild(std::move(name))
            .Add<MeshRenderer>(std::move(mesh), Material{.color = color, .blend = Blend::Alpha, .unlit = true});
    flat.shadowCasting = ShadowCasting::Off;
}

Object& AddRangeIndicator(Object& root) {
    // Raised a little, or the rings would flicker against the ground. Their outer radius is 1, so
    // the scale of this object equals its radius: at a scale of 12 the edge runs from 11.7 to 12.
    Object& range = root.AddChild("Range", kUp * 0.2f);
    AddFlat(range, "Area", RingMesh(0, 0.975f), kWhite.WithAlpha(0.2f));
    AddFlat(range, "Edge", RingMesh(0.975f, 1), kWhite.WithAlpha(0.9f));
    return range;
}

std::string CirclePath(std::size_t level) {
    // Levels count from 0 and names from 1. Level 0 gives "Level1" and level 2 gives "Level3", and
    // so do all levels above it.
    return fmt::format("Heroes/Circles/Level{}", std::min(level + 1, std::size(kLevelColors)));
}

/// It also keeps other heroes off the spot.
void BuildCircle(Object& root, int level) {
    // The level must be below the number of colours, which the loop in RegisterHeroes ensures.
    const Color color = kLevelColors[level];
    AddFlat(root, "Disc", RingMesh(0, 2.6f), color.WithAlpha(0.35f));
    AddFlat(root, "Rim", RingMesh(2.6f, 3.1f), color);
    // The first level has no sparkle. The second has a scale of 1.2 and the third 1.6.
    if (level > 0) AddSparkle(root.AddChild("Sparkle"), {.scale = 0.8f + 0.4f * level, .color = color});
    // The layer is one that a hero's preview looks for, see detectionLayer in BuildHero. The box
    // reaches 3 to each side, about as far as the rim.
    root.SetLayer(kTakenGroundLayer).Add<BoxCollider>(Vec3(6, 0.5f, 6)).SetTrigger(true);
}

void AddAttack(HeroBaseScript& hero, const Fighter& fighter, Object& figure) {
    Object& root = hero.object();
    const HeroLook& look = fighter.look;
    HeroAttackScript& attack = root.Add<HeroAttackScript>();
    hero._hero_attack_script = attack;
    // The layer that BuildEnemy gives to its enemies. With another one the hero would find no
    // targets.
    attack.layerMask = layers::kCreature;

    // The sound goes on the figure, where the animator is, because the strike clip calls Play on
    // an AudioSource.
    AddSound(figure, NameOf(look.kind) + "Attack", {.volume = 0.6f, .minDistance = 40});
    // A copy, since the call is added to the clip and the fighter is const.
    Clip strike = fighter.strike;
    attack._anim = figure.Add<Animator>(AnimatorController()
                                            .Rest(clips::Idle({.height = kHeight}))
                                            .PlayOn("attack", strike.Call(0.05f, &AudioSource::Play), {.fade = 0.04f}));

    attack._hero_attack_show_effect = root.Add<HeroAttackShowEffectScript>();
    for (int index = 0; index < HeroLvl::kAttackCount; ++index) {
        // Each further attack is a quarter larger than the first: 1, 1.25, 1.5 and so on. Both the
        // shot and the hit grow by it.
        const float growth = 1 + 0.25f * index;
        ParticleSettings shot = fighter.shot;
        shot.startColor = Lerp(look.color, kWhite, 0.3f);
        // The size is a range. Its upper end, scaled, becomes the size of all the particles.
        shot.size = shot.size.max * growth;
        // The turn brings the muzzle's up axis to the front of the hero, tipped 2 degrees
        // downwards.
        Object& muzzle = root.AddChild("Shot", kMuzzle).SetLocalEulerAngles({92, 0, 0});
        // The index keeps the effects of one hero apart by name.
        Object& hit = AddPassingEffect(root.game(), fmt::format("{}Hit{}", NameOf(look.kind), index), fighter.hit,
                                       {.scale = fighter.hitScale * growth, .color = look.color});
        // The position in this list is the number of the attack, so the loop must add them in
        // order.
        attack._hero_attack_show_effect->attack_types.push_back(
            {._attack_effect = muzzle.Add<ParticleSystem>(shot), ._enemy_hit_effect = hit});
    }
}

// The panel

struct Comparison {
    Text& now;
    Text& next;
};

Comparison AddComparison(Parent panel, int row, const std::string& name, Icon icon) {
    // Rows are 34 high and 38 apart, at 54, 92 and 130 below the top. The third ends at 164, and
    // the buttons start at 310 - 134 = 176, so a fourth would run into them.
    Picture& line = AddPlate(panel, name, At(Anchor::Top, {0, -54 - 38 * row}, {300, 34}), kWell, 12);
    AddIcon(line, "Icon", icon, At(Anchor::Left, {6, 0}, Vec2(28)));
    AddLabel(line, "Name", name, At(Anchor::Left, {40, 0}, {100, 30}),
             {.size = 20, .color = kSoftInk, .align = Anchor::Left});
    AddIcon(line, "Arrow", Icon::ChevronRight, At(Anchor::Right, {-68, 0}, Vec2(20)), kGreen);
    // Both texts start empty, and the upgrade manager gets them to fill in. The current value is
    // on the left of the arrow and the next one on the right.
    return {AddLabel(line, "Now", "", At(Anchor::Right, {-92, 0}, {60, 30}), {.color = kInk}),
            AddLabel(line, "Next", "", At(Anchor::Right, {-6, 0}, {60, 30}), {.color = kGreen.Shaded(0.6f)})};
}

void AddComparisons(Parent panel, HeroUpgradeManager& upgrades) {
    const Comparison damage = AddComparison(panel, 0, "Hit", Icon::Swords);
    upgrades.cur_damage_text = damage.now;
    upgrades.upgraded_damage_text = damage.next;
    const Comparison speed = AddComparison(panel, 1, "Reload", Icon::Clock);
    upgrades.cur_speed_text = speed.now;
    upgrades.upgraded_speed_text = speed.next;
    const Comparison range = AddComparison(panel, 2, "Range", Icon::Crosshair);
    upgrades.cur_distance_text = range.now;
    upgrades.upgraded_distance_text = range.next;
}

void AddPanelButtons(Parent panel, HeroBaseScript& hero) {
    // Both managers must already be set on the hero, as they are dereferenced here.
    HeroUpgradeManager& upgrades = *hero._hero_upgrade_manager;
    HeroAttackScript& attack = *hero._hero_attack_script;
    Button& mode = AddButton(panel, "Targeting", At(Anchor::BottomLeft, {14, 84}, {176, 50}), {"First", Icon::Eye});
    mode.onClick.Add(attack, &HeroAttackScript::SwitchChooseEnemyType);
    // The button made its own label, which is found by name so that the script can change "First"
    // when the choice changes.
    attack.choose_enemy_type_text = mode.object().Find("Label")->Get<Text>();
    AddButton(panel, "Sell", At(Anchor::BottomRight, {-14, 84}, {116, 50}), {.text = "Sell", .color = kRed})
        .onClick.Add(hero, &HeroBaseScript::OpenSellPopUp);

    // Made without a text, because its label has to share the button with the coin and the price.
    Button& upgrade = AddButton(panel, "Upgrade", At(Anchor::Bottom, {0, 18}, {300, 60}), {.color = kGreen});
    AddLabel(upgrade, "Label", "Upgrade", At(Anchor::Left, {16, 3}, {130, 40}), {.size = 28});
    upgrades.upgrade_price_icon = AddIcon(upgrade, "Coin", Icon::Coin, At(Anchor::Right, {-102, 3}, Vec2(32))).object();
    upgrades.upgrade_price_text =
        AddLabel(upgrade, "Price", "", At(Anchor::Right, {-12, 3}, {86, 40}), {.size = 28, .align = Anchor::Left});
    upgrades.upgrade_button = upgrade;
    upgrade.onClick.Add(upgrades, &HeroUpgradeManager::UpgradeHero);
    // Runs after the upgrade itself, as it was added later. The tutorial is looked up at the
    // click, since a template can be built before any level exists, but a level must have one by
    // the time the button is pressed.
    upgrade.onClick.Add(upgrades, [](HeroUpgradeManager&) { GameplayTutorial::Instance->OnUpgradeAllyClick(); });
}

void AddUpgradePanel(HeroBaseScript& hero, const HeroLook& look) {
    HeroUpgradeManager& upgrades = *hero._hero_upgrade_manager;
    Canvas& canvas = AddWorldCanvas(hero, "Panel", kUp * kHeight, {328, 310}, 8);
    // Closed at first. The parts below are built into the inactive canvas.
    upgrades._upgrade_panel = canvas.object().SetActive(false);
    canvas.object().Add<HeroCanvasSetUp>()._upgrade_canvas = canvas;

    Picture& panel = AddPanel(canvas, "Paper", Fill());
    AddBadge(panel, "Name", look.name, At(Anchor::TopLeft, {14, -12}, {150, 36}), look.color);
    // The total belongs to the attack script and not to the upgrades, so AddAttack has to come
    // before the panel.
    hero._hero_attack_script->total_damage_text =
        AddLabel(panel, "Total", "Damage: 0", At(Anchor::TopRight, {-16, -14}, {140, 32}),
                 {.size = 19, .color = kInk, .align = Anchor::Right});
    AddComparisons(panel, upgrades);
    AddPanelButtons(panel, hero);
}

// Templates

void BuildHero(Object& root, const Fighter& fighter) {
    // The parts refer to one another, so they are made in the order of need: the config before the
    // circles, the range before the upgrades that share it, and the attack and the upgrades before
    // the panel that is wired to both.
    Resources& resources = root.game().resources();
    HeroBaseScript& hero = root.SetLayer(kHeroLayer).Add<HeroBaseScript>();
    hero.Hero = fighter.look.kind;
    hero._hero_config = ConfigOf(root.game(), hero.Hero);
    // The box is 6.4 high about a centre at 2.7, so it reaches half a unit beyond the feet and the
    // head.
    root.Add<BoxCollider>(Vec3(3.6f, kHeight + 1, 3.6f), kUp * kHeight / 2.0f).SetTrigger(true);
    Object& figure = AddHeroFigure(root.AddChild("Model"), hero.Hero);

    HeroSpawnBaseScript& preview = root.Add<HeroSpawnBaseScript>();
    hero._hero_spawn_script = preview;
    // Collected from the figure alone, so that the preview's materials do not cover the range
    // rings, which hang from the root.
    preview._hero_skin_manager.skin_parts = figure.GetAllInChildren<MeshRenderer>(Search::Everything);
    // A spot is taken if something of the default layer or the circle of another hero is there.
    preview.detectionLayer = {Layer::Default, kTakenGroundLayer};
    preview.attack_distance_effect = AddRangeIndicator(root);

    hero._rarity_circles_manager = root.AddChild("Circles").Add<RarityVfxCirclesManager>();
    // One circle for each configured level. With five levels the list is Level1, Level2 and then
    // Level3 three times.
    for (std::size_t level = 0; level < hero._hero_config->hero_lvls.size(); ++level) {
        hero._rarity_circles_manager->rarity_circles.push_back(resources.Template(CirclePath(level)));
    }

    HeroUpgradeManager& upgrades = root.Add<HeroUpgradeManager>();
    hero._hero_upgrade_manager = upgrades;
    upgrades._hero_base = hero;
    // The same object as the preview's, so a change to the range shows in both.
    upgrades.attack_distance_effect = preview.attack_distance_effect;
    upgrades.upgrade_vfx_effect =
        AddPassingEffect(root.game(), NameOf(hero.Hero) + "Upgrade", AddStarBurst, {.scale = 1.6f}, "Upgrade");
    AddAttack(hero, fighter, figure);
    // Last, because it needs the attack script and the upgrade manager on the hero.
    AddUpgradePanel(hero, fighter.look);
}

void BuildToolbarButton(Object& root, const HeroLook& look) {
    // The same size as kCellSize in gameplay_scene.cpp, so that the card fills its cell. Change
    // them together.
    MakeCard(root, Sized({116, 140}), {.picture = PortraitOf(root.game(), look.kind), .color = look.color});
    AddIcon(root, "Coin", Icon::Coin, At(Anchor::BottomLeft, {14, 10}, Vec2(26)));
    HeroToolBarButtonManager& price = root.Add<HeroToolBarButtonManager>();
    price._hero_config = ConfigOf(root.game(), look.kind);
    price._money_text = AddLabel(root, "Price", "", At(Anchor::BottomRight, {-12, 9}, {64, 28}), {.color = kInk});
}

void BuildListButton(Object& root, const HeroLook& look) {
    // The size matches the grid cells of the hero list in gameplay_scene.cpp. The caption is kept
    // below, so that the level can be rewritten.
    const CardParts card =
        MakeCard(root, Sized({100, 112}), {"LVL: 1", PortraitOf(root.game(), look.kind), look.color});
    SpawnedHeroButton& entry = root.Add<SpawnedHeroButton>();
    entry._button = card.button;
    entry._lvl_text = card.caption;
}

}  // namespace

std::vector<HeroLook> HeroLooks() {
    std::vector<HeroLook> looks;
    for (const Fighter& fighter : Fighters()) looks.push_back(fighter.look);
    return looks;
}

Object& AddHeroFigure(Object& root, Heroes kind) {
    return AddFigure(root, "defence/" + NameOf(kind) + ".vox", {.voxelSize = kVoxelSize});
}

Sprite PortraitOf(Game& game, Heroes kind) {
    // Builds the picture with the same function as the hero itself, so a new model changes both.
    return IconOf(game, [kind](Object& root) { AddHeroFigure(root, kind); }, {.heading = 22, .height = 10, .fill = 1});
}

void RegisterHeroes(Game& game) {
    Resources& resources = game.resources();
    // BuildHero asks for the circles by path, so they are registered along with the heroes.
    for (int level = 0; level < std::ssize(kLevelColors); ++level) {
        resources.AddTemplate(CirclePath(level), [level](Object& root) { BuildCircle(root, level); });
    }
    // The list is a temporary that is gone after the loop. The builders below therefore capture
    // copies, unlike those of the enemies, whose table is static.
    for (const Fighter& fighter : Fighters()) {
        const HeroLook& look = fighter.look;
        // Holds the game by reference, so the game must outlive the loader. The file is read when
        // the config is asked for, not here.
        resources.Add<HeroConfig>(HeroConfigPath(look.kind), [&game, kind = look.kind] {
            return ReadConfig<HeroConfig>(game, "heroes/" + NameOf(kind));
        });
        resources.AddTemplate(HeroTemplatePath(look.kind), [fighter](Object& root) { BuildHero(root, fighter); });
        resources.AddTemplate(ToolbarButtonPath(look.kind), [look](Object& root) { BuildToolbarButton(root, look); });
        resources.AddTemplate(ListButtonPath(look.kind), [look](Object& root) { BuildListButton(root, look); });
    }
}

}  // namespace rubble::content::defence

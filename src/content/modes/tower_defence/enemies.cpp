// The five vegetables. Their values are in assets/config/tower_defence/enemies.
#include <algorithm>

#include "content/kit/breakable_body.h"
#include "content/kit/clips.h"
#include "content/kit/controls.h"
#include "content/kit/models.h"
#include "content/modes/tower_defence/parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "modes/tower_defence/enemy.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/reactions.h"
#include "sandbox/world/tags.h"

namespace rubble::content::defence {
namespace {

struct Vegetable {
    EnemyType kind;
    /// Of its model and its call.
    std::string_view name;
    Color color;
    float voxelSize;
    /// Of its gait.
    float pace;
    /// What it does to the gate.
    EffectMaker blow;
    std::string_view blowSound;
};

// RegisterEnemies makes one template for each row, so a kind without a row has none. Its builders
// keep references to these rows, so the table must live as long as the program, as it does at
// namespace scope.
constexpr Vegetable kVegetables[] = {
    {EnemyType::Enemy1, "Radish", Color::Hex(0xe8436f), 0.16f, 1.2f, AddStarBurst, "Punch"},
    {EnemyType::Enemy2, "Chilli", Color::Hex(0xff5a2b), 0.15f, 2, AddHitSparks, "SmallExplosion"},
    {EnemyType::Enemy3, "Pumpkin", Color::Hex(0xff8c26), 0.27f, 0.6f, AddExplosion, "BigExplosion"},
    {EnemyType::Enemy4, "Spud", Color::Hex(0xc99556), 0.19f, 0.8f, AddDustPuff, "HeavyImpact"},
    {EnemyType::Enemy5, "Cob", Color::Hex(0xffd93b), 0.16f, 1.3f, AddPoof, "WoodBreak"},
};

// The kind must have a row in the table, because the result of the search is dereferenced as it
// is.
const Vegetable& VegetableOf(EnemyType kind) { return *std::ranges::find(kVegetables, kind, &Vegetable::kind); }

void BuildDamageNumber(Object& root) {
    root.Add<MobsVisualDamageScript>()._damage_text = AddWorldLabel(root, "Amount", "", {}, 2.2f, theme::kYellow);
}

void AddHealthBar(EnemyHealthManager& health, float height) {
    // Figures more than 8 high get a canvas 7 wide, the others one of 4.2. At exactly 8 it is
    // still the narrow one.
    const bool isGiant = height > 8;
    Canvas& canvas = AddWorldCanvas(health, "Health", kUp * (height + 1), {120, 64}, isGiant ? 7 : 4.2f);
    canvas.object().Add<MobCanvasLookAtMainCam>();
    health._red_health_bar = AddBar(canvas, "Bar", Band(Anchor::Bottom, 22), theme::kRed);
    // The fill is handed the parent of the red bar, not the red bar itself, so the green bar does
    // not hang below the red one.
    health._front_health_bar = AddBarFill(*health._red_health_bar->object().parent(), "Front", theme::kGreen);
    health._health_text = AddLabel(canvas, "Number", "", Band(Anchor::Top, 44), {.size = 38});
    // This is looked up by path, so the name must stay the same as in RegisterEnemies.
    health._visual_damage = health.game().resources().Template("Enemies/DamageNumber");
    health._visual_damage_spawn_point = health.object().AddChild("DamageNumbers", kUp * height);
}

void AddLegs(EnemyBaseMovement& enemy, float height) {
    NavAgent& agent = enemy.object().Add<NavAgent>();
    // They walk through one another, or those behind would push the first past its way point.
    agent.radius = 0;
    agent.angularSpeed = 400;
    enemy.navMeshAgent = agent;

    // Of all there is, only the trigger at the base concerns it.
    enemy.object()
        .Add<Body>()
        .SetKinematic(true)
        .SetExcludedLayers(LayerMask::All().Without(kGateLayer))
        .SetIncludedLayers(kGateLayer);
    // The centre lies at half the height, so that the capsule stands on the root: a figure 6 high
    // has it at 3.
    enemy.object().Add<CapsuleCollider>(1.0f, height, kUp * height / 2.0f).SetTrigger(true);
}

void AddEffects(EnemyBaseMovement& enemy, const Vegetable& look, float height) {
    Game& game = enemy.game();
    Object& root = enemy.object();
    const std::string name(look.name);
    // Captures the height by value, since the events call it long after this function has
    // returned. The effect is a template, of which each call puts a copy at the enemy's middle.
    const auto setOff = [height](Object& self, Ref<Object> effect) {
        effect->Copy(self.position() + kUp * height / 2.0f);
    };
    enemy.onArrival.Add(
        root, setOff,
        Ref(AddPassingEffect(game, name + "Blow", look.blow, {.scale = 1.3f, .color = look.color}, look.blowSound)));
    // The splash grows with the figure: 6 high gives a scale of 1, and 9 high gives 1.5.
    enemy._health_manager->onDeath.Add(
        root, setOff,
        Ref(AddPassingEffect(game, name + "End", AddSplash, {.scale = height / 6, .color = look.color}, "Coin")));
    // The reaction is looked up on the root at once, so it has to be there before the effects are
    // added.
    enemy._health_manager->onHit.Add(root.Get<HitReaction>(), [height](HitReaction& reaction) {
        reaction.ShowHit(reaction.object().position() + kUp * height / 2.0f);
    });
    AddPlayingSound(root, name + "Call", {.volume = 0.7f, .minDistance = 60});
}

void BuildEnemy(Object& root, const Vegetable& look) {
    EnemyBaseMovement& enemy =
        root.SetTag(EnemyBaseMovement::kTag).SetLayer(layers::kCreature).Add<EnemyBaseMovement>();
    // Assigning through the base replaces the configured values and leaves the other fields of the
    // component alone. The references to the agent and the health manager are set further down.
    static_cast<EnemyValues&>(enemy) = *ReadConfig<EnemyValues>(root.game(), "enemies/" + NameOf(look.kind));
    enemy.enemyType = look.kind;

    Object& figure = AddEnemyFigure(root.AddChild("Model"), look.kind);
    // Measured from the model, and then used for the gait, the trigger, the health bar and the
    // effects. Another model or voxel size therefore needs no further numbers here.
    const float height = TreeBounds(figure).max.y;
    figure.Add<Animator>(AnimatorController().Rest(clips::Walk({.height = height, .pace = look.pace, .vigour = 1.4f})));
    AddLegs(enemy, height);

    EnemyHealthManager& health = root.Add<EnemyHealthManager>();
    // Must be set before AddEffects, which reaches the events for hits and death through this
    // field.
    enemy._health_manager = health;
    health._body_holder = AddBreakableBody(root, figure, {.crumbs = look.color, .hitSound = "Squish"});
    AddHealthBar(health, height);
    AddEffects(enemy, look, height);
}

}  // namespace

Object& AddEnemyFigure(Object& root, EnemyType kind) {
    const Vegetable& look = VegetableOf(kind);
    return AddFigure(root, "defence/" + std::string(look.name) + ".vox", {.voxelSize = look.voxelSize});
}

void RegisterEnemies(Resources& resources) {
    resources.AddTemplate("Enemies/DamageNumber", BuildDamageNumber);
    for (const Vegetable& look : kVegetables) {
        // The builder may run after the loop has ended. It can hold the row by reference only
        // because kVegetables is static.
        resources.AddTemplate(EnemyTemplatePath(look.kind), [&look](Object& root) { BuildEnemy(root, look); });
    }
}

}  // namespace rubble::content::defence

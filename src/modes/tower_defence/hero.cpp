/*
 * Carries a hero from preview to placing, levelling and sale. While it is a preview, WatchSpot
 * keeps testing the spot and paints the whole skin with one of two shared materials, so the real
 * ones are remembered beforehand. SpawnHero ends that stage, lets the attack script strike and
 * applies the current level. From then on the late step keeps the upgrade panel in view of the
 * event camera.
 */
#include "modes/tower_defence/hero.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/hero_attack.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/placement.h"
#include "voxel/tags.h"

namespace rubble::tower_defence {
namespace {

constexpr float kCircleLift = 0.1f;
constexpr float kCircleScale = 0.7f;

/// So near the camera that nothing comes between them.
constexpr float kPanelDepth = 1;
/// In canvas units: from the hero's feet to its panel's lower left corner, and what the panel leaves free of the
/// screen.
const Vec2 kPanelOffset{56, -60};
const Vec2 kPanelMargin{150, 140};

}  // namespace

bool HeroBaseScript::IsHeroCanBeSpawned() const { return _hero_spawn_script->_hero_enabled_to_spawn; }

void HeroBaseScript::SpawnHero() {
    _hero_spawn_script->HeroSpawned();
    // Fight strikes only while _hero_base is set, so this is what lets the hero attack.
    _hero_attack_script->_hero_base = *this;
    ApplyLevel();
}

void HeroBaseScript::ApplyLevel() {
    const HeroLvl& level = _hero_upgrade_manager->level();
    _hero_attack_script->SetUpAttackParameters(level.new_damage, level.new_speed, level.new_distance,
                                               level.new_damage_radius);
    _rarity_circles_manager->SpawnCircle(_hero_upgrade_manager->Hero_Current_Level);
}

void HeroBaseScript::OpenSellPopUp() { SellHeroPopUpManager::Instance->SetUpPopUp(*this); }

void HeroBaseScript::SellTheHero() {
    LevelMoneyManager::Instance->MoneyAdd(_hero_config->refund());
    HeroesGameManager::Instance->RemoveHeroFromTheList(*this);
    // Comes last, since the refund and the removal from the list still use this hero.
    object().Destroy();
}

// The preview

void HeroSkinManager::Remember() {
    skin_parts_mats.clear();
    for (const Ref<MeshRenderer>& part : skin_parts) skin_parts_mats.push_back(part->materials);
}

void HeroSkinManager::Paint(const Material& material) const {
    for (const Ref<MeshRenderer>& part : skin_parts) std::ranges::fill(part->materials, material);
}

void HeroSkinManager::Restore() const {
    // Needs skin_parts unchanged since Remember, as the two lists are matched by index.
    for (std::size_t part = 0; part < skin_parts.size(); ++part) skin_parts[part]->materials = skin_parts_mats[part];
}

Routine HeroSpawnBaseScript::WatchSpot() {
    ObjectEnabledToSpawn(true);
    while (true) {
        co_await Seconds(checkInterval);
        // HeroSpawned may have run during the wait; painting now would cover the restored
        // materials.
        if (isSpawned) co_return;
        ObjectEnabledToSpawn(IsSpotFree());
        if (_hero_enabled_to_spawn) co_await NextFrame();
    }
}

bool HeroSpawnBaseScript::IsSpotFree() const {
    // The offset is added along the world's axes; only the box itself turns with the hero.
    const auto found = game().physics().OverlapBox(object().position() + boxPosition, boxSize / 2.0f,
                                                   object().rotation(), {.layers = detectionLayer});
    // True for an empty box too, so a spot that touches nothing is free.
    return std::ranges::all_of(found, [](const Ref<Collider>& other) { return other->object().HasTag(tags::kGround); });
}

void HeroSpawnBaseScript::ObjectEnabledToSpawn(bool isFree) {
    _hero_enabled_to_spawn = isFree;
    const HeroSpawnManager& spawner = *HeroSpawnManager::Instance;
    _hero_skin_manager.Paint(isFree ? spawner.enable_to_spawn_mat : spawner.restricted_to_spawn_mat);
}

void HeroSpawnBaseScript::HeroSpawned() {
    SetEnabled(false);
    _hero_skin_manager.Restore();
    attack_distance_effect->SetActive(false);
    isSpawned = true;
}

// What goes with a placed hero

void RarityVfxCirclesManager::SpawnCircle(int level) {
    if (_lastly_spawned_circle) _lastly_spawned_circle->Destroy();
    const Object& circle = *rarity_circles.at(level);
    _lastly_spawned_circle =
        circle.Copy(object().position() + kUp * kCircleLift, {}, object()).SetLocalScale(kCircleScale);
}

void HeroCanvasSetUp::OnStart() {
    if (GameplayHub::Instance) _upgrade_canvas->eventCamera = GameplayHub::Instance->_player_main_camera;
}

void HeroCanvasSetUp::OnLateFrame() {
    const Ref<Camera> camera = _upgrade_canvas->eventCamera;
    // OnStart gives no camera when there is no hub yet; the panel then keeps its place.
    if (!camera) return;
    Object& panel = _upgrade_canvas->object();
    const float pixelsPerUnit = Canvas::ScaleFor(game().screenSize());
    const Vec2 screen = Vec2(game().screenSize()) / pixelsPerUnit;
    const Vec2 half = panel.Get<Widget>()->size() / 2.0f;

    // The list of heroes also opens the panel of one that is behind the player.
    const Vec3 feet = camera->WorldToViewportPoint(panel.parent()->position());
    const Vec2 wanted = feet.z > 0 ? Vec2(feet) * screen + kPanelOffset + half : screen / 2.0f;
    // With a screen 1920 units wide and a panel of 400, the middle's x stays between 150 + 200 =
    // 350 and 1920 - 350 = 1570.
    const Vec2 middle = glm::clamp(wanted, kPanelMargin + half, screen - kPanelMargin - half);

    // The world size of one canvas unit at the panel's depth, where the visible height is 2 *
    // depth * tan(half the angle). At 60 degrees and 1080 units that is 1.1547 / 1080, about
    // 0.00107, so the panel looks equally large however far the hero is.
    const float unit = 2 * kPanelDepth * std::tan(camera->fieldOfView / 2 * kDegToRad) / screen.y;
    panel.SetLocalScale(unit).SetPosition(
        camera->object().PointToWorld({(middle - screen / 2.0f) * unit, kPanelDepth}));
}

}  // namespace rubble::tower_defence

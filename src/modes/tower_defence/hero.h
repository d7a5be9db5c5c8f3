// A hero, which is a see-through preview until it is placed. Its attack and its upgrades have headers of their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class Canvas;
class MeshRenderer;
}  // namespace rubble

namespace rubble::tower_defence {

class HeroAttackScript;
class HeroSpawnBaseScript;
class HeroUpgradeManager;
class RarityVfxCirclesManager;

/// The root of a hero.
class HeroBaseScript : public Component {
public:
    Heroes Hero = Heroes::None;
    std::shared_ptr<const HeroConfig> _hero_config;
    Ref<HeroSpawnBaseScript> _hero_spawn_script;
    Ref<HeroAttackScript> _hero_attack_script;
    Ref<RarityVfxCirclesManager> _rarity_circles_manager;
    Ref<HeroUpgradeManager> _hero_upgrade_manager;

    bool IsHeroCanBeSpawned() const;
    /// Makes the preview a placed hero.
    void SpawnHero();
    /// Gives it the values and the circle of the level that it has reached.
    void ApplyLevel();
    void OpenSellPopUp();
    void SellTheHero();
};

/// The parts that are seen of a hero, and the look that they have when it is no preview.
struct HeroSkinManager {
    std::vector<Ref<MeshRenderer>> skin_parts;
    /// In the order of the parts.
    std::vector<std::vector<Material>> skin_parts_mats;

    void Remember();
    void Paint(const Material& material) const;
    void Restore() const;
};

/// Tests now and then whether a preview's spot is free, and paints the preview to show it.
class HeroSpawnBaseScript : public Component {
public:
    HeroSkinManager _hero_skin_manager;
    bool _hero_enabled_to_spawn = false;
    /// Whatever is in this box and on these layers blocks the spot, unless it is tagged as ground.
    Vec3 boxSize{1, 2.5f, 1};
    Vec3 boxPosition;
    LayerMask detectionLayer;
    float checkInterval = 1;
    Ref<Object> attack_distance_effect;
    bool isSpawned = false;

    void ObjectEnabledToSpawn(bool isFree);
    void HeroSpawned();
    bool IsSpotFree() const;

private:
    void OnCreate() override { _hero_skin_manager.Remember(); }
    void OnStart() override { Run(WatchSpot()); }
    Routine WatchSpot();
};

/// The circle under a placed hero's feet, which shows its level.
class RarityVfxCirclesManager : public Component {
public:
    /// A template for each level.
    std::vector<Ref<Object>> rarity_circles;

    void SpawnCircle(int level);

private:
    Ref<Object> _lastly_spawned_circle;
};

/// Has a hero's panel touched through the player's camera, and holds it beside the hero at a size that can be read.
class HeroCanvasSetUp : public Component {
public:
    /// It follows the camera, which moves in the late step too.
    static constexpr int kOrder = 100;

    /// On a child of the hero.
    Ref<Canvas> _upgrade_canvas;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace rubble::tower_defence

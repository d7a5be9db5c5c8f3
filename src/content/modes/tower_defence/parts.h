// What the files of this folder build for one another.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "content/kit/effects.h"
#include "content/kit/map_entry.h"
#include "content/kit/screen.h"
#include "engine/physics/physics.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class Button;
class Resources;
class Slider;
}  // namespace rubble

namespace rubble::tower_defence {
class DovuvIvirezodGameplayTutorialManager;
}  // namespace rubble::tower_defence

namespace rubble::content::defence {

using namespace tower_defence;

inline constexpr std::string_view kMenuScene = "Tower Defence";

/// What only keeps heroes off some ground: roads, water and other heroes. Taps and the aim pass through it.
inline constexpr Layer kTakenGroundLayer = kIgnoreRaysLayer;
/// The box by which a hero is tapped.
inline constexpr Layer kHeroLayer{22};
/// The trigger at the base, which is all that enemies meet.
inline constexpr Layer kGateLayer{23};

/// In every location the player starts on a rampart, looking north at a free spot beside the road.
inline const Vec3 kLookout{0, 16, -15.5f};
inline const Vec3 kFirstSpot{0, 0, 23};

inline std::shared_ptr<const GameLocationsConfig> Locations(Game& game) {
    return ReadConfig<GameLocationsConfig>(game, "locations");
}

// Locations

void RegisterLocations(Scenes& scenes);
/// A location as it is seen, without its level. It shows nothing for a name that is no location's.
Poster LocationPoster(std::string_view sceneName);
/// The first location in mid-battle.
Poster BattlePoster();

// Heroes and enemies

using EffectMaker = ParticleSystem& (*)(Object&, const Effect&);

/// A new template of an effect whose copies go off and remove themselves, with a sound if one is named.
Object& AddPassingEffect(Game& game, const std::string& name, EffectMaker make, const Effect& look,
                         std::string_view sound = {});

struct HeroLook {
    Heroes kind;
    std::string name;
    /// A few words on how it fights.
    std::string trait;
    Color color;
    /// In crystals; 0 for one that every player has.
    int price = 0;
};
std::vector<HeroLook> HeroLooks();
Object& AddHeroFigure(Object& root, Heroes kind);
Sprite PortraitOf(Game& game, Heroes kind);
void RegisterHeroes(Game& game);

Object& AddEnemyFigure(Object& root, EnemyType kind);
void RegisterEnemies(Resources& resources);

// Screens

void BuildMenuScene(Scene& scene);
void BuildGameplayScene(Scene& scene);

/// A pulsing hand at a control with a line of advice above it. It starts hidden. The hand lies `hand` from the
/// control's right edge, and points up and to the left.
Object& AddHint(Parent control, std::string name, std::string advice, Vec2 hand = {36, -22});
/// An inactive loading screen. Returns its bar, whose parent is the whole.
Slider& AddLoadingScreen(Parent screen, std::string caption);
void AddSceneLoader(Scene& scene);

struct VideoLesson {
    std::string title;
    std::vector<std::string> steps;
};
/// The manager, with both videos and a window for the one that this scene shows.
DovuvIvirezodGameplayTutorialManager& AddTutorial(Object& screen, const VideoLesson& lesson);

}  // namespace rubble::content::defence

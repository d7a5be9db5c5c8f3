// The bot's template, and what drops its copies on a map.
#include "content/modes/simulated_multiplayer/bot_figure.h"
#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"
#include "content/sandbox/building/building.h"
#include "content/sandbox/tools/tools.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "modes/simulated_multiplayer/bot_controller.h"
#include "modes/simulated_multiplayer/bot_driving.h"
#include "modes/simulated_multiplayer/bot_health.h"
#include "modes/simulated_multiplayer/bot_looks.h"
#include "modes/simulated_multiplayer/bot_spawner.h"
#include "modes/simulated_multiplayer/bot_weapons.h"
#include "modes/simulated_multiplayer/house_building.h"
#include "modes/simulated_multiplayer/vehicle_building.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/combat/mine.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

using namespace simulated_multiplayer;

/// The player's own and those of the two teams are left out.
constexpr Outfit kOutfits[] = {Outfit::Ranger, Outfit::Racer, Outfit::Diver, Outfit::Pilot, Outfit::Baker};

// The last of each list is never drawn. Few creatures are hostile, or a newcomer would not last a minute.
constexpr std::string_view kCreatures[] = {"Pig",       "Hen",    "Zebra",  "Giraffe", "Kangaroo",
                                           "Scarecrow", "Knight", "Digger", "Bruiser", "Bruiser"};
// The helicopter is listed twice for the sake of that rule: with eight names the draw covers the
// first seven, and the second "Helicopter" only fills the end.
constexpr std::string_view kVehicles[] = {"Coupe",   "Taxi", "Patrol",     "Camper",
                                          "Stomper", "Tank", "Helicopter", "Helicopter"};
// How far from the bot, along either direction of an axis, it may place things.
constexpr float kPlacingRange = 24;
constexpr float kToolScale = 1.5f;

/// A helicopter climbs by how far north its point is, and flies ahead by how high.
const Vec3 kFlightPoints[] = {{-40, 170, 150}, {50, 190, 130}, {0, 220, 60}};

// Keeps the order and the repeats, so a name listed twice gives two references to one template and
// the lists stay as long as they were written.
std::vector<Ref<Object>> Templates(const Sandbox& sandbox, std::span<const std::string_view> names) {
    std::vector<Ref<Object>> templates;
    for (const std::string_view name : names) templates.emplace_back(sandbox.Template(name));
    return templates;
}

/// For a tool that is only held: the bot's own scripts do its work.
Object& AddHeldTool(Object& grip, std::string name) {
    // It starts switched off, so that a new bot does not hold all its tools at once.
    return grip.AddChild(std::move(name)).SetActive(false).SetLocalScale(kToolScale);
}

// Plays the look and sound of placing a block without placing one. It needs only the builder's
// animator and sound, so it also serves builders whose component is disabled.
void ShowPlacing(Builder& builder) {
    builder.anim->SetTrigger("spawn");
    builder.drop_sound->Play();
}

// Adds the brain and the health and joins them to the figure. The remaining helpers fill in the
// brain's other fields, so this has to come before them.
SteveBotController& AddBrain(const Sandbox& sandbox, Object& root, const BotFigure& bot, const Rect& ground) {
    SteveBotController& brain = root.Add<SteveBotController>();
    // It carries the player's weapons, and a mine no more sticks to it than to the player.
    root.Add<MineProof>();
    brain._agent = bot.agent;
    brain.anim = bot.figure.animator;
    brain.steve_rig_body = bot.body;
    // The eyes sit on the root and so turn with the agent, not with the body when that turns to
    // face an aim.
    brain.steve_bot_cam = root.AddChild("Eyes", kUp * PlayerManager::kEyeHeight);
    brain._mobs_controller = sandbox.registry;
    brain.death_sound = bot.deathSound;
    brain.run_sound = bot.runSound;
    // `ground` is a map seen from above: its x is the world's x and its y is the world's z.
    brain.Xmin = ground.min.x;
    brain.Xmax = ground.max.x;
    brain.Zmin = ground.min.y;
    brain.Zmax = ground.max.y;

    // The two sounds are split: the health plays the one for a hit, while the brain has the one
    // for dying.
    SteveBotHealthManager& health = root.Add<SteveBotHealthManager>();
    health.steve_bot_contr = brain;
    health.hit_sound = bot.hitSound;
    return brain;
}

/// Returns the sight that its weapons aim by.
Camera& AddLooks(const Sandbox& sandbox, SteveBotController& brain, const BotFigure& bot) {
    Object& root = brain.object();
    // AddBotFigure puts the figure into the body first. Anything added to the body before it would
    // be taken for the figure here.
    Object& figure = bot.body.child(0);
    bot.body.Add<SteveBotRigToCenter>();

    SteveBotNameManager& label = root.Add<SteveBotNameManager>();
    label.steve_name_text = bot.name;
    label.name_canvas_obj = bot.name.object();
    label.player_transform = sandbox.player;

    Wardrobe& wardrobe = root.Add<Wardrobe>();
    wardrobe.figure = figure;
    // Each outfit's model is built once, as a template, and the wardrobe holds the choice. The
    // bot's own figure starts in the first outfit of the list.
    for (const Outfit outfit : kOutfits) {
        wardrobe.outfits.emplace_back(AddPlayerModel(sandbox.scene.AddTemplate("BotOutfit"), outfit));
    }

    Camera& sight = figure.AddChild("Sight", kUp * PlayerManager::kEyeHeight).Add<Camera>();
    // The camera never draws a picture. It is there because the weapons take a camera to aim by,
    // and an enabled one could compete with the player's view.
    sight.SetEnabled(false);
    Stance& stance = root.Add<Stance>();
    stance.brain = brain;
    stance.figure = figure;
    // The sight is handed over together with the shoulder and the neck, so that the stance can
    // keep the aim in line with the pose.
    stance.joints = {bot.figure.shoulder, bot.figure.neck, sight.object()};
    return sight;
}

// Gives the brain what it may put on the map, and a gun to hold while it does so. This gun is
// separate from the one among the bot's weapons.
void TeachPlacing(const Sandbox& sandbox, SteveBotController& brain, Object& grip, Camera& sight) {
    brain.mobs = Templates(sandbox, kCreatures);
    brain.cars = Templates(sandbox, kVehicles);
    brain.xStartPoint = -kPlacingRange;
    brain.xEndPoint = kPlacingRange;

    GravityGun& gun = BuildGravityGun(AddHeldTool(grip, "Conjurer"), sight, sandbox.registry);
    brain.gravity_gun_obj = gun.object();
    // The brain does the placing and the gun only shows it.
    brain.onPlaced.Add(gun, &GravityGun::ShowPlacement);
}

void TeachDriving(const Sandbox& sandbox, SteveBotController& brain) {
    auto& driver = brain.object().Add<SteveBotVehicleDrivingScript>();
    driver.mobs_controller = sandbox.registry;
    // The points are added to the scene and not beneath the bot, so they stay where they are while
    // it moves.
    for (const Vec3 point : kFlightPoints) driver.points_fly_to.emplace_back(sandbox.scene.Add("FlightPoint", point));
    brain.steve_bot_veh_controller = driver;
    // Taken from the player, who must therefore have this component before any bots are added.
    brain._player_veh_driving = sandbox.OnPlayer<VehicleDriving>();
}

void TeachHouseBuilding(const Sandbox& sandbox, SteveBotController& brain, Object& grip) {
    BuilderWeaponScript& trowel = BuildBlockBuilder(AddHeldTool(grip, "Trowel"));
    // With its component off, the trowel is just a thing to look at. The mason does the building,
    // borrows the blocks shown in the hand and reports each placed block, upon which the trowel
    // plays its part.
    trowel.SetEnabled(false);

    auto& mason = brain.object().Add<SteveBotHouseBuildingScript>();
    mason.buildings = AddHouseDesigns(sandbox);
    mason.blocks_in_hand = trowel.blocks_in_hand;
    mason.onBlockPlaced.Add(trowel, ShowPlacing);
    brain.steve_bot_building_manager = mason;
    brain.building_weapon = trowel.object();
}

void TeachVehicleBuilding(const Sandbox& sandbox, SteveBotController& brain, Object& grip) {
    CarBuilderWeapon& spanner = BuildCarBuilder(AddHeldTool(grip, "Spanner"));
    // As with the trowel, the spanner is only held and the mechanic does the work.
    spanner.SetEnabled(false);
    spanner.ChangeTextureAndMColorBlocks(false);
    MultiColorBlock& inHand = *spanner.multi_color_block_in_hand->Get<MultiColorBlock>();
    inHand.SetEnabled(false);

    // The player's own car builder, which must exist by now. Its block list and its first block
    // are reused, so that bots build from the same parts as the player.
    const CarBuilderWeapon& catalogue = *sandbox.Weapon(weapon_names::kCarBuilder).Get<CarBuilderWeapon>();
    auto& mechanic = brain.object().Add<SteveCarBuildScript>();
    mechanic.steve_bot_contr = brain;
    // The vehicle under construction is a member with a registry field of its own, so both are
    // set.
    mechanic.mob_contr = mechanic.builded_veh.mob_contr = sandbox.registry;
    mechanic.json_veh_paths = {"vehicle1", "vehicle2", "vehicle3"};
    mechanic.vehicles = {sandbox.Template(kBuildableChassis)};
    // SetLocalScale returns the object, so the block in the hand is resized and stored in one go.
    mechanic.multicolor_block_inHand = inHand.block_obj->SetLocalScale(kCarBlockSize);
    mechanic.multicolor_block_init = catalogue.multi_color_block_init;
    mechanic.car_build_blocks = catalogue.blocks;
    mechanic.onBlockPlaced.Add(spanner, ShowPlacing);
    brain.steve_car_build = mechanic;
    brain.veh_building_weapon = spanner.object();
}

Object& AddBotTemplate(const Sandbox& sandbox, const Rect& ground) {
    // The layer is set first, since AddBotFigure expects a root that already has it.
    Object& root = sandbox.scene.AddTemplate("Bot").SetLayer(layers::kCreature);
    root.Add<AllyScript>();
    const BotFigure bot = AddBotFigure(root, kOutfits[0]);
    // Somebody else may be standing on the very spot.
    bot.agent.stoppingDistance = 2.5f;

    SteveBotController& brain = AddBrain(sandbox, root, bot, ground);
    // The sight is made along with the looks, and the weapons and the conjuring gun below all need
    // it. That fixes the order: brain, looks, weapons, then the skills.
    Camera& sight = AddLooks(sandbox, brain, bot);
    Object& grip = bot.figure.grip;
    brain.steve_bot_weap_contr = AddBotWeapons(sandbox, root, grip, sight);
    TeachPlacing(sandbox, brain, grip, sight);
    TeachDriving(sandbox, brain);
    TeachHouseBuilding(sandbox, brain, grip);
    TeachVehicleBuilding(sandbox, brain, grip);
    return root;
}

}  // namespace

FakeMultiplayerController& AddBots(const Sandbox& sandbox, const Rect& ground) {
    // Or a running bot would sweep the player along before it.
    sandbox.player.AddChild("Elbows", -kUp * PlayerManager::kEyeHeight).Add<NavObstacle>().radius = 1;
    // The same rectangle bounds the lobby's ranges here and the brain's limits inside the
    // template, so both keep to one piece of ground. Again its y stands for the world's z.
    auto& lobby = sandbox.Manager<FakeMultiplayerController>();
    // One template serves for all bots. Whatever is changed on it before the lobby makes its
    // copies applies to each of them.
    lobby.botTemplate = AddBotTemplate(sandbox, ground);
    lobby.xRange = {ground.min.x, ground.max.x};
    lobby.zRange = {ground.min.y, ground.max.y};
    lobby.mobs_controller = sandbox.registry;
    return lobby;
}

}  // namespace rubble::content

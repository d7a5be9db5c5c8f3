// What each team has: a flag, a base, bots and their rifles; and the same kit for the player.
#include <iterator>

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/kit/screen.h"
#include "content/modes/flag_to_flag/flag_to_flag.h"
#include "content/modes/simulated_multiplayer/bot_figure.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/voxel/dynamic_models.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/flags.h"
#include "modes/flag_to_flag/match.h"
#include "modes/flag_to_flag/team_bullets.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/views.h"
#include "sandbox/world/tags.h"
#include "voxel/debris.h"

namespace rubble::content::flag_match {
namespace {

using namespace flag_to_flag;

constexpr float kVoxelSize = 0.125f;
/// Well below the player's pace, so that the player catches a thief and outruns whoever chases it home.
constexpr float kBotSpeed = 11;
/// Far enough for a muzzle to stay in front of whom it chases, and near enough to touch a flag.
constexpr float kStoppingDistance = 3;
constexpr float kFlagReach = 3;
const Vec3 kOnTheBack{0, 1.6f, -1};
const Vec2 kSpawnPoints[] = {{-10, -77}, {12, -77}, {3.5f, -92}};
/// Blue's last place is the player's: at the gate, ahead of its bots, where it meets red's thieves on the road.
const Vec2 kPlayerSpawn{3.5f, -62};
/// Red has a bot more, and blue the player, its best shot: blue's bots hit softer, so that without the player's help
/// two of them cannot hold off three.
constexpr float kBlueBotDamage = 5;
constexpr float kRedBotDamage = 10;

/// The templates that a team's members leave behind or shoot.
struct Kit {
    Object& bullet;
    Object& grave;
    Object& enemyFlag;
};

/// A column of light that shows over every wall.
void AddBeacon(Object& parent, const Team& team) {
    constexpr float kFoot = 9, kHeight = 70, kWidth = 1.3f;
    Object& beam = parent.AddChild("Beacon", kUp * (kFoot + kHeight / 2)).SetLocalScale({kWidth, kHeight, kWidth});
    const Material light{.color = team.color.WithAlpha(0.6f), .blend = Blend::Alpha, .unlit = true};
    beam.Add<MeshRenderer>(UnitCube(), light).shadowCasting = ShadowCasting::Off;
}

Object& AddFlag(Scene& scene, const Team& team) {
    Object& flag = scene.AddTemplate(std::string(team.name) + "Flag");
    AddFlagModel(flag, team);
    AddBeacon(flag, team);
    AddSparkle(flag.AddChild("Sparkle", kUp), {.color = team.tint});
    flag.SetLayer(kIgnoreRaysLayer).Add<SphereCollider>(kFlagReach, kUp * 2.0f).SetTrigger(true);
    flag.Add<Body>().SetKinematic(true);
    flag.Add<FlagManagerScript>().isBlueFlag = team.isBlue;
    return flag;
}

Object& AddGrave(Scene& scene, const Team& team) {
    // A grave is placed pitched back by a right angle.
    Object& grave = scene.AddTemplate(std::string(team.name) + "Grave");
    Object& stone = grave.AddChild("Stone").SetLocalEulerAngles({90, 0, 0});
    AddDustPuff(stone.AddChild("Dust"));
    AddModel(stone, team.Model("grave") + ".vox", {.voxelSize = kVoxelSize});
    return grave;
}

Object& AddTeamBullet(Scene& scene, const Team& team) {
    const BulletOptions look{.color = team.color, .caliber = 0.2f, .hurtsPlayer = true};
    Object& bullet = scene.AddTemplate(std::string(team.name) + "Bullet").SetTag(tags::kFlagBullet);
    bullet.Add<SteveGrabFlagAKBulletScript>().impactEffect = ShapeBullet(bullet, look);
    bullet.Add<ObjectDestruction>().time_until_destroy = look.lifetime;
    Demo_Bomb& bite = bullet.Add<Demo_Bomb>();
    bite.isItTriggerExploded = true;
    bite.radius = 0.5f;
    bite.force = 0.8f;
    bite.overrideMax = 3;
    AddExplosive(bullet, bite.radius, look.bore);
    return bullet;
}

void LoadWithTeamBullets(ShootBehaviour& rifle, Object& shooter, const Kit& kit) {
    rifle.projectile = kit.bullet;
    rifle.shotSetUp = ShootBehaviour::ShotSetUp::ByLoader;
    rifle.object().Add<SeteveGrabFlagAkBulletSetter>().bot_main = shooter;
}

/// It starts hidden, and chimes when it shows.
Object& AddCarriedFlag(Object& carrier, const Team& owner, Vec3 position) {
    Object& carried = carrier.AddChild("CarriedFlag", position).SetActive(false);
    AddPlayingSound(carried, "Pickup", {.positional = false});
    AddFlagModel(carried, owner).SetLocalScale(0.7f).SetLocalEulerAngles({0, 125, 0});
    return carried;
}

void ArmBot(Object& bot, const BotFigure& parts, const Kit& kit, float damage) {
    ShootBehaviour& rifle = BuildRifle(parts.figure.grip.AddChild("Rifle").SetLocalScale(1.3f));
    rifle.numberOfBullets = kEndlessAmmunition;
    rifle.ak_shootCycle = 0.3f;
    rifle.speed = 120;
    rifle._damage = damage;
    // Shots go where the body faces, however the arm swings.
    rifle.bulletExit = parts.body.AddChild("Sights", {0.3f, 2.6f, 1.4f});
    LoadWithTeamBullets(rifle, bot, kit);
    bot.Add<SteveFlagGrabShootingScript>().ak = rifle.object();
}

/// It looks over the shoulder, and gives way to the player's own camera.
Object& AddWatchCamera(Object& bot) {
    const Vec3 boom{2, 1.6f, -9};
    Object& eye = bot.AddChild("Eyes", kUp * PlayerManager::kEyeHeight).AddChild("FaceCamera", boom).SetActive(false);
    eye.SetLocalEulerAngles({5, 0, 0}).Add<Camera>().depth = -1;
    CameraCollision_1& walls = eye.Add<CameraCollision_1>();
    walls.maxDistance = Length(boom);
    walls.dis_ray = 0.8f;
    return eye;
}

Object& AddBot(const Sandbox& sandbox, const Team& team, const Kit& kit) {
    Object& bot = sandbox.scene.AddTemplate(std::string(team.name) + "Bot");
    bot.SetLayer(team.isBlue ? layers::kBlueTeam : layers::kRedTeam);
    const BotFigure parts = AddBotFigure(bot, team.isBlue ? Outfit::BlueTeam : Outfit::RedTeam, team.tint);
    // Fights are close here, where a full-sized name would hide them.
    parts.name.format.fontSize *= 0.7f;
    parts.agent.speed = kBotSpeed;
    parts.agent.stoppingDistance = kStoppingDistance;
    // Bots are placed unturned, and red ones should not wait with their backs to the field.
    parts.body.SetLocalEulerAngles({0, team.Heading(kNorth), 0});
    ArmBot(bot, parts, kit, team.isBlue ? kBlueBotDamage : kRedBotDamage);

    SteveFlagGrabBotScript& brain = bot.Add<SteveFlagGrabBotScript>();
    brain.isBlueBot = team.isBlue;
    brain.flag_to_flag = sandbox.Manager<FlagToFlagGameController>();
    brain.agent = parts.agent;
    brain.steve_anim = parts.figure.animator;
    brain.steve_bot_name_text = parts.name;
    brain.steve_bot_body = parts.body;
    brain.steve_shooting_script = bot.Get<SteveFlagGrabShootingScript>();
    brain.flag_on_back = AddCarriedFlag(parts.body, team.isBlue ? kRedTeam : kBlueTeam, kOnTheBack);
    AddBeacon(*brain.flag_on_back, team.isBlue ? kRedTeam : kBlueTeam);
    brain.bots_face_cam = AddWatchCamera(bot);
    brain.deathSound = parts.deathSound;
    brain.flag_to_throw = kit.enemyFlag;
    brain.grave = kit.grave;
    brain.blue_team_layers = {layers::kBlueTeam, layers::kPlayer};
    brain.red_team_layers = layers::kRedTeam;
    brain.xRange = {-52, 52};
    brain.zRange = {-50, 50};

    SteveBotFlagGrabHealthManager& health = bot.Add<SteveBotFlagGrabHealthManager>();
    health.steve_flag_grab_bot = brain;
    health.hit_sound = parts.hitSound;
    return bot;
}

Object& AddBase(const Sandbox& sandbox, const Team& team) {
    Object& base = sandbox.scene.Add(std::string(team.name) + "Base", team.Ground(kBase));
    FlagToFlagBaseScript& zone = base.Add<FlagToFlagBaseScript>();
    zone.isBlueBase = team.isBlue;
    zone.flag_to_flag_controller = sandbox.Manager<FlagToFlagGameController>();
    zone.trigger_layers = {layers::kBlueTeam, layers::kRedTeam, layers::kPlayer};
    return base;
}

FlagToFlagGameController::List AddSpawnPoints(Object& base, const Team& team) {
    FlagToFlagGameController::List points;
    for (const Vec2 spot : kSpawnPoints) {
        const bool players = team.isBlue && points.size() + 1 == std::size(kSpawnPoints);
        points.emplace_back(base.AddChild("Spawn").SetPosition(team.Ground(players ? kPlayerSpawn : spot)));
    }
    return points;
}

/// Every match begins with a full rifle in hand.
void ArmPlayer(const Sandbox& sandbox, const Kit& kit) {
    // Two hits bring a bot down. Red has a bot more than blue, so the player's shots have to tell.
    constexpr float kDamage = 50;
    ShootBehaviour& rifle = *sandbox.Weapon(weapon_names::kRifle).Get<ShootBehaviour>();
    rifle._damage = kDamage;
    rifle.ak_shootCycle = 0.15f;
    rifle.magazineStorage = 60;
    rifle.bullet_storage = kEndlessAmmunition;
    LoadWithTeamBullets(rifle, sandbox.player, kit);
    ChoosingWeapon& selector = sandbox.Manager<ChoosingWeapon>();
    selector.basic_weapon = rifle.object();
    sandbox.Manager<FlagToFlagGameController>().onMatchPlaced.Add(selector, &ChoosingWeapon::ResetWeapons);
}

PlayerFlagToFlagScript& EnlistPlayer(const Sandbox& sandbox, const Kit& kit) {
    PlayerFlagToFlagScript& member = sandbox.OnPlayer<PlayerFlagToFlagScript>();
    member.flag_to_flag = sandbox.Manager<FlagToFlagGameController>();
    member.player_manager = sandbox.OnPlayer<PlayerManager>();
    member.flag_to_throw = kit.enemyFlag;
    member.grave = kit.grave;
    // The flag on the back is out of sight in first person, which shows a small one at the left edge of the view.
    member.flag_in_hand = AddCarriedFlag(sandbox.player, kRedTeam, kOnTheBack - kUp * PlayerManager::kEyeHeight);
    Object& inView = AddFlagModel(*member.flag_in_hand, kRedTeam);
    inView.SetLocalPose({-1.35f, 0.4f, 3}, Euler(0, 190, -4), Vec3(0.24f));
    sandbox.OnPlayer<PlayerCamViewController>().firstPersonOnly.emplace_back(inView);
    return member;
}

FlagToFlagPlayerSpawnerScript& AddSpawner(const Sandbox& sandbox) {
    FlagToFlagPlayerSpawnerScript& spawner = sandbox.Manager<FlagToFlagPlayerSpawnerScript>();
    spawner.player = sandbox.player;
    spawner.player_ftf = sandbox.OnPlayer<PlayerFlagToFlagScript>();
    spawner.ui_manager = sandbox.Manager<UImanagerScript>();
    spawner.player_field_controller = spawner.ui_manager->PlayerInputField->Get<PlayerControlFieldScript>();
    spawner.floating_joystic = sandbox.controls.stick;
    spawner.choose_weapon_script = sandbox.Manager<ChoosingWeapon>();
    spawner.button_drag_script = sandbox.controls.fire->Get<ButtonDragging>();
    spawner.look_around_scripts_to_turnOffMovingInDeath =
        sandbox.hud.onFoot.GetAllInChildren<LookAroundScript>(Search::Everything);
    return spawner;
}

}  // namespace

Object& AddFlagModel(Object& parent, const Team& team) {
    Object& model = AddFigure(parent.AddChild("Flag"), team.Model("flag") + ".vox", {.voxelSize = kVoxelSize});
    model.Add<Animator>(AnimatorController().Rest(Clip(1.1f)
                                                      .Swing("Cloth1", {0, 12, 0})
                                                      .Swing("Cloth2", {0, 24, 0}, {.phase = 0.75f})
                                                      .Swing("Cloth3", {0, 32, 0}, {.phase = 0.5f})));
    return model;
}

void AddTeams(const Sandbox& sandbox) {
    Scene& scene = sandbox.scene;
    FlagToFlagGameController& match = sandbox.Manager<FlagToFlagGameController>();
    match.blue_flag_init = AddFlag(scene, kBlueTeam);
    match.red_flag_init = AddFlag(scene, kRedTeam);
    match.blue_base = AddBase(sandbox, kBlueTeam);
    match.red_base = AddBase(sandbox, kRedTeam);
    match.blue_flag = match.blue_flag_init->Copy(match.blue_base);
    match.red_flag = match.red_flag_init->Copy(match.red_base);
    match.blue_bots_init_pos_pointers = AddSpawnPoints(*match.blue_base, kBlueTeam);
    match.red_bots_init_pos__pointers = AddSpawnPoints(*match.red_base, kRedTeam);

    const Kit blue{AddTeamBullet(scene, kBlueTeam), AddGrave(scene, kBlueTeam), *match.red_flag_init};
    const Kit red{AddTeamBullet(scene, kRedTeam), AddGrave(scene, kRedTeam), *match.blue_flag_init};
    match.BlueBotInit = AddBot(sandbox, kBlueTeam, blue);
    match.RedBotInit = AddBot(sandbox, kRedTeam, red);

    ArmPlayer(sandbox, blue);
    match.player_flagToFlag = EnlistPlayer(sandbox, blue);
    match.ftf_player_spawn_manager = AddSpawner(sandbox);
}

}  // namespace rubble::content::flag_match

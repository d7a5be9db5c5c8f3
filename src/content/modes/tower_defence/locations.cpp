// The three locations. Each has a road from a burrow to a gatehouse, in full view of a rampart at its southern end.
#include <algorithm>
#include <cmath>

#include "content/kit/models.h"
#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "content/modes/tower_defence/parts.h"
#include "content/scenery/scenery.h"
#include "engine/game.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/placement.h"
#include "sandbox/world/tags.h"

namespace rubble::content::defence {
namespace {

using namespace grounds;

// Sizes the drawn land, by its footprint, and the borders that BuildLocation adds. x runs across,
// and z runs north from the rampart at the low end.
const Bounds kArea{{-84, -10, -40}, {84, 60, 104}};
/// Where the battle is. Nothing is scattered on it.
const Rect kField{{-44, -30}, {44, 62}};
// Also the width of the ground taken from heroes along a leg and of the gate's trigger, so the
// drawn road and the played one change together.
constexpr float kRoadWidth = 6;
/// The road with its trodden edge, as it is drawn.
constexpr float kTrailWidth = kRoadWidth + 2;
/// The sand round a pond, as it is drawn.
constexpr float kPondBank = 3;

// One location as plain data. LayOut draws the route and pond and AddRoute builds the level from
// the same values, so what is seen and what is played agree. The route needs at least two points,
// since BurrowOf and GateOf also read the point next to an end.
struct Site {
    std::string name;
    Sky sky;
    Plot ground;
    Plot patch;
    Plot road;
    Plot stone;
    Surroundings country;
    /// From the burrow to the gate.
    std::vector<Vec2> route;
    /// Water that heroes cannot stand in.
    Rect pond;
    // LayOut calls it after reserving the field and both ends of the road, so the scattering in it
    // comes after those reservations.
    void (*decorate)(Scenery&);
};

Piece Fixed(std::string_view model, std::optional<float> voxelSize = {}) { return {model, Make::Fixed, voxelSize}; }

/// Fills the land at both sides of the field and behind it.
void ScatterAround(Scenery& scenery, const std::vector<Piece>& choice, int countPerSide) {
    // The strips stay clear of kField, which spans -44 to 44 in x and ends at 62 in z. The rear
    // strip overlaps both side strips between z 66 and 80, so the back corners are filled by two
    // passes.
    for (const Rect& side : {Rect{{-80, -10}, {-52, 80}}, Rect{{46, -10}, {80, 80}}, Rect{{-80, 66}, {80, 100}}}) {
        scenery.Scatter(choice, side, countPerSide);
    }
}

void DecorateVale(Scenery& scenery) {
    scenery.Put(Fixed("buildings/windmill"), {-12, 84}, 170);
    scenery.Put(Fixed("buildings/barn"), {20, 88}, kSouth);
    scenery.Put(Fixed("buildings/cottage_thatched"), {56, 62}, 235);
    scenery.Put(Fixed("buildings/cottage"), {58, 30}, kWest);
    scenery.Put(Fixed("nature/cherry_tree"), {-8, 62});
    scenery.Put(Fixed("nature/apple_tree"), {-46, 18});
    scenery.Put(Fixed("street/hay_bale"), {37, 22}, 20);
    scenery.Put(Fixed("street/hay_bale"), {38, 27}, 70);
    scenery.Row(Fixed("street/farm_fence"), {-20, 2}, {22, 2}, 8);
    for (const Vec2 spot : {Vec2(-32, 10), Vec2(-15, 42), Vec2(18, 40), Vec2(35, 8), Vec2(1, 8), Vec2(38, 40)}) {
        scenery.Put(pieces::kFlowers, spot);
    }
    ScatterAround(scenery, {Fixed("nature/oak"), Fixed("nature/birch"), Fixed("nature/oak_autumn")}, 7);
    ScatterAround(scenery, {Fixed("nature/bush_flowering"), Fixed("nature/rock_medium"), pieces::kFlowers}, 5);
}

void DecorateDunes(Scenery& scenery) {
    scenery.Put(Fixed("desert/pyramid", 0.7f), {-10, 78}, kSouth);
    scenery.Put(Fixed("desert/arch", 0.6f), {60, 78}, 210);
    scenery.Put(Fixed("desert/tent"), {-54, 36}, 120);
    scenery.Put(Fixed("desert/tent_red"), {-52, 58}, 140);
    // The heading comes from the spot itself, so that the palms do not all face the same way: 34 *
    // 9 = 306 degrees, 42 * 9 = 378, which is 18 past a full turn, and 12 * 9 = 108.
    for (const Vec2 spot : {Vec2(54, 34), Vec2(46, 42), Vec2(52, 12)})
        scenery.Put(Fixed("nature/palm"), spot, spot.y * 9);
    for (const Vec2 spot : {Vec2(16, 56), Vec2(-39, 42), Vec2(27, 4)})
        scenery.Put(Fixed("nature/cactus", 0.3f), spot, 20);
    scenery.Put(Fixed("street/barrel"), {-20, 5});
    scenery.Put(Fixed("street/crate"), {-16, 4}, 25);
    ScatterAround(scenery, {Fixed("nature/cactus"), Fixed("nature/palm"), Fixed("nature/rock_medium")}, 6);
}

void DecoratePass(Scenery& scenery) {
    scenery.Put(Fixed("buildings/castle", 0.7f), {-6, 84}, kSouth);
    scenery.Put(Fixed("buildings/cottage_blue"), {-56, 44}, 110);
    scenery.Put(Fixed("buildings/lighthouse"), {52, 66}, 220);
    for (const Vec2 spot : {Vec2(-33, 8), Vec2(-33, 56), Vec2(31, 56), Vec2(31, 29)})
        scenery.Put(Fixed("street/lamp", 0.18f), spot, kSouth);
    scenery.Put(Fixed("nature/log"), {-14, 3}, 15);
    scenery.Put(Fixed("nature/rock_medium"), {20, 2});
    ScatterAround(scenery, {Fixed("nature/pine_snowy"), Fixed("nature/pine_snowy", 0.35f), Fixed("nature/rock_large")},
                  12);
}

// Builds a new list at every call, so callers that keep a site must copy it. A name is both the
// scene's name and the key that LevelsOf and LocationPoster match against location_scene_name in
// the configuration, so the two must be renamed together. Clover Vale has to stay first, because
// BattlePoster takes the front site and sets its figures by that road.
std::vector<Site> Sites() {
    return {
        {.name = "Clover Vale",
         .sky = {.sunHeight = 46, .sunHeading = 145, .hazeStart = 140, .shadowRange = 170},
         .ground = kGrass,
         .patch = kLushGrass,
         .road = kDirt,
         .stone = kPaving,
         .country = {.seed = 7},
         .route = {{-46, 54}, {-24, 54}, {-24, 14}, {-8, 14}, {-8, 32}, {10, 32}, {10, 12}, {28, 12}, {28, 52}},
         .pond = Rect::Around({6, 50}, {22, 14}),
         .decorate = DecorateVale},
        {.name = "Amber Dunes",
         .sky = skies::Desert(),
         .ground = kSand,
         .patch = kSand.Colored(Color::Hex(0xe9cd8c)),
         .road = kDirt.Colored(Color::Hex(0xcf8552)),
         .stone = {Color::Hex(0xe6b173), Color::Hex(0xc98b52), Cover::Paved},
         .country = {.biome = biomes::Badlands(), .seed = 3},
         .route = {{34, 64}, {34, 46}, {-30, 46}, {-30, 32}, {26, 32}, {26, 14}, {-30, 14}},
         .pond = Rect::Around({42, 26}, {16, 20}),
         .decorate = DecorateDunes},
        {.name = "Frost Pass",
         .sky = skies::Frost(),
         .ground = kSnow,
         .patch = kSnow.Colored(Color::Hex(0xe2ecf8)),
         .road = kAsphalt.Colored(Color::Hex(0x8f9bb8)),
         .stone = {Color::Hex(0xb5c0d6), Color::Hex(0x7d89a6), Cover::Paved},
         .country = {.biome = biomes::Snowfields(), .seed = 5},
         .route = {{40, 13}, {-28, 13}, {-28, 52}, {26, 52}, {26, 33}, {-10, 33}},
         .pond = Rect::Around({42, 40}, {16, 22}),
         .decorate = DecoratePass},
    };
}

// Turns a point of the plan into the world: the plan's y becomes z, at height 0. It also turns a
// flat size into a box without height, to which callers add kUp times the height they want.
Vec3 OnGround(Vec2 spot) { return {spot.x, 0, spot.y}; }

/// At one end of the road, looking along it.
Pose RoadEnd(Vec2 end, Vec2 next) { return {OnGround(end), LookRotation(OnGround(next - end))}; }
Pose BurrowOf(const Site& site) { return RoadEnd(site.route[0], site.route[1]); }
// The neighbour here is the last point but one, so the gate looks back up the road at whatever
// arrives. In Clover Vale it stands at (28, 52) and looks towards (28, 12).
Pose GateOf(const Site& site) { return RoadEnd(site.route.back(), site.route.rbegin()[1]); }

// What is seen

Terrain Land(const Site& site) {
    Terrain land(Footprint(kArea), site.ground);
    land.Mottle(site.ground, site.patch).Pond(site.pond.center(), site.pond.size() / 2.0f);
    // The wide trail goes down first and the road over it, which leaves a strip of (8 - 6) / 2 = 1
    // at either side, coloured halfway between road and ground. In the other order the edge would
    // cover the road.
    land.Trail(site.route, kTrailWidth, site.road.Colored(Lerp(site.road.top, site.ground.top, 0.5f)));
    return land.Trail(site.route, kRoadWidth, site.road);
}

/// A wall with a flight of steps down from each end.
Terrain Rampart(const Site& site) {
    constexpr float kTopReach = 8;
    constexpr float kTread = 2;
    // One tread for each of the 15 steps below the top: 8 + 2 * (16 - 1) = 38. The height follows
    // kLookout.y, so a higher lookout also gets longer stairs.
    const float reach = kTopReach + kTread * (kLookout.y - 1);
    Terrain wall({{-reach, kLookout.z - 10.5f}, {reach, kLookout.z + 1.5f}}, site.stone);
    return wall.Tile(wall.extent(), site.stone, kTread).Change(wall.extent(), [&](Vec2 at, Plot& plot) {
        // The height falls by 1 for each tread away from the middle. At x = 0 the quotient is 19
        // and is capped at 16, at x = 20 it gives 9, and at x = 37 it is 0.5, which rounds up to a
        // first step of 1.
        plot.height = std::min(kLookout.y, std::ceil((reach - std::abs(at.x)) / kTread));
    });
}

// Builds what is seen, for the real scene and for posters alike. The maker decides what the
// scenery's pieces become: BuildLocation passes AddPiece, the posters pass AddLikeness.
void LayOut(Object& parent, const Site& site, Scenery::Maker maker) {
    const Terrain land = Land(site);
    AddGround(parent, land).SetTag(HeroSpawnManager::targetTag);
    // The land above carries the tag of ground that heroes may stand on. The rampart must not, so
    // its tag is cleared. Its layer is changed too, because the NavSurface in BuildLocation
    // gathers layers::kGround.
    AddGround(parent, Rampart(site)).SetName("Rampart").SetTag("").SetLayer(Layer::Default);
    AddSurroundings(parent, land.extent(), site.country);

    const ModelOptions building{.voxelSize = 0.4f, .solid = Solid::Exact};
    AddModel(parent.AddChild("Burrow").SetPose(BurrowOf(site)), "defence/burrow.vox", building);
    AddModel(parent.AddChild("Gatehouse").SetPose(GateOf(site)), "defence/gatehouse.vox", building);

    Scenery scenery(parent, land, maker);
    scenery.Reserve(kField);
    // The ends need their own squares because a road may start outside the field: Clover Vale's
    // burrow is at x = -46, while kField stops at -44.
    for (const Vec2 end : {site.route.front(), site.route.back()}) scenery.Reserve(Rect::Around(end, Vec2(24)));
    site.decorate(scenery);
}

// What is played

void TakeGround(Object& parent, const Rect& rect) {
    Object& taken = parent.AddChild("TakenGround", OnGround(rect.center())).SetLayer(kTakenGroundLayer);
    // The box is centred on the ground and so reaches from -1 to 1 in height.
    taken.Add<BoxCollider>(OnGround(rect.size()) + kUp * 2.0f).SetTrigger(true);
}

/// A sheet over the ground that the aim meets first. It is not tagged as ground to stand on, so a hero's preview,
/// which follows the aim only over such ground, stays where it last was, beside it. It reaches down into the pond.
void KeepAimOff(Object& parent, const Rect& rect) {
    constexpr float kTop = 0.25f;
    constexpr float kDepth = 4;
    Object& sheet = parent.AddChild("KeptOff", OnGround(rect.center())).SetLayer(layers::kGround);
    // The box is 4.25 high with its centre at -1.875, so it spans -4 to 0.25. As a trigger it
    // stops the aim without being an obstacle to bodies.
    sheet.Add<BoxCollider>(OnGround(rect.size()) + kUp * (kTop + kDepth), kUp * ((kTop - kDepth) / 2)).SetTrigger(true);
}

/// The legs of a route run along the axes.
void AddRoute(DedovUzavudariMapManager& level, const Site& site) {
    Object& root = level.object();
    level.spawnPoint = root.AddChild("SpawnPoint").SetPose(BurrowOf(site));
    // Starts at 1 because the first point is the spawn point and not a way point. Clover Vale's 9
    // points give 8 way points and 8 legs, and the last way point is at the gate.
    for (std::size_t index = 1; index < site.route.size(); ++index) {
        const Vec2 from = site.route[index - 1], to = site.route[index];
        level.way_points.emplace_back(root.AddChild("WayPoint", OnGround(to)));
        // A leg may run towards lower coordinates, hence the min and max. From (-24, 54) to (-24,
        // 14) the rectangle has no width until Grown(3) makes it x -27 to -21 and z 11 to 57.
        // Growing past the ends also covers the corners between legs. A diagonal leg would take
        // its whole bounding box.
        const Rect leg{glm::min(from, to), glm::max(from, to)};
        TakeGround(root, leg.Grown(kRoadWidth / 2));
        KeepAimOff(root, leg.Grown(kTrailWidth / 2));
    }
    TakeGround(root, site.pond);
    KeepAimOff(root, site.pond.Grown(kPondBank));

    Object& gate = root.AddChild("EndPoint").SetPose(GateOf(site)).SetTag(EndPointScript::kTag).SetLayer(kGateLayer);
    // Across the road it is as wide as the road itself, since the gate's pose looks along the last
    // leg. Raised by half its height, it stands on the ground.
    gate.Add<BoxCollider>(Vec3(kRoadWidth, 8, 6), kUp * 4.0f).SetTrigger(true);
    gate.Add<EndPointScript>()._map_manager = level;
}

std::shared_ptr<const LocationConfig> LevelsOf(Scene& scene) {
    for (const LocationObj& location : Locations(scene.game())->LocationObj) {
        if (location.location_scene_name == scene.name())
            return ReadConfig<LocationConfig>(scene.game(), location.location_config);
    }
    // A scene that the configuration does not list gets an empty configuration rather than a null
    // pointer.
    return std::make_shared<const LocationConfig>();
}

void BuildLocation(Scene& scene, const Site& site) {
    scene.Add("Sky").Add<Environment>(site.sky);
    Object& scenery = scene.Add("Scenery");
    LayOut(scenery, site, AddPiece);
    AddBorders(scenery, kArea);
    scene.Add("PlayerSpawnPoint", kLookout).Add<PlayerSpawnPointManager>();

    NavSurface& navigation = scene.Add("Navigation", OnGround(kField.center())).Add<NavSurface>();
    // The field grown by 10 on every side, 108 by 112, so that it takes in road ends beyond the
    // field, such as Amber Dunes' burrow at z = 64.
    navigation.size = OnGround(kField.Grown(10).size()) + kUp * 20.0f;
    navigation.layers = layers::kGround;

    DedovUzavudariMapManager& level = scene.Add("Level").Add<DedovUzavudariMapManager>();
    level.location_settings = LevelsOf(scene);
    // The two managers share an object and refer to each other, so both links have to be set.
    level._map_health_manager = level.object().Add<DedovUzavudariMapHealthManager>();
    level._map_health_manager->_map_manager = level;
    AddRoute(level, site);
}

void BuildBattle(Object& set, const Site& site) {
    LayOut(set, site, AddLikeness);
    const auto stand = [&](Vec2 spot, float heading) -> Object& {
        return set.AddChild("Figure", OnGround(spot)).SetLocalEulerAngles({0, heading, 0});
    };
    // The enemies stand within 3 of x = 28, on the last leg of Clover Vale's road, and the heroes
    // to either side of it. Moving that leg means moving them.
    AddHeroFigure(stand({20, 27}, 140), Heroes::Hero1);
    AddHeroFigure(stand({19, 35}, 130), Heroes::Hero5);
    AddHeroFigure(stand({36, 31}, 215), Heroes::Hero2);
    AddEnemyFigure(stand({27, 38}, 190), EnemyType::Enemy3);
    AddEnemyFigure(stand({30, 28}, 200), EnemyType::Enemy2);
    AddEnemyFigure(stand({26, 24}, 170), EnemyType::Enemy1);
}

}  // namespace

void RegisterLocations(Scenes& scenes) {
    // The site is captured by value, because the list is gone after the loop while the scene may
    // be built much later.
    for (const Site& site : Sites()) scenes.Register(site.name, [site](Scene& scene) { BuildLocation(scene, site); });
}

Poster LocationPoster(std::string_view sceneName) {
    for (const Site& site : Sites()) {
        if (site.name != sceneName) continue;
        return {[site](Object& set) { LayOut(set, site, AddLikeness); }, {0, 34, -22}, {0, 2, 42}, site.sky};
    }
    // An unknown name still yields a poster that can be built, so AddBackground in the menu need
    // not check for one.
    return {[](Object&) {}};
}

Poster BattlePoster() {
    const Site vale = Sites().front();
    return {[vale](Object& set) { BuildBattle(set, vale); }, {27, 8, 8}, {28, 5, 40}, vale.sky};
}

}  // namespace rubble::content::defence

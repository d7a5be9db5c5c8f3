// The tournament field. A paved road joins the gates, and a track runs down each flank behind ruins and trees.
#include "content/kit/surroundings.h"
#include "content/modes/flag_to_flag/flag_to_flag.h"
#include "modes/flag_to_flag/flags.h"

namespace rubble::content::flag_match {
namespace {

using namespace pieces;
using enum Make;

// Describes blue's half, with z running from 0 in the stream down to the south edge, and builds it
// twice. Team::Own turns each spot half round the origin for red, so one changed number alters
// both halves. LayOutField paints both halves first, makes the ground and the surroundings from
// that terrain, and then places the pieces through Half.
constexpr Piece kSandbags{"tournament/sandbags", Classic, 0.25f};
constexpr Plot kMeadow = grounds::kGrass.Colored(Color::Hex(0x8cc447));
constexpr Plot kFallenLeaves = kMeadow.Colored(Color::Hex(0x9ec84a));
/// How far the tracks lie from the road.
constexpr float kFlank = 46;
constexpr float kFortFront = -56;

// A half turn leaves width and depth as they are, so only the center moves: {38, -80} for blue
// becomes {-38, 80} for red.
Rect OwnRect(const Team& team, Vec2 center, Vec2 size) { return Rect::Around(team.Own(center), size); }

void PaintHalf(Terrain& land, const Team& team) {
    const auto own = [&](float x, float z) { return team.Own({x, z}); };
    const Plot painted = grounds::kPaving.Colored(team.color);
    // The sand covers z from -5 to -3 and the shallows from -3 to 0. With red's half this makes a
    // stream 6 wide between two banks.
    land.Fill(OwnRect(team, {0, -4}, {136, 2}), grounds::kSand)
        .Fill(OwnRect(team, {0, -1.5f}, {136, 3}), grounds::kShallows);
    for (const float side : {-1.0f, 1.0f}) {
        land.Fill(OwnRect(team, {side * kFlank, -45}, {8, 78}), grounds::kDirt);
        // Joins the track to the fort's court, through the side wall between the ramparts at -67.5
        // and -94.
        land.Fill(OwnRect(team, {side * 38, -80}, {16, 8}), grounds::kDirt);
        // Strips 1 deep, plain and tinted in turn, run from 0 to -6, where the track begins.
        // Painted after the sand and the water, they bridge both.
        for (const float z : {0.5f, 2.5f, 4.5f}) {
            land.Fill(OwnRect(team, {side * kFlank, -z}, {12, 1}), grounds::kPlanks);
            land.Fill(OwnRect(team, {side * kFlank, -z - 1}, {12, 1}), grounds::kPlanks.Colored(Color::Hex(0xb9854a)));
        }
    }
    land.Tile(OwnRect(team, {0, -32}, {16, 48}), grounds::kPaving);
    // Covers the stream for 20 to each side of the middle, so the road crosses it on stone.
    land.Tile(OwnRect(team, {0, -8}, {40, 16}), grounds::kPaving);
    land.Tile(OwnRect(team, {0, -80}, {64, 48}), grounds::kPaving.Colored(Lerp(grounds::kPaving.top, team.tint, 0.3f)));
    // Edges 1 wide along the road, which is 16 wide, from the gate at -56 to the crossing at -16.
    for (const float x : {-8.5f, 8.5f}) land.Fill(OwnRect(team, {x, -36}, {1, 40}), painted);

    // Taken from the script, so that the painted circle keeps to the radius used there. The
    // largest oval goes first, or it would cover the others.
    constexpr float kZone = flag_to_flag::FlagToFlagBaseScript::kRadius;
    const Vec2 base = own(kBase.x, kBase.y);
    const Plot white = grounds::kPaving.Colored(kWhite);
    land.Oval(base, Vec2(kZone + 1), white).Oval(base, Vec2(kZone), painted).Oval(base, Vec2(2.5f), white);
}

/// Puts things on a team's half by their places on blue's.
struct Half {
    // Both members are references, so a Half must not outlive its pass of the loop in LayOutField,
    // where the teams are copies in a temporary list.
    Scenery& scenery;
    const Team& team;

    void Put(const Piece& piece, Vec2 spot, float heading = kNorth) const {
        scenery.Put(piece, team.Own(spot), team.Heading(heading));
    }
    void PutPainted(const char* thing, Make make, Vec2 spot, float heading = kNorth) const {
        const std::string model = team.Model(thing);
        Put({model, make}, spot, heading);
    }
};

/// A gate on the road, and a gap in each side wall for the tracks.
void AddFort(const Half& half) {
    half.PutPainted("gate", Classic, {0, kFortFront});
    half.PutPainted("hall", Dynamic, {0, -101});
    for (const float side : {-1.0f, 1.0f}) {
        half.PutPainted("rampart", Dynamic, {side * 18, kFortFront});
        half.PutPainted("tower", Classic, {side * 29.5f, kFortFront});
        half.PutPainted("rampart", Classic, {side * 31, -67.5f}, kEast);
        half.PutPainted("rampart", Dynamic, {side * 31, -94}, kEast);
        half.PutPainted("standard", Toppling, {side * 11, -20});
        half.Put(kSandbags, {side * 17, -70}, side * 50);
        half.Put({"street/barrel", Classic}, {side * 24, -99});
    }
}

// Unlike the fort, the two flanks differ. The half is turned and not mirrored, so each team still
// finds the same cover on its own left and right.
void AddCover(const Half& half) {
    half.Put(kSandbags, {-5, -42});
    half.Put(kSandbags, {6, -28});
    half.Put({"tournament/ruin", Classic}, {-25, -25}, kEast);
    half.Put({"tournament/ruin", Dynamic}, {27, -17}, kSouth);
    half.PutPainted("palisade", Dynamic, {21, -38}, 15);
    half.PutPainted("palisade", Classic, {-43, -18});
    half.PutPainted("palisade", Dynamic, {49, -34});
    half.Put(kSandbags, {-49, -46});
    half.Put(kSandbags, {43, -11});
    half.Put({"nature/rock_large", Dynamic}, {-32, -41}, 30);
    half.Put(kRock, {-30, -10});
    half.Put({"street/crate", Dynamic, 0.35f}, {-16, -44}, 20);
    half.Put({"street/crate", Classic, 0.35f}, {41, -58});
    half.Put({"street/hay_bale", Classic, 0.35f}, {34, -28}, kEast);
    half.Put({"street/hay_bale", Dynamic, 0.35f}, {-14, -12}, 40);
}

void AddOutskirts(const Half& half) {
    // Team::Model only makes paths in "tournament/", so the tents are chosen here.
    half.Put({half.team.isBlue ? "desert/tent" : "desert/tent_red", Dynamic}, {-48, -98});
    half.Put(kAutumnOak, {52, -97});
    half.Put(kAutumnOak, {-60, -30});
    half.Put(kAutumnOak, {60, -52});
    half.Put(kPine, {-61, -66});
    half.Put(kPine, {61, -18});
    half.Put(kBirch, {36, -45});
    half.Put(kBush, {-58, -11});
    for (const Vec2 spot :
         {Vec2(14, -49), Vec2(-19, -34), Vec2(55, -72), Vec2(-37, -28), Vec2(-56, -52), Vec2(35, -8)}) {
        half.Put(kFlowers, spot);
    }
}

Biome AutumnWoods() {
    Biome biome = biomes::Meadows();
    biome.leaves = {Color::Hex(0xf0902c), Color::Hex(0xe2612f), Color::Hex(0xf2c038), Color::Hex(0x3f9650)};
    return biome;
}

}  // namespace

void LayOutField(Object& parent, Scenery::Maker maker) {
    Terrain land(Footprint(kArea), kMeadow);
    // Done while all the land is still meadow; the halves are then painted over it.
    land.Mottle(kMeadow, kFallenLeaves);
    for (const Team& team : {kBlueTeam, kRedTeam}) PaintHalf(land, team);
    AddGround(parent, land);
    AddSurroundings(parent, land.extent(), {.biome = AutumnWoods(), .peaks = 140, .seed = 5});

    Scenery scenery(parent, land, maker);
    // The origin stays in place under the half turn, so the trophy is put there once, not through
    // a Half.
    scenery.Put({"tournament/trophy", Classic}, {0, 0});
    for (const Team& team : {kBlueTeam, kRedTeam}) {
        const Half half{scenery, team};
        AddFort(half);
        AddCover(half);
        AddOutskirts(half);
    }
}

}  // namespace rubble::content::flag_match

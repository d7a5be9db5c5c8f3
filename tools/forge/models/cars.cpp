// Cars, the truck and their wheels.
#include "forge/models/coachwork.h"

namespace rubble::forge {
namespace {

using Outline = std::vector<Vec2>;

/// Twelve cells across, about its hub.
Model Wheel(Paint rim, bool studded) {
    Model wheel;
    // Drawn from x = 0 to 3 and mirrored, which makes the wheel 6 cells wide with the same face on
    // both sides.
    wheel.Cylinder({0, 0, 0}, {3, 0, 0}, 6.1f, kInk.light());
    if (studded)
        wheel.Fill(
            {{0, -6, -6}, {3, 6, 6}}, [](Vec3 p) { return Length(Vec2(p.y, p.z)) > 5; },
            Over(Checker(kInk.light(), kCharcoal, 2)));
    // The rim goes through the full width, while the dark disc and the spokes lie in the outermost
    // layer, x from 2 to 3. Each covers part of the one before, so the order matters.
    wheel.Cylinder({0, 0, 0}, {3, 0, 0}, 4.2f, rim).Cylinder({2, 0, 0}, {3, 0, 0}, 3, kInk);
    wheel.Box({2, -4, -1}, {3, 4, 1}, rim).Box({2, -1, -4}, {3, 1, 4}, rim).Box({2, -1, -1}, {3, 1, 1}, rim.lighter());
    return wheel.Mirror();
}

/// The right half of a cabin with its windows, from its side view: belt back, roof back, roof front, belt front.
void AddCabin(Model& car, int halfWidth, const Outline& side, Paint paint) {
    // Points of the outline are (z, y), so `x` here is a place along the car and `y` a height. The
    // four must come in the order given above, since they are read by index. For the coupe: belt
    // 14, roof 21, back -18 and front 9.
    const int belt = static_cast<int>(side[0].y), roof = static_cast<int>(side[1].y);
    const int back = static_cast<int>(side[0].x), front = static_cast<int>(side[3].x);
    car.Prism(Axis::X, 0, halfWidth, side, paint);
    // Turns the inside of the cabin to glass, which shows at its sloping ends as windscreen and
    // rear window. The outermost column stays painted and forms the corner posts.
    car.Box({0, belt + 1, back}, {halfWidth - 1, roof - 1, front}, Over(kDarkGlass));
    // The side window is the same outline drawn inwards, 1 cell from belt and roof and 3 from the
    // lower corners, so a painted frame remains around it.
    car.Prism(Axis::X, halfWidth - 1, halfWidth,
              {side[0] + Vec2(3, 1), side[1] + Vec2(1, -1), side[2] + Vec2(-1, -1), side[3] + Vec2(-3, 1)}, kDarkGlass);
    // The post stands at the middle of the roof. The sum is cut to an integer before it is halved:
    // for the coupe -11 + 2 is -9, which gives -4.
    const int pillar = static_cast<int>(side[1].x + side[2].x) / 2;
    car.Box({halfWidth - 1, belt, pillar - 1}, {halfWidth, roof, pillar}, paint);
    // A crown on the roof, one cell in from its edges. It makes the cabin one cell higher than its
    // outline, so things set on the roof start at roof + 1.
    car.Box({0, roof, static_cast<int>(side[1].x) + 1}, {halfWidth - 1, roof + 1, static_cast<int>(side[2].x) - 1},
            paint);
    car.Box({halfWidth, belt + 1, front - 4}, {halfWidth + 3, belt + 3, front - 3}, paint.dark());
}

/// The right half of the bumpers, lamps, grille and number plate of a body that ends at `back` and `front`.
void AddEnds(Model& car, int back, int front, int floor, Paint bumper = kSilver) {
    // The widths are fixed for a body that reaches x = 12. The bumpers stick out one cell beyond
    // `front` and `back`, while the lamps and the grille are set into the body.
    car.Box({0, floor, front - 2}, {12, floor + 2, front + 1}, bumper);
    car.Box({0, floor + 3, front - 1}, {6, floor + 6, front}, Stripes(Axis::X, kInk, kSteel));
    car.Box({7, floor + 3, front - 1}, {10, floor + 6, front}, kGlow);
    // Over keeps the indicator to cells that exist, so it doesn't fill in a sloping corner of the
    // nose.
    car.Box({10, floor + 3, front - 2}, {12, floor + 5, front}, Over(kOrange));
    car.Box({0, floor, back - 1}, {12, floor + 2, back + 2}, bumper);
    car.Box({5, floor + 4, back}, {11, floor + 6, back + 1}, kCrimson)
        .Box({9, floor + 4, back}, {11, floor + 6, back + 1}, kAmber);
    car.Box({0, floor + 3, back}, {3, floor + 5, back + 1}, kSnow);
    car.Box({6, floor - 1, back - 2}, {8, floor + 1, back + 2}, kIron);
}

Model Finished(Model half, float backAxle, float frontAxle) {
    // `half` is a copy, so the caller's model stays a half. After this step, details have to be
    // drawn on both sides by hand.
    half.Mirror();
    for (const float axle : {backAxle, frontAxle}) CutArches(half, axle, 5, 7);
    return half;
}

Model Coupe() {
    Model car;
    car.Prism(Axis::X, 0, 12, {{-25, 4}, {-25, 13}, {-22, 14}, {12, 14}, {23, 13}, {25, 11}, {25, 4}}, kRed);
    AddCabin(car, 10, {{-18, 14}, {-11, 21}, {2, 21}, {9, 14}}, kRed);
    // Changes red alone, so windows and trim keep their paint. Starting at x = 1 leaves a red line
    // two cells wide between the mirrored stripes. The scoop comes afterwards so that the stripe
    // doesn't run beneath its paint unseen.
    car.Box({1, 11, -25}, {4, 23, 25}, Replacing(kRed, kSnow));
    car.Box({0, 14, 13}, {3, 16, 19}, kSilver).Box({0, 14, 18}, {2, 16, 19}, kInk);
    car.Box({7, 14, -24}, {8, 17, -22}, kInk).Box({0, 17, -26}, {12, 18, -21}, kCharcoal);
    car.Box({11, 4, -8}, {13, 6, 8}, kSilver).Box({11, 11, -4}, {12, 12, -1}, kSilver);
    AddEnds(car, -25, 25, 4);
    return Finished(car, -15, 15);
}

Model Sedan(Paint paint, Paint cabin) {
    Model car;
    car.Prism(Axis::X, 0, 12, {{-25, 4}, {-25, 12}, {-23, 14}, {22, 14}, {25, 12}, {25, 4}}, paint);
    AddCabin(car, 11, {{-16, 14}, {-12, 23}, {6, 23}, {11, 14}}, cabin);
    car.Box({11, 12, -1}, {12, 13, 1}, kSilver).Box({11, 12, -9}, {12, 13, -7}, kSilver);
    AddEnds(car, -25, 25, 4);
    // The car leaves here whole and with its arches cut, which is why Taxi and Patrol work from
    // -12 to 12 and never mirror.
    return Finished(car, -15, 15);
}

Model Taxi() {
    Model car = Sedan(kYellow, kYellow);
    // Only yellow cells turn into checks, so the door handles stay silver.
    car.Box({-12, 8, -8}, {12, 12, 8}, Replacing(kYellow, Checker(kInk, kSnow, 2)));
    const Model sign = Signboard("TAXI", kInk, kGlow);
    // The roof outline ends at 23 and its crown at 24, where the sign stands. It is stamped once
    // for each direction and not mirrored, so that the word reads correctly from both.
    return car.Stamp(sign, {0, 24, -1}).Stamp(sign, {0, 24, -5}, Side::Back);
}

Model Patrol() {
    Model car = Sedan(kNavy, kSnow);
    car.Box({-12, 4, -8}, {12, 14, 9}, Replacing(kNavy, kSnow));
    const Model star = Art({"..g..", "ggggg", ".ggg.", ".g.g."}, {{'g', kGold}});
    car.Stamp(star, {12, 7, 1}, Side::Right).Stamp(star, {-12, 7, 1}, Side::Left);
    car.Box({-8, 24, -4}, {8, 25, 0}, kCharcoal)
        .Box({-8, 25, -4}, {-1, 27, 0}, kRed)
        .Box({1, 25, -4}, {8, 27, 0}, kCyan);
    // The push bar starts at z = 26, exactly where the front bumper ends, and shares its rows 5 to
    // 6, so the two touch.
    return car.Edges({{-5, 5, 26}, {5, 12, 27}}, kInk);
}

Model Racer() {
    Model car;
    car.Prism(Axis::X, 0, 13, {{-25, 3}, {-25, 13}, {-8, 13}, {18, 12}, {27, 7}, {27, 3}}, kGold);
    // Carves the middle of the nose down from y = 12 to y = 5 and leaves the wings standing beyond
    // x = 7. This has to happen before AddCabin, because the foot of the cabin reaches into the
    // carved space.
    car.Prism(Axis::X, 0, 7, {{8, 13}, {8, 12}, {27, 5}, {28, 5}, {28, 13}}, kAir);
    AddCabin(car, 9, {{-17, 12}, {-8, 18}, {1, 18}, {11, 12}}, kGold);
    car.Box({0, 4, -25}, {2, 20, 27}, Replacing(kGold, kViolet));
    car.Box({8, 7, 23}, {12, 9, 27}, Over(kGlow)).Box({0, 2, 22}, {13, 3, 29}, kInk);
    car.Prism(Axis::X, 11, 13, {{-7, 5}, {-7, 11}, {5, 8}, {5, 5}}, kInk);
    // The strut rises from the tail at y = 13 to the spoiler at 19 and is what holds it to the
    // car.
    car.Box({6, 13, -24}, {7, 19, -21}, kInk)
        .Box({0, 19, -27}, {13, 20, -20}, kViolet)
        .Box({13, 17, -28}, {14, 22, -20}, kGold);
    car.Box({0, 10, -25}, {12, 11, -24}, kRed).Box({0, 3, -26}, {11, 7, -24}, Stripes(Axis::X, kInk, kCharcoal, 2));
    car.Box({1, 7, -27}, {3, 9, -24}, kSilver);
    return Finished(car, -15, 15);
}

Model Camper() {
    Model van;
    // The van is rounded at full width and its left half then cleared. A rounded box of half the
    // width would also be rounded along x = 0, and mirroring would leave a groove down the middle.
    van.RoundBox({-12, 4, -25}, {12, 28, 25}, 3, kCream).Box({-12, 4, -25}, {0, 28, 25}, kAir);
    van.Box({0, 4, -25}, {12, 15, 25}, Over(kTeal)).Box({0, 15, -25}, {12, 16, 25}, Over(kOrange));
    // Each window is 9 cells long and they start 11 apart, which leaves posts of 2 cells.
    for (const int z : {-21, -10, 1, 12}) van.Box({11, 18, z}, {12, 25, z + 9}, kDarkGlass);
    van.Box({1, 18, 24}, {9, 25, 25}, kDarkGlass).Box({0, 19, -25}, {8, 25, -24}, kDarkGlass);
    van.Box({12, 18, 20}, {15, 21, 21}, kSilver);
    van.Edges({{-9, 28, -20}, {9, 30, 8}}, kIron)
        .Box({0, 29, -18}, {6, 33, -9}, kWood)
        .Box({0, 29, -14}, {6, 33, -13}, kDarkWood);
    van.RoundBox({-5, 29, -6}, {5, 32, 6}, 2, kCoral);
    AddEnds(van, -25, 25, 4, kSnow);
    return Finished(van, -15, 15);
}

/// A pickup on stilts, for wheels ten cells in radius.
Model Stomper() {
    Model top;
    // The upper body is drawn at the height of an ordinary car, so AddCabin and AddEnds take the
    // usual numbers. It is lifted later, as it is stamped onto the chassis.
    top.Prism(Axis::X, 0, 12, {{-25, 4}, {-25, 14}, {22, 14}, {25, 12}, {25, 4}}, kLime);
    AddCabin(top, 11, {{-6, 14}, {-5, 23}, {7, 23}, {12, 14}}, kLime);
    // Empties the load bed, leaving walls 2 cells thick at the sides, and then lays its ribbed
    // floor in the layer below.
    top.Box({0, 8, -23}, {10, 14, -7}, kAir).Box({0, 7, -23}, {10, 8, -7}, Stripes(Axis::X, kCharcoal, kIron, 2));
    top.Prism(Axis::X, 11, 12, {{22, 6}, {22, 11}, {6, 12}, {11, 10}, {-6, 10}, {4, 8}, {-14, 6}}, kPurple);
    top.Box({8, 8, -10}, {10, 25, -8}, kSilver)
        .Box({0, 24, -10}, {10, 26, -8}, kSilver)
        .Line({9, 23, -10}, {9, 14, -20}, kSilver);
    for (const int x : {1, 6})
        top.Box({x, 26, -10}, {x + 3, 29, -8}, kCharcoal).Box({x, 26, -8}, {x + 3, 29, -7}, kGlow);
    AddEnds(top, -25, 25, 4);

    Model truck;
    // The lift of 16 takes the floor from 4 to 20, the top of the chassis rails. The rails and the
    // struts below end at that height, so they must follow a change of the lift.
    truck.Stamp(top, {0, 16, 0}).Box({3, 16, -22}, {6, 20, 22}, kCharcoal).Box({0, 11, -17}, {2, 17, 17}, kIron);
    for (const int z : {-17, 17}) {
        truck.Box({0, 9, z - 1}, {9, 12, z + 1}, kIron)
            .Box({5, 12, z - 1}, {7, 20, z + 1}, Stripes(Axis::Y, kYellow, kInk));
    }
    return truck.Mirror();
}

Model Truck() {
    Model truck;
    // The coupling plate ends at y = 14, the height at which the underside of the trailer's frame
    // starts. The two have to change together.
    truck.Box({0, 7, -42}, {7, 12, 30}, kCharcoal).Cylinder({0, 12, -27}, {0, 14, -27}, 6, kIron);
    truck.Prism(Axis::X, 0, 9, {{10, 8}, {10, 23}, {30, 22}, {33, 20}, {33, 8}}, kBlue);
    truck.Box({0, 7, -10}, {13, 23, 11}, kBlue).Box({0, 18, -10}, {13, 20, 32}, Over(kSnow));
    // The crown on this cabin ends at y = 34, and the amber lamps stand on it.
    AddCabin(truck, 13, {{-3, 23}, {-3, 33}, {8, 33}, {11, 23}}, kBlue);
    truck.Prism(Axis::X, 0, 13, {{-10, 23}, {-10, 40}, {-4, 40}, {4, 33}, {-2, 33}, {-2, 23}}, kBlue);
    for (const int x : {1, 6, 10}) truck.Box({x, 34, 5}, {x + 2, 35, 7}, kAmber);
    truck.Prism(Axis::X, 9, 14, {{13, 7}, {16, 17}, {29, 17}, {33, 13}, {33, 7}}, kBlue.dark());
    truck.Box({0, 10, 33}, {7, 21, 34}, Stripes(Axis::X, kSilver, kIron)).Box({0, 21, 31}, {7, 22, 34}, kSilver);
    truck.Box({0, 5, 32}, {14, 9, 35}, kSilver).Box({10, 10, 32}, {13, 13, 34}, kGlow);
    truck.Cylinder({12, 8, -9}, {12, 8, 8}, 3.2f, kSilver);
    truck.Box({13, 12, -9}, {15, 45, -7}, kSilver).Box({13, 20, -10}, {16, 32, -6}, kSteel);
    truck.Box({7, 3, -43}, {14, 13, -42}, kInk).Box({2, 9, -43}, {6, 11, -42}, kRed).Mirror();
    // One pair of arches is enough, since behind the cab there is just the narrow frame and no
    // bodywork to cut.
    CutArches(truck, 23, 6.5f, 8);
    return truck;
}

/// Its hitch is above the origin.
Model Trailer() {
    const Region box{{-14, 17, -70}, {14, 46, 6}};
    Model trailer;
    trailer.Box(box, kSnow).Box(box.Layers(20, 23), kBlue).Box(box.Layers(24, 25), kOrange).Edges(box, kSteel);
    // The name is stamped on each side separately. Mirroring would turn the letters round on one
    // of them.
    const Model name = Text("RUBBLE", kBlue).Scaled(2);
    trailer.Stamp(name, {14, 30, -32}, Side::Right).Stamp(name, {-14, 30, -32}, Side::Left);

    // The running gear is a half of its own, so it can be mirrored without touching the box and
    // its lettering.
    Model gear;
    gear.Box({0, 14, -68}, {7, 17, 3}, kCharcoal)
        .Box({0, 5, -58}, {8, 14, -52}, kCharcoal)
        .Box({8, 8, -24}, {10, 17, -22}, kIron);
    gear.Box({7, 15, -64}, {15, 17, -46}, kInk).Box({8, 3, -65}, {14, 17, -64}, kInk);
    gear.Box({0, 7, -70}, {13, 9, -68}, Stripes(Axis::X, kRed, kSnow, 3)).Box({5, 9, -70}, {7, 17, -68}, kIron);
    gear.Box({9, 14, -70}, {13, 17, -68}, kRed).Box({2, 18, -71}, {3, 45, -70}, kSteel);
    return trailer.Stamp(gear.Mirror());
}

const Recipe kCars([](Output& out) {
    // Bodies are saved together with their wreck. The wheels at the end go straight to Save and
    // get none.
    const auto save = [&](const std::string& name, const Model& model) {
        Save(out, "vehicles/" + name + ".vox", model);
        SaveWreck(out, name, model);
    };
    const auto saveWithFace = [&](const std::string& name, const Model& model, FacePlace face) {
        save(name, model);
        SaveEvilFace(out, name, model, face);
    };
    saveWithFace("coupe", Coupe(), {16, 6});
    saveWithFace("taxi", Taxi(), {16, 6});
    saveWithFace("patrol", Patrol(), {16, 6});
    saveWithFace("camper", Camper(), {19, 7});
    // Both numbers are 16 higher than the coupe's, the same as the lift of the body in Stomper.
    saveWithFace("stomper", Stomper(), {32, 22});
    saveWithFace("racer", Racer(), {13, 3});
    save("truck", Truck());
    save("trailer", Trailer());
    Save(out, "vehicles/wheel.vox", Wheel(kSilver, false));
    Save(out, "vehicles/wheel_gold.vox", Wheel(kGold, false));
    Save(out, "vehicles/wheel_studded.vox", Wheel(kOrange, true));
});

}  // namespace
}  // namespace rubble::forge

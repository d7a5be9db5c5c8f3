/*
 * Describes the interface's icons as flat figures and turns them into sprites. Five family
 * functions give a white figure for an icon of their own and nothing for another, so `Draw` can
 * ask them in turn; `Treasure` gives coloured coats and answers for whatever is left. Three icons
 * made of light skip figures and give an opacity for each point instead. `IconSprite` sets up a
 * table of sprites on its first call and looks them up in it after that. Figures are measured in
 * the icon's units rather than pixels, so the side of the picture can change without redrawing
 * them.
 */
#include "content/kit/icons.h"

#include <array>

#include "content/kit/icon_shape.h"
#include "content/kit/theme.h"

namespace rubble::content {
namespace {

using namespace icon;

// Pixels along a side. An icon is 100 units wide, so a unit is 1.6 pixels and a gap of 5 units
// comes out 8 pixels wide.
constexpr int kSide = 160;
// The rays' edges fade over 0.3 units, which is about 1.5 pixels at this side but would be only
// half a pixel at 160.
constexpr int kRaysSide = 512;

// The golds are shared among the coin, the star and the trophy, so a change here shows on more
// than one icon.
constexpr Color kGold = Color::Hex(0xffc928);
constexpr Color kLightGold = Color::Hex(0xffe680);
constexpr Color kDeepGold = Color::Hex(0xf09a12);

// Parts that several icons share

Shape Arrow() { return Box({-14, 0}, {46, 26}, 5) + Arrowhead({3, 0}, 0, 30); }
Shape Chevron() { return Line({{-12, 29}, {16, 0}, {-12, -29}}, 19); }
Shape Cross() { return Line({{-30, 0}, {30, 0}}, 20).Around(2) + Line({{0, -30}, {0, 30}}, 20); }
Shape Tray() { return Line({{-34, -10}, {-34, -33}, {34, -33}, {34, -10}}, 12); }
// Built pointing right, then turned about the icon's middle: 90 points it up, -90 down. Move it
// after this call, as a move before the turn would be swung round with it.
Shape SmallArrow(float angle) { return (Box({-13, 0}, {28, 16}) + Arrowhead({1, 0}, 0, 19)).Turned(angle); }
Shape Speaker() { return Polygon({{-38, 11}, {-23, 11}, {-3, 30}, {-3, -30}, {-23, -11}, {-38, -11}}, 4); }
// The second box cuts the shoulders flat at the bottom: the first spans y -63 to -3, and only the
// part above -38 is kept.
Shape Bust() { return (Box({0, -33}, {66, 60}, 27) & Box({0, 0}, {90, 76}, 6)).Behind(Disc({0, 20}, 20)); }
// The case ends at y 6. The oval is kept only from y 10 up, which makes it a nose with a gap of 4
// below it.
Shape Cartridge() { return Box({0, -16}, {20, 44}, 3) + (Oval({0, 10}, {10, 29}) & Box({0, 30}, {30, 40})); }
// One thin spike from the middle upwards, repeated at quarter turns.
Shape Sparkle() { return Polygon({{-3, 3}, {0, 13}, {3, 3}, {0, 0}}, 1).Around(4); }

/// Most of a circle that ends in an arrowhead.
Shape Swirl(float radius, float from, float to, float width) {
    const Vec2 end = radius * Vec2(std::cos(to * kDegToRad), std::sin(to * kDegToRad));
    // At its end the arc runs along `to` + 90 degrees; the other 8 lean the head inwards, to
    // follow the bend. Ending at 450, the top of the circle, the head points along 548, which is
    // left and slightly down.
    return Arc({}, radius, from, to, width) + Arrowhead(end, to + 98, width * 1.05f);
}

// One kite makes one point of the star. Its side corners lie about 36 degrees off the upright,
// half of the 72 between points, so neighbours meet in the notches. Its foot at y -4 passes the
// middle, so the five overlap there and leave no hole.
Shape StarShape() { return Polygon({{0, 38}, {11.5f, 15.5f}, {0, -4}, {-11.5f, 15.5f}}, 4).Around(5).Moved(0, -3); }

Shape Sword() {
    // Upright, this reaches from about -50 to 49, past the 43 that shapes keep to. It fits once
    // turned by 45 degrees, which brings its ends to about 35 on each axis.
    return Polygon({{-5, -14}, {-5, 38}, {0, 47}, {5, 38}, {5, -14}}, 2)
        .Behind(Line({{-13, -20}, {13, -20}}, 9) + Line({{0, -20}, {0, -42}}, 9) + Disc({0, -44}, 6.5f));
}

Shape FlameShape() {
    return Disc({0, -12}, 29) + Polygon({{-22, 0}, {-4, 22}, {2, 39}, {18, 20}, {26, -6}}, 3) +
           Polygon({{-26, -10}, {-24, 18}, {-6, 0}}, 3);
}

// clang-format off
std::optional<Shape> Sign(Icon icon) {
    // The arrow and the chevron are drawn pointing right, and the other directions are turns of
    // them, anticlockwise when positive.
    switch (icon) {
        case Icon::ArrowLeft: return Arrow().Turned(180);
        case Icon::ArrowRight: return Arrow();
        case Icon::ArrowUp: return Arrow().Turned(90);
        case Icon::ArrowDown: return Arrow().Turned(-90);
        case Icon::ChevronLeft: return Chevron().Turned(180);
        case Icon::ChevronRight: return Chevron();
        case Icon::ChevronUp: return Chevron().Turned(90);
        case Icon::ChevronDown: return Chevron().Turned(-90);
        case Icon::Play: return Polygon({{-20, 29}, {30, 0}, {-20, -29}}, 8);
        case Icon::Pause: return Box({18, 0}, {22, 70}, 7).Paired();
        // The left triangle goes behind the right one, so the line between them keeps the two
        // apart where they touch.
        case Icon::FastForward:
            return Polygon({{-36, 23}, {-4, 0}, {-36, -23}}, 5).Behind(Polygon({{4, 23}, {36, 0}, {4, -23}}, 5));
        case Icon::Close: return Cross().Scaled(1.08f).Turned(45);
        case Icon::Check: return Line({{-30, -1}, {-9, -23}, {31, 23}}, 20);
        case Icon::Plus: return Cross().Scaled(0.94f);
        case Icon::Minus: return Line({{-28, 0}, {28, 0}}, 19);
        case Icon::Info: return Disc({0, 30}, 11) + Line({{-9, 5}, {1, 5}, {1, -31}}, 16) + Line({{-11, -32}, {13, -32}}, 14);
        // The hook ends at -65 degrees, at about (7.6, -0.3), which is where the stem takes over
        // at (7, 0).
        case Icon::Question:
            return Arc({0, 16}, 18, -65, 175, 15) + Line({{7, 0}, {0, -5}, {0, -9}}, 15) + Disc({0, -32}, 9);
        case Icon::Warning:
            return Polygon({{-34, -27}, {0, 32}, {34, -27}}, 8) - Line({{0, 16}, {0, -6}}, 10) - Disc({0, -21}, 5.5f);
        case Icon::Menu: return Box({0, 25}, {72, 15}, 7) + Box({}, {72, 15}, 7) + Box({0, -25}, {72, 15}, 7);
        // Without a flip a swirl runs anticlockwise; the rotate and reload icons flip theirs to
        // run clockwise.
        case Icon::Restart: return Swirl(28, 175, 450, 15).Moved(0, -4);
        case Icon::Rotate: return Swirl(29, 25, 135, 12).Around(2).Flipped();
        // The half turn gives the second arrow: the one at y 20 points right, its copy at y -20
        // points left.
        case Icon::Swap: return (Box({-6, 20}, {60, 13}) + Arrowhead({20, 20}, 0, 15)).Around(2);
        // The arc's ends are at (10, 17) and (10, -29), its centre's height plus and minus the
        // radius of 23. Both lines start there, so moving the arc means moving them too.
        case Icon::Undo:
            return Arc({10, -6}, 23, -90, 90, 15) + Line({{10, 17}, {-16, 17}}, 15) + Line({{10, -29}, {-16, -29}}, 15) +
                   Arrowhead({-17, 17}, 180, 19);
        // Nothing here means that the icon belongs to another family, and `Draw` goes on to the
        // next.
        default: return std::nullopt;
    }
}

std::optional<Shape> MenuThing(Icon icon) {
    switch (icon) {
        // `Around` applies to the tooth alone. The hole is cut last, as `+` and `-` run from left
        // to right.
        case Icon::Gear: return Disc({}, 30) + Box({0, 30}, {18, 22}, 5).Around(8) - Disc({}, 13);
        case Icon::Home:
            return Polygon({{-37, 3}, {0, 36}, {37, 3}}, 4) + Box({0, -16}, {58, 44}, 6) - Box({0, -30}, {18, 40}, 8);
        case Icon::Save:
            return Polygon({{-31, 31}, {18, 31}, {31, 18}, {31, -31}, {-31, -31}}, 6) - Box({-4, 22}, {34, 18}, 3) -
                   Box({0, -15}, {42, 24}, 4).Stroked(5);
        case Icon::Folder:
            return (Box({-22, 20}, {36, 26}, 6) + Box({0, 6}, {80, 36}, 6)).Behind(Box({0, -10}, {80, 44}, 6));
        // The slots are cut before the lid is added. The can's rounded top ends at y 15 and the
        // lid starts at 20, so a gap of 5 shows between them.
        case Icon::Trash:
            return Polygon({{-23, 10}, {23, 10}, {19, -35}, {-19, -35}}, 5) - Line({{9, 2}, {8, -26}}, 6).Paired() +
                   Box({0, 26}, {68, 12}, 6) + Box({0, 34}, {26, 14}, 5);
        case Icon::Import: return Tray() + SmallArrow(-90).Moved(0, 11);
        case Icon::Export: return Tray() + SmallArrow(90).Moved(0, 15);
        case Icon::Download:
            return (Disc({-22, 6}, 19) + Disc({2, 16}, 24) + Disc({25, 4}, 17) + Box({0, -3}, {50, 20}))
                .Behind(SmallArrow(-90).Moved(0, -17));
        // The body spans y -21 to 27, with gaps of 5 to the tip below and to the end piece above.
        // The turn swings the tip to the lower left.
        case Icon::Pencil:
            return (Box({0, 3}, {24, 48}, 2) + Box({0, 39}, {24, 14}, 5) + Polygon({{-10, -28}, {10, -28}, {0, -47}}, 2))
                .Turned(-45);
        case Icon::Link: return Box({23, 0}, {36, 28}, 14).Stroked(11).Paired().Behind(Line({{-14, 0}, {14, 0}}, 10)).Turned(45);
        // The shackle is a whole ring whose lower part is hidden by the body laid over it. The
        // keyhole is cut after that, so it goes through the body.
        case Icon::Lock:
            return Box({0, 8}, {38, 54}, 19).Stroked(11).Behind(Box({0, -15}, {66, 48}, 9)) - Disc({0, -10}, 7.5f) -
                   Line({{0, -10}, {0, -25}}, 7);
        case Icon::Video:
            return (Polygon({{18, -12}, {39, 2}, {39, -30}, {18, -16}}, 2) + Disc({-25, 23}, 14) + Disc({3, 23}, 14) -
                    Disc({-25, 23}, 4.5f) - Disc({3, 23}, 4.5f)).Behind(Box({-11, -14}, {60, 42}, 8));
        case Icon::Picture:
            return Box({}, {80, 68}, 9) - Polygon({{-29, -23}, {-12, 4}, {2, -14}, {13, -4}, {29, -23}}, 2) - Disc({17, 15}, 8);
        case Icon::SoundOn: return Speaker() + Arc({2, 0}, 17, -42, 42, 9) + Arc({2, 0}, 35, -46, 46, 9);
        case Icon::SoundOff: return Speaker() + Cross().Scaled(0.48f).Turned(45).Moved(26, 0);
        // The thick line runs on past the rim, so it cuts a notch open to the edge rather than a
        // hole.
        case Icon::Palette:
            return Disc({}, 40) - Line({{16, -17}, {40, -34}}, 19) - Disc({-22, -9}, 7.5f) - Disc({-18, 15}, 7.5f) -
                   Disc({4, 24}, 7.5f) - Disc({23, 11}, 7.5f);
        case Icon::Clock: return Disc({}, 39) - Line({{0, 23}, {0, -1}, {16, -12}}, 9);
        case Icon::List: {
            const Shape row = Disc({-30, 0}, 8.5f) + Box({12, 0}, {52, 15}, 7);
            return row + row.Moved(0, 26) + row.Moved(0, -26);
        }
        default: return std::nullopt;
    }
}

std::optional<Shape> Tool(Icon icon) {
    switch (icon) {
        case Icon::Jump: return (Box({0, 0}, {24, 34}) + Arrowhead({0, 9}, 90, 27)) + Box({0, -33}, {64, 13}, 6.5f);
        case Icon::Crosshair: return Disc({}, 30).Stroked(9) + Line({{0, 26}, {0, 38}}, 10).Around(4) + Disc({}, 6);
        // Only the moved cartridge is paired, which makes three with the middle one. They are 20
        // wide and 26 apart, so gaps of 6 remain.
        case Icon::Bullet: return Cartridge() + Cartridge().Moved(26, 0).Paired();
        case Icon::Pistol:
            return Box({0, 17}, {80, 22}, 5) + Polygon({{-31, 10}, {-14, 10}, {-20, -30}, {-37, -30}}, 4) +
                   Box({-4, 2}, {24, 24}, 8).Stroked(6) + Box({31, 29}, {8, 10}, 2);
        case Icon::Reload: return Swirl(31, 170, 455, 10).Flipped().Moved(0, -3) + Cartridge().Scaled(0.5f).Moved(0, -5);
        case Icon::Grab:
            return Box({4, -17}, {54, 46}, 20) + Line({{-17, -8}, {-17, 26}}, 12) + Line({{-2, 0}, {-2, 35}}, 12) +
                   Line({{12.5f, 0}, {13, 31}}, 12) + Line({{25, -10}, {28, 19}}, 12) + Line({{-14, -28}, {-35, -5}}, 13);
        case Icon::Point:
            return Box({7, -18}, {54, 46}, 19) + Line({{-12, -10}, {-12, 34}}, 16) + Line({{-11, -30}, {-32, -10}}, 14) +
                   Disc({3, 6}, 8) + Disc({16, 3}, 8) + Line({{27, -1}, {27, -14}}, 14) - Line({{-3, 14}, {-3, 0}}, 3) -
                   Line({{10, 14}, {10, -2}}, 3) - Line({{22, 10}, {22, -4}}, 3);
        // The box is turned while still in the middle and moved afterwards, so the turn tilts it
        // without shifting it.
        case Icon::Throw:
            return Arc({14, -34}, 50, 112, 178, 11) + Arc({22, -42}, 36, 116, 168, 9) + Box({}, {32, 32}, 6).Turned(20).Moved(21, 20);
        // Two large discs overlap in an almond 56 high (47 - 19 on either side) and about 86 wide.
        // The parentheses are needed, because `&` binds looser than `-` and `+`.
        case Icon::Eye: return (Disc({0, -19}, 47) & Disc({0, 19}, 47)) - Disc({}, 18) + Disc({5, 5}, 6);
        case Icon::Camera:
            return Box({0, -5}, {82, 56}, 10) + Box({0, 25}, {34, 20}, 7) - Disc({0, -4}, 16).Stroked(7) - Disc({29, 12}, 4);
        // The cut runs from the middle down past the hexagon's edge. Repeated at thirds of a turn,
        // it parts the three visible faces.
        case Icon::Box:
            return Polygon({{0, 37}, {32, 19}, {32, -19}, {0, -37}, {-32, -19}, {-32, 19}}, 4) - Line({{0, 0}, {0, -50}}, 5).Around(3);
        case Icon::Hammer:
            return Box({0, -12}, {15, 66}, 6).Behind(Box({0, 25}, {58, 28}, 7)).Turned(-40).Moved(-2, -2);
        // The thin box cuts across both legs at y 18 and so sets their ends apart. The whole is
        // turned only after the cut.
        case Icon::Magnet:
            return (Arc({0, -5}, 23, 180, 360, 21) + Box({23, 14}, {21, 42}, 3).Paired() - Box({0, 18}, {90, 4.5f}, 0)).Turned(-35);
        case Icon::Wand:
            return Line({{-33, -33}, {6, 6}}, 13).Behind(StarShape().Scaled(0.58f).Turned(15).Moved(16, 17)) +
                   Sparkle().Scaled(0.8f).Moved(-27, 24) + Sparkle().Scaled(0.8f).Moved(27, -27);
        // The neck is turned about the icon's middle and then moved by the body's centre, (-8,
        // -10), so it stays on the body's rim. Change that centre in both places.
        case Icon::Bomb:
            return Disc({-8, -10}, 31) + Box({0, 30}, {20, 16}, 3).Turned(-42).Moved(-8, -10) + Line({{14, 16}, {26, 28}}, 6) +
                   Sparkle().Moved(29, 29) - Arc({-8, -10}, 20, 110, 175, 6);
        case Icon::Bolt: return Polygon({{10, 39}, {-26, -6}, {-3, -6}, {-10, -39}, {26, 8}, {3, 8}});
        default: return std::nullopt;
    }
}

std::optional<Shape> WorldThing(Icon icon) {
    switch (icon) {
        case Icon::Person: return Bust();
        // Both busts are scaled first, so the moves are in full icon units. The smaller one stands
        // behind.
        case Icon::People: return Bust().Scaled(0.68f).Moved(20, 5).Behind(Bust().Scaled(0.82f).Moved(-14, -3));
        case Icon::Monster:
            return Box({0, -7}, {72, 62}, 17) + Polygon({{14, 20}, {33, 38}, {32, 8}}).Paired() -
                   Polygon({{8, -1}, {23, 9}, {22, -3}}, 3).Paired() -
                   Line({{-20, -19}, {-10, -26}, {0, -19}, {10, -26}, {20, -19}}, 6);
        case Icon::Door:
            return (Box({-14, 0}, {50, 78}, 6) - Disc({-27, -2}, 5)).Behind(SmallArrow(0).Moved(17, 0));
        case Icon::Portal: return Oval({}, {31, 41}) - Arc({0, 2}, 20, 20, 250, 6) - Arc({0, -3}, 9, -150, 90, 6);
        case Icon::Flag:
            return Polygon({{-18, 34}, {34, 34}, {21, 16}, {34, -2}, {-18, -2}}).Behind(Line({{-29, 36}, {-29, -36}}, 11));
        // The slots between the teeth run down to y -42, past the jaw's edge at -39, so they are
        // open at the bottom.
        case Icon::Skull:
            return Box({0, 10}, {72, 60}, 28) + Box({0, -24}, {44, 30}, 8) - Disc({15, 5}, 10.5f).Paired() -
                   Polygon({{0, -9}, {4, -16}, {-4, -16}}, 1.5f) - Line({{7.5f, -28}, {7.5f, -42}}, 4.5f).Paired();
        case Icon::Swords: return Sword().Turned(45).Behind(Sword().Turned(-45));
        case Icon::Shield:
            return Polygon({{0, 33}, {27, 24}, {26, -4}, {17, -22}, {0, -34}, {-17, -22}, {-26, -4}, {-27, 24}}, 7) -
                   Line({{-13, 3}, {-3, -8}, {14, 12}}, 9);
        case Icon::Building: {
            // One row of two windows, cut at three heights from the front block. The block behind
            // has two single windows.
            const Shape floor = Box({-23, 0}, {9, 10}, 2) + Box({-6, 0}, {9, 10}, 2);
            return Box({22, -15}, {34, 48}).Behind(Box({-14.5f, 0}, {46, 78})) - floor.Moved(0, 23) - floor.Moved(0, 5) -
                   floor.Moved(0, -13) - Box({26, -5}, {9, 10}, 2) - Box({26, -22}, {9, 10}, 2);
        }
        case Icon::Tree: return Box({0, -26}, {15, 28}).Behind(Disc({0, 19}, 22) + Disc({17, 2}, 19).Paired());
        default: return std::nullopt;
    }
}

std::optional<Shape> Vehicle(Icon icon) {
    switch (icon) {
        // The post is added after the window is cut out, so it stays solid and divides the window
        // in two. The wheels are laid over the finished body.
        case Icon::Car:
            return (Box({0, -5}, {86, 28}, 9) + Polygon({{-28, 6}, {-20, 25}, {10, 25}, {24, 6}}, 5) -
                    Polygon({{-21, 9}, {-17, 21}, {8, 21}, {17, 9}}, 1) + Box({-4, 15}, {5, 20}, 0))
                .Behind(Disc({23, -20}, 11).Paired());
        case Icon::SteeringWheel:
            return Disc({}, 37).Stroked(10) + Line({{-34, 0}, {34, 0}}, 9) + Line({{0, 0}, {0, -34}}, 9) + Disc({}, 11) -
                   Disc({}, 5);
        case Icon::Pedal:
            return Box({}, {48, 82}, 12) - Box({0, 24}, {28, 6}, 3) - Box({0, 8}, {28, 6}, 3) - Box({0, -8}, {28, 6}, 3) -
                   Box({0, -24}, {28, 6}, 3);
        case Icon::Brake:
            return Disc({}, 28) + Arc({}, 38, -42, 42, 8).Paired() - Line({{0, 14}, {0, -2}}, 9) - Disc({0, -15}, 5);
        case Icon::Flame: return FlameShape() - Arc({0, -12}, 17, 190, 285, 6);
        // The box cuts the hull flat at y -24. The flame starts at about -30, grown by its
        // rounding, and so hangs clear of it. The last turn points the nose to the upper right.
        case Icon::Rocket:
            return (Polygon({{0, 2}, {25, -16}, {25, -30}, {0, -18}}, 2).Paired().Behind(Oval({0, 8}, {17, 41}) & Box({0, 16}, {60, 80})) -
                    Disc({0, 16}, 8) + Polygon({{-6, -33}, {6, -33}, {0, -47}})).Turned(-45);
        // The window is the cabin's shape drawn smaller and kept only right of x 14, so its front
        // follows the cabin's curve.
        case Icon::Helicopter:
            return Box({13, -3}, {54, 38}, 18) + Line({{0, 1}, {-35, 4}, {-38, 15}}, 9) + Line({{-18, 30}, {39, 30}}, 7) +
                   Line({{10, 30}, {10, 10}}, 7) + Line({{-8, -33}, {33, -33}}, 7) + Line({{4, -20}, {2, -32}}, 6) +
                   Line({{22, -20}, {24, -32}}, 6) - (Box({13, -3}, {42, 26}, 12) & Box({29, 9}, {30, 26}));
        case Icon::Boat:
            return Polygon({{-38, -18}, {38, -18}, {26, -35}, {-26, -35}}) + Polygon({{0, 38}, {31, -7}, {0, -7}}, 2) +
                   Polygon({{-10, 24}, {-10, -7}, {-30, -7}}, 2);
        case Icon::Balloon:
            return Disc({0, 12}, 30) + Polygon({{-21, -6}, {21, -6}, {7, -22}, {-7, -22}}, 2) - Oval({0, 10}, {13, 35}).Stroked(4) +
                   Box({0, -35}, {20, 13});
        default: return std::nullopt;
    }
}

// The coats are painted in order and only the first is outlined, so it has to be the full
// silhouette and the later ones details on top.
std::vector<Coat> Treasure(Icon icon) {
    switch (icon) {
        // Only the right half is described. Its corners at x 0 lie on the mirror line, so the
        // halves join without a gap. The highlight is not paired and stays on the left.
        case Icon::Heart:
            return {{(Disc({18, 13}, 22) + Polygon({{0, 14}, {32, 1}, {0, -32}}, 4)).Paired(), Color::Hex(0xff4d63)},
                    {Arc({-18, 13}, 12, 85, 175, 7), Color::Hex(0xffc4cb)}};
        case Icon::Coin:
            return {{Disc({}, 40), kGold}, {Disc({}, 29), kDeepGold}, {StarShape().Scaled(0.55f).Moved(0, 1.5f), kLightGold},
                    {Arc({}, 34.5f, 105, 160, 4.5f), kWhite}};
        case Icon::Crystal:
            return {{Polygon({{-21, 30}, {21, 30}, {39, 8}, {0, -37}, {-39, 8}}, 3), Color::Hex(0x14aef0)},
                    {Polygon({{-22, 32}, {22, 32}, {41, 9}, {-41, 9}}, 0.5f), Color::Hex(0x62e3ff)},
                    {Polygon({{-16, 8}, {16, 8}, {0, -38}}, 0), Color::Hex(0x4fd6ff)},
                    {Polygon({{-16, 9}, {16, 9}, {0, 32}}, 0), Color::Hex(0xdcfaff)}};
        case Icon::Star: return {{StarShape(), kGold}, {StarShape().Scaled(0.55f), kLightGold}};
        // Draws the trophy, and would do so for any icon that has no case in a family or here. A
        // new icon therefore needs its own case.
        default: {
            // The second box cuts the cup flat at y 38, which leaves the round corners only at the
            // bottom.
            const Shape cup = Box({0, 24}, {50, 64}, 24) & Box({0, 8}, {60, 60});
            const Shape foot = Box({0, -18}, {12, 28}) + Box({0, -33}, {44, 13});
            return {{cup + foot + Box({26, 18}, {22, 24}, 10).Stroked(7).Paired(), kDeepGold},
                    {cup + Box({0, -33}, {44, 13}), kGold}, {StarShape().Scaled(0.34f).Moved(0, 18), kWhite}};
        }
    }
}
// clang-format on

float TurnOf(Vec2 point) { return Wrap(std::atan2(point.y, point.x) / (2 * kPi), 1); }

// Full in the middle, half at 25 units and nothing from 50 on, so the light ends before the
// picture's border does.
float Glow(Vec2 point) { return glm::smoothstep(50.0f, 0.0f, Length(point)); }

float Rays(Vec2 point) {
    constexpr int kRays = 14;
    // The sine is positive on one half of each of 14 equal sectors, the lit half. Scaling it by
    // length / 14 makes it roughly the distance to the ray's nearest edge, so the edge is equally
    // soft near the middle and far out.
    const float fromEdge = std::sin(TurnOf(point) * kRays * 2 * kPi) * Length(point) / kRays;
    return glm::smoothstep(-0.15f, 0.15f, fromEdge) * Glow(point);
}

/// Dots that grow and brighten anticlockwise.
float Spinner(Vec2 point) {
    constexpr int kDots = 10;
    // The middle of the tenth of a turn that the point is in, from 0.05 to 0.95. A point is
    // measured only against the dot of its own tenth, so a dot must not reach into the next.
    const float along = (std::floor(TurnOf(point) * kDots) + 0.5f) / kDots;
    const Vec2 center = 37.0f * Vec2(std::cos(along * 2 * kPi), std::sin(along * 2 * kPi));
    // Radii run from 4.8 to 10.2 units. Half a tenth is about 11.4 wide at radius 37, so the
    // largest dot still fits; a larger one would be cut off straight. Clamping the distance gives
    // an edge one unit soft.
    return Clamp01(Lerp(4.5f, 10.5f, along) - Distance(point, center)) * Lerp(0.25f, 1.05f, along);
}

Image Draw(Icon icon, int side) {
    if (icon == Icon::Spinner) return PaintLight(Spinner, side);
    if (icon == Icon::Rays) return PaintLight(Rays, side);
    if (icon == Icon::Glow) return PaintLight(Glow, side);
    // The first family to give a shape wins, so an icon should have its case in one family only.
    // The functions need the same signature to stand in one list.
    for (const auto family : {Sign, MenuThing, Tool, WorldThing, Vehicle}) {
        if (const std::optional<Shape> shape = family(icon)) return PaintOutlined({*shape}, side);
    }
    return PaintOutlined(Treasure(icon), side);
}

}  // namespace

Sprite IconSprite(Icon icon) {
    // Built once, on the first call, and shared by later ones. The loop starts at 1, which leaves
    // the entry for `None` as it was made.
    static const auto sprites = [] {
        std::array<Sprite, static_cast<int>(Icon::Count)> all;
        for (int index = 1; index < std::ssize(all); ++index) {
            const Icon each = static_cast<Icon>(index);
            const int side = each == Icon::Rays ? kRaysSide : kSide;
            // `each` and `side` are captured by value, so the function still holds the right icon
            // if it runs after the loop has moved on.
            all[index] = Texture::Lazy(IVec2(side), [=] { return Draw(each, side); });
        }
        return all;
    }();
    // `at` throws for a value outside the table, such as `Icon::Count`.
    return sprites.at(static_cast<int>(icon));
}

}  // namespace rubble::content

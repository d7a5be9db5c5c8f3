/*
 * Each mood is a plain Sky value that names just the fields in which it differs, so a change to
 * the defaults of Sky also shows in the moods that leave a field out. Scaled then adapts such a
 * value to the size of a scene.
 */
#include "content/kit/skies.h"

namespace rubble::content::skies {

// The defaults of Sky are this mood, so changing them changes Noon as well.
Sky Noon() { return {}; }

// The haze distances are in world units, so for a small scene pass the result through Scaled.
Sky Morning() {
    return {.sunHeight = 30,
            .sunHeading = 120,
            .sunlight = Color::Hex(0x7c6844),
            .skyLight = Color::Hex(0xb2bcdc),
            .groundLight = Color::Hex(0xaca8b4),
            .zenith = Color::Hex(0x5aa2ee),
            .horizon = Color::Hex(0xf2ecdf),
            .cloudCover = 0.55f,
            .hazeStart = 40,
            .hazeEnd = 750};
}

Sky GoldenEvening() {
    return {.sunHeight = 20,
            .sunHeading = 250,
            .sunlight = Color::Hex(0xb47c30),
            .skyLight = Color::Hex(0xb4acd4),
            .groundLight = Color::Hex(0xb496a4),
            .zenith = Color::Hex(0x5a7cd8),
            .horizon = Color::Hex(0xffcf9a),
            .sunGlow = Color::Hex(0xffe0a0),
            .clouds = Color::Hex(0xffe2cf)};
}

Sky Desert() {
    return {.sunHeight = 58,
            .sunHeading = 150,
            .sunlight = Color::Hex(0x5c4e34),
            .skyLight = Color::Hex(0xbab8d0),
            .groundLight = Color::Hex(0xc4ac9c),
            .zenith = Color::Hex(0x3896f4),
            .horizon = Color::Hex(0xfbe9c6),
            .cloudCover = 0.1f};
}

// Names no sun heading and so shares Noon's. Its haze closes at 650, nearer than the 750 of
// Morning.
Sky Frost() {
    return {.sunHeight = 34,
            .sunlight = Color::Hex(0x584a28),
            .skyLight = Color::Hex(0xb2c2e8),
            .groundLight = Color::Hex(0xb4bcd0),
            .zenith = Color::Hex(0x6aa6e8),
            .horizon = Color::Hex(0xe8f3fb),
            .sunGlow = kWhite,
            .cloudCover = 0.7f,
            .hazeStart = 40,
            .hazeEnd = 650};
}

Sky Candy() {
    return {.sunHeight = 46,
            .sunlight = Color::Hex(0x545030),
            .skyLight = Color::Hex(0xc2b6e2),
            .groundLight = Color::Hex(0xc4a8b8),
            .zenith = Color::Hex(0x58c4ea),
            .horizon = Color::Hex(0xffd6ec),
            .clouds = Color::Hex(0xfff4fb),
            .cloudCover = 0.55f};
}

Sky Night() {
    return {.sunHeight = 38,
            .sunHeading = 160,
            .sunlight = Color::Hex(0x465060),
            .skyLight = Color::Hex(0x6c7ab4),
            .groundLight = Color::Hex(0x60608c),
            .zenith = Color::Hex(0x101844),
            .horizon = Color::Hex(0x45509a),
            .sunGlow = Color::Hex(0x8c9cd8),
            .clouds = Color::Hex(0x5d68a8),
            .cloudCover = 0.2f};
}

// Works on its own copy and touches distances alone; angles, colours and cloud cover do not depend
// on size. With a factor of 0.05 the haze of Morning runs from 2 to 37.5. Factors multiply if it
// is applied twice.
Sky Scaled(Sky sky, float factor) {
    sky.hazeStart *= factor;
    sky.hazeEnd *= factor;
    sky.shadowRange *= factor;
    return sky;
}

}  // namespace rubble::content::skies

#include "content/kit/skies.h"

namespace rubble::content::skies {

Sky Noon() { return {}; }

Sky Morning() {
    return {.sunHeight = 30,
            .sunHeading = 120,
            .sunlight = Color::Hex(0x9c8660),
            .skyLight = Color::Hex(0xa4b0cc),
            .groundLight = Color::Hex(0x8e8c94),
            .zenith = Color::Hex(0x5aa2ee),
            .horizon = Color::Hex(0xf2ecdf),
            .cloudCover = 0.4f,
            .hazeStart = 40,
            .hazeEnd = 750};
}

Sky GoldenEvening() {
    return {.sunHeight = 20,
            .sunHeading = 250,
            .sunlight = Color::Hex(0xd8984a),
            .skyLight = Color::Hex(0x9c98c0),
            .groundLight = Color::Hex(0x927c88),
            .zenith = Color::Hex(0x5a7cd8),
            .horizon = Color::Hex(0xffcf9a),
            .sunGlow = Color::Hex(0xffe0a0),
            .clouds = Color::Hex(0xffe2cf)};
}

Sky Desert() {
    return {.sunHeight = 58,
            .sunHeading = 150,
            .sunlight = Color::Hex(0x7a6844),
            .skyLight = Color::Hex(0xacaabc),
            .groundLight = Color::Hex(0xac927c),
            .zenith = Color::Hex(0x2f9ce0),
            .horizon = Color::Hex(0xfbe9c6),
            .cloudCover = 0.1f};
}

Sky Frost() {
    return {.sunHeight = 34,
            .sunlight = Color::Hex(0x70603a),
            .skyLight = Color::Hex(0xa2b4dc),
            .groundLight = Color::Hex(0xa0a8bc),
            .zenith = Color::Hex(0x6aa6e8),
            .horizon = Color::Hex(0xe8f3fb),
            .sunGlow = kWhite,
            .cloudCover = 0.55f,
            .hazeStart = 40,
            .hazeEnd = 650};
}

Sky Candy() {
    return {.sunHeight = 46,
            .sunlight = Color::Hex(0x6e6a44),
            .skyLight = Color::Hex(0xb6a8d4),
            .groundLight = Color::Hex(0xae909e),
            .zenith = Color::Hex(0x58c4ea),
            .horizon = Color::Hex(0xffd6ec),
            .clouds = Color::Hex(0xfff4fb),
            .cloudCover = 0.4f};
}

Sky Night() {
    return {.sunHeight = 38,
            .sunHeading = 160,
            .sunlight = Color::Hex(0x465060),
            .skyLight = Color::Hex(0x5c68a0),
            .groundLight = Color::Hex(0x4c4c74),
            .zenith = Color::Hex(0x101844),
            .horizon = Color::Hex(0x45509a),
            .sunGlow = Color::Hex(0x8c9cd8),
            .clouds = Color::Hex(0x5d68a8),
            .cloudCover = 0.2f};
}

Sky Scaled(Sky sky, float factor) {
    sky.hazeStart *= factor;
    sky.hazeEnd *= factor;
    sky.shadowRange *= factor;
    return sky;
}

}  // namespace rubble::content::skies

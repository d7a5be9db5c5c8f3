// Comes before every program. Each of the other files holds both stages of one, apart by VERTEX.
// Colours are lit as they are seen on the screen, and leave a program multiplied by their alpha.

precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define between out
#else
#define between in
out vec4 fragment;
#endif

// Mirrored by ViewUniforms in renderer.cpp.
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow[2];
    vec4 eye;
    vec4 toSun;
    vec4 sunlight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec4 sunGlow;
    vec4 cloudColor;
    vec2 hazeRamp;     // The haze is distance * x + y.
    vec2 shadowTexel;  // In the world, of the near and the far map.
};

float Haze(float distance) {
    float clear = 1.0 - clamp(distance * hazeRamp.x + hazeRamp.y, 0.0, 1.0);
    return 1.0 - clear * sqrt(clear);
}

vec3 SkyColor(vec3 direction) {
    float height = max(direction.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 color = mix(zenith.rgb, horizon.rgb, low * low * (1.0 - height * 0.5));
    // The glow ends at the horizon, where the sky has to match the haze.
    float halo = 1.0 / (1.0 + 40.0 * (1.0 - dot(direction, toSun.xyz)));
    return mix(color, sunGlow.rgb, halo * 0.9 * min(height * 12.0, 1.0));
}

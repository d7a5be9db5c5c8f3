// Meshes, lit by the sun and the sky. Faces are flat, so the light is worked out at their corners.

between vec4 shaded;  // The colour out of the sun, and the alpha.
between vec4 sunlit;  // What the sun adds, and how much of that no shadow can take.
between vec4 cell;    // The place in the voxel grid, and the strength of the tint.
between vec3 nearShadow;
between vec3 farShadow;
between vec3 fromEye;
#ifdef TEXTURED
between vec2 uv;
#endif

#ifdef VERTEX

const float kVoxelTint = 0.075;
const float kShadowOffset = 1.6;  // In texels, along the normal: it keeps a face from shadowing itself.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 toWorld;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emission;  // The last is 0 for a shadowed surface, 1 for a lit and 2 for an unlit one.
layout(location = 8) in vec4 grid;      // A voxel's corner, and voxels to the unit.
uniform vec4 tiling;

vec3 Ambient(vec3 facing) {
    vec3 light = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
    // Walls differ a little by the way they face, so that corners still read in the shade.
    return light * (1.0 + 0.07 * (facing.z * facing.z - facing.x * facing.x) + 0.05 * dot(facing, toSun.xyz));
}

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
    mat3 rows = mat3(toWorld);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 facing = normalize(normal * cofactors) * sign(dot(rows[0], cofactors[0]));

    vec4 albedo = color * tint;
    bool unlit = emission.w > 1.5;
    float sun = unlit ? 0.0 : sqrt(max(dot(facing, toSun.xyz), 0.0));
    shaded = vec4(albedo.rgb * (unlit ? vec3(1.0) : Ambient(facing)) + emission.rgb, albedo.a);
    sunlit = vec4(albedo.rgb * sunlight.rgb * sun, emission.w);
    cell = vec4((position - grid.xyz) * grid.w - normal * 0.5, grid.w > 0.0 ? kVoxelTint : 0.0);
    nearShadow = (worldToShadow[0] * vec4(world + facing * shadowTexel.x * kShadowOffset, 1.0)).xyz;
    farShadow = (worldToShadow[1] * vec4(world + facing * shadowTexel.y * kShadowOffset, 1.0)).xyz;
    fromEye = world - eye.xyz;
#ifdef TEXTURED
    vec3 axis = abs(normal);
    uv = axis.y > max(axis.x, axis.z) ? position.xz : axis.x > axis.z ? position.zy : position.xy;
    uv = (uv * tiling.xy + tiling.zw) * vec2(1.0, -1.0);
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
}

#else

uniform sampler2DShadow shadowMaps;  // The near one on the left, the far one on the right.
uniform sampler2D picture;
uniform float coverage;  // 0 when light is only added.

float Reach(vec3 place) { return max(abs(place.x), abs(place.y)); }

float Sunshine() {
    bool near = Reach(nearShadow) < 0.98;
    vec3 place = (near ? nearShadow : farShadow) * vec3(0.25, 0.5, 0.5) + vec3(near ? 0.25 : 0.75, 0.5, 0.5);
#ifdef FINE
    vec3 step = vec3(1.0 / vec2(textureSize(shadowMaps, 0)), 0.0);
    float lit = 0.25 * (texture(shadowMaps, place + step * vec3(0.9, 0.4, 0.0)) +
                        texture(shadowMaps, place + step * vec3(-0.4, 0.9, 0.0)) +
                        texture(shadowMaps, place + step * vec3(-0.9, -0.4, 0.0)) +
                        texture(shadowMaps, place + step * vec3(0.4, -0.9, 0.0)));
#else
    float lit = texture(shadowMaps, place);
#endif
    float fade = max(Reach(farShadow), abs(farShadow.z)) * 8.0 - 6.9;
    return min(lit + max(fade, sunlit.w), 1.0);
}

// Each voxel is a little lighter or darker, until it gets too small on the screen and would only glitter.
float VoxelTint() {
    float noise = fract(dot(floor(cell.xyz), vec3(0.75488, 0.56984, 0.38197)));
    noise = fract(noise * (noise * 61.0 + 17.0));
    vec3 pixel = fwidth(cell.xyz);
    return 1.0 + (noise - 0.5) * cell.w * clamp(1.3 - 1.5 * max(pixel.x, max(pixel.y, pixel.z)), 0.0, 1.0);
}

void main() {
    vec3 color = (shaded.rgb + sunlit.rgb * Sunshine()) * VoxelTint();
    float alpha = shaded.a;
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#endif
    color = mix(color, horizon.rgb * coverage, Haze(length(fromEye)));
#ifdef BLENDED
    fragment = vec4(min(color, 1.0), coverage) * alpha;
#else
    fragment = vec4(color, 1.0);
#endif
}

#endif

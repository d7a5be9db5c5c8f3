// Blocky clouds. They keep their place around the camera, and melt into the sky towards the horizon.

between vec3 shade;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 drift;

void main() {
    vec3 place = mat3(drift) * position;
    vec3 facing = mat3(drift) * normal;
    vec3 direction = normalize(place);
    vec3 behind = SkyColor(direction);
    float light = facing.y < -0.5 ? 0.74 : 0.94 + 0.1 * dot(facing, toSun.xyz);
    shade = mix(behind, cloudColor.rgb, min(light, 1.0) * smoothstep(0.02, 0.16, direction.y));
    gl_Position = worldToClip * vec4(place, 0.0);
    // Depths of their own, whatever the camera's far plane.
    gl_Position.z = gl_Position.w - 2.0;
}

#else

void main() { fragment = vec4(shade, 1.0); }

#endif

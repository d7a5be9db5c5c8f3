// The sky's gradient and the sun, on one triangle behind everything.

between vec3 ray;

#ifdef VERTEX

uniform mat4 clipToRay;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = (clipToRay * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

const float kSunEdge = 0.9988;  // The cosine of its radius.

void main() {
    vec3 direction = normalize(ray);
    float disc = clamp((dot(direction, toSun.xyz) - kSunEdge) * 8000.0, 0.0, 1.0);
    fragment = vec4(SkyColor(direction) + sunGlow.rgb * disc * 0.6, 1.0);
}

#endif

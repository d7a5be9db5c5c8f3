// Unlit textured triangles in the world: billboards and lines.

between vec2 uv;
between vec4 tint;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;

void main() {
    uv = vec2(place.x, 1.0 - place.y);
    tint = color * (1.0 - Haze(distance(position, eye.xyz)));
    gl_Position = worldToClip * vec4(position, 1.0);
}

#else

uniform sampler2D picture;

void main() { fragment = texture(picture, uv) * tint; }

#endif

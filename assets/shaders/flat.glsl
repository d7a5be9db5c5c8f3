// The shapes of a draw list: a BOX, a GLYPH or else a plain picture.

between vec2 point;
between vec2 uv;
between vec4 fill;
between vec4 edge;
between vec4 place;
between vec3 shape;

#ifdef VERTEX

layout(location = 0) in vec2 inPoint;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inFill;
layout(location = 3) in vec4 inEdge;
layout(location = 4) in vec4 inPlace;
layout(location = 5) in vec3 inShape;
uniform mat4 toClip;

void main() {
    point = inPoint;
    uv = vec2(inUv.x, 1.0 - inUv.y);
    fill = inFill;
    edge = inEdge;
    place = inPlace;
    shape = inShape;
    gl_Position = toClip * vec4(inPoint, 0.0, 1.0);
}

#else

uniform sampler2D picture;
uniform vec4 clip;

vec4 Texel() {
#ifdef TEXTURED
    return texture(picture, uv);
#else
    return vec4(1.0);
#endif
}

// How much of a pixel lies inside an edge that is `depth` behind it and fades over `width`.
float Inside(float depth, float width) { return clamp(depth / max(width, 1e-6) + 0.5, 0.0, 1.0); }

vec4 Shape() {
#if defined(BOX)
    vec2 beyond = abs(place.xy) - place.zw + shape.x;
    float depth = shape.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = 0.5 * (length(dFdx(place.xy)) + length(dFdy(place.xy)));
    float cover = Inside(depth, max(pixel, shape.z));
    if (shape.z > 0.0) cover = smoothstep(0.0, 1.0, cover);
    return mix(edge, fill * Texel(), shape.y > 0.0 ? Inside(depth - shape.y, pixel) : 1.0) * cover;
#elif defined(GLYPH)
    float depth = Texel().a - 0.5 + shape.x;
    float pixel = length(vec2(dFdx(depth), dFdy(depth))) * 1.15;
    return mix(edge, fill, Inside(depth, pixel)) * Inside(depth + shape.y, pixel + shape.z);
#else
    return fill * Texel();
#endif
}

void main() {
    fragment = Shape() * float(clamp(point, clip.xy, clip.zw) == point);
#ifdef MASK
    if (fragment.a < 0.5) discard;
#endif
}

#endif

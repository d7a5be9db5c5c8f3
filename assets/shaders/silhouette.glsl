// Meshes in one flat colour: for shadow maps and outlines.

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 3) in mat3x4 toWorld;
uniform mat4 toClip;

void main() { gl_Position = toClip * vec4(vec4(position, 1.0) * toWorld, 1.0); }

#else

uniform vec4 color;

void main() { fragment = color; }

#endif

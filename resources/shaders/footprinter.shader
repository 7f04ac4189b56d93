#pragma shader Torvik/Footprinter
#pragma keywords INSTANCING_ON
#pragma property _Depth float 0.8
#pragma queue 3000
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha

// One footprint in the print of normals: a sole-shaped dent, blended over the upward normal by its strength, which
// arrives as the length of the model matrix's y axis (the quad is flat, so that scale changes nothing else).
uniform float _Depth;

VARYING vec2 vUv;
VARYING float vStrength;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vStrength = length(ModelMatrix()[1].xyz);
    gl_Position = ClipPosition();
}
#else
void main() {
    // A sole, longer than it is wide, across the quad's texture.
    vec2 place = (vUv - 0.5) * vec2(2.4, 1.5);
    float inside = 1.0 - dot(place, place);
    if (inside <= 0.0) {
        discard;
    }
    // The dent's height is -depth * inside; its slope tilts the normal towards the middle.
    vec2 slope = -2.0 * _Depth * place * vec2(2.4, 1.5);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    float edge = smoothstep(0.0, 0.15, inside);
    oColor = vec4(normal * 0.5 + 0.5, vStrength * edge);
}
#endif

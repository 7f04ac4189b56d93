#pragma shader Chess/Border/BorderMaterial
#pragma property _Color color 0.36 0.22 0.13 1
#pragma property _EdgeColor color 0.78 0.60 0.32 1

// The frame around the chess board: wood, with a gilt line along the board's edge.
uniform vec4 _Color;
uniform vec4 _EdgeColor;

VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}
#else
void main() {
    // Lit from above as the table is, without a texture: the grain is a soft stripe along x.
    float grain = 0.92 + 0.08 * sin(vPosition.x * 23.0 + sin(vPosition.z * 3.0) * 2.0);
    vec3 color = _Color.rgb * grain * AmbientAt(vPosition) + _Color.rgb * 0.6;
    oColor = vec4(color, 1.0);
}
#endif

#pragma shader Experimental/Fur/Dynamic
#pragma property _Color color 0.85 0.6 0.35 1
#pragma property _FurLength float 0.15
#pragma property _Density float 24
#pragma property _Stiffness float 0.85
#pragma cull Off

// Fur in shells that trail behind the body as it moves. Pass 0 draws the skin and keeps, for each vertex, a record in
// "_Buffer" (the renderer's random-write target 1): ten floats, the vertex's last world position (0-2), how far the fur's
// tips lag behind it (3-5), the lag of the frame before (6-8) and 1 once the record is filled (9). Two records a
// vertex; the second is spare. Passes 1 to 4 draw the shells, each a quarter of "_FurLength" further out along the
// normal and bent by the lag, with the strands thinning towards the tips.
uniform vec4 _Color;
uniform float _FurLength;
uniform float _Density;
uniform float _Stiffness;

layout(std430, binding = 1) buffer _Buffer { float fur[]; };

VARYING vec2 vUv;
VARYING float vShade;

// How far out the pass draws, from 0 (the skin) to 1 (the tips).
float ShellShare();

#ifdef VERTEX
vec3 Lag(int record) {
    return vec3(fur[record + 3], fur[record + 4], fur[record + 5]);
}

void main() {
    int record = gl_VertexID * 20;
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    float share = ShellShare();
    vec3 lag = Lag(record);
    if (share == 0.0) {
        vec3 last = vec3(fur[record], fur[record + 1], fur[record + 2]);
        vec3 next = fur[record + 9] > 0.5 ? (lag + last - position) * _Stiffness : vec3(0.0);
        float most = _FurLength * 0.8;
        next = length(next) > most ? normalize(next) * most : next;
        for (int i = 0; i < 3; ++i) {
            fur[record + 6 + i] = lag[i];
            fur[record + 3 + i] = next[i];
            fur[record + i] = position[i];
        }
        fur[record + 9] = 1.0;
        lag = next;
    }
    vUv = aUv;
    vShade = 0.55 + 0.45 * share;
    vec3 shell = position + normal * _FurLength * share + lag * share * share;
    gl_Position = uViewProjection * vec4(shell, 1.0);
}
#else
float Strand(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    float share = ShellShare();
    if (share > 0.0 && Strand(floor(vUv * _Density)) < share) {
        discard;
    }
    oColor = vec4(_Color.rgb * vShade, 1.0);
}
#endif

#pragma pass
float ShellShare() { return 0.0; }
#pragma pass
float ShellShare() { return 0.25; }
#pragma pass
float ShellShare() { return 0.5; }
#pragma pass
float ShellShare() { return 0.75; }
#pragma pass
float ShellShare() { return 1.0; }

#pragma shader Torvik/Standard/Chess_2PlanesClip
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _PlanesParams vector -1000 1 -1000 1
#pragma property _ClipColor color 0 1 1 1

// A chess pawn near the edge of the table's view window: what lies beyond either of two vertical planes is cut away,
// and a thin band along the cut glows in _ClipColor. _PlanesParams is (x of the side plane, 1 to keep what lies at
// greater x or -1 to keep what lies at smaller x, z of the end plane, its side likewise).

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform vec4 _PlanesParams;
uniform vec4 _ClipColor;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vColor = aColor * _Color;
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}
#else
const float kBand = 0.04;

void main() {
    float side = (vPosition.x - _PlanesParams.x) * _PlanesParams.y;
    float end = (vPosition.z - _PlanesParams.z) * _PlanesParams.w;
    float inside = min(side, end);
    if (inside < 0.0) {
        discard;
    }
    vec4 color = texture(_MainTex, vUv) * vColor;
    if (inside < kBand) {
        color = vec4(_ClipColor.rgb, 1.0);
    }
    oColor = vec4(Fogged(color.rgb, vPosition), color.a);
}
#endif

#pragma shader Torvik/Standard/Chess_2PlanesClip
#pragma property _EmissionMap texture white
#pragma property _EmissionColor color 0 0 0 1
#pragma property _Glossiness float 0
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma property _SrcBlend float 1
#pragma property _DstBlend float 0
#pragma property _DepthWrite float 1
#pragma property _PlanesParams vector -1000 1 -1000 1
#pragma property _ClipColor color 0 1 1 1
#pragma cull [_Cull]
#pragma blend [_SrcBlend] [_DstBlend]
#pragma depth_write [_DepthWrite]

// A chess pawn near the edge of the table's view window, lit as "Torvik/Lit" lights it: what lies beyond either of two
// vertical planes is cut away, and a thin band along the cut glows in _ClipColor. _PlanesParams is (x of the side
// plane, 1 to keep what lies at greater x or -1 to keep what lies at smaller x, z of the end plane, its side likewise).

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Cutoff;
uniform sampler2D _EmissionMap;
uniform vec4 _EmissionColor;
uniform float _Glossiness;
uniform vec4 _PlanesParams;
uniform vec4 _ClipColor;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vColor = aColor * _Color;
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}
#else
const float kBand = 0.04;

void main() {
    float side = (vPosition.x - _PlanesParams.x) * _PlanesParams.y;
    float end = (vPosition.z - _PlanesParams.z) * _PlanesParams.w;
    float inside = min(side, end);
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    if (inside < 0.0 || albedo.a < _Cutoff) {
        discard;
    }
    if (inside < kBand) {
        oColor = vec4(Fogged(_ClipColor.rgb, vPosition), 1.0);
        return;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 emitted = texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
    vec3 color = Lit(albedo.rgb, emitted, normal, vPosition, _Glossiness);
    oColor = vec4(Fogged(color, vPosition), albedo.a);
}
#endif

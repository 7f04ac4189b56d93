#pragma shader Torvik/Lit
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
#pragma cull [_Cull]
#pragma blend [_SrcBlend] [_DstBlend]
#pragma depth_write [_DepthWrite]

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Cutoff;
uniform sampler2D _EmissionMap;
uniform vec4 _EmissionColor;
uniform float _Glossiness;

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
void main() {
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    if (albedo.a < _Cutoff) {
        discard;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 emitted = texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
    vec3 color = Lit(albedo.rgb, emitted, normal, vPosition, _Glossiness);
    oColor = vec4(Fogged(color, vPosition), albedo.a);
}
#endif

#pragma shader Torvik/Unlit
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
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    if (color.a < _Cutoff) {
        discard;
    }
    oColor = vec4(Fogged(color.rgb, vPosition), color.a);
}
#endif

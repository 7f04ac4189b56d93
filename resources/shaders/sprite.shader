#pragma shader Torvik/Sprite
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
}
#endif

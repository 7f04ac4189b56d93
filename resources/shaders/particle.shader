#pragma shader Torvik/Particle
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Softness float 1
#pragma property _Glow float 0
#pragma property _Scroll vector 0 0 0 0
#pragma property _EndAlpha float 1
#pragma property _EnableCustomTime float 0
#pragma property _CustomTime vector 0 0 0 0
#pragma cull Off
#pragma depth_write Off
#pragma blend One OneMinusSrcAlpha

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Softness;  // the share of the way from the rim to the middle that fades; 0 keeps the corners too
uniform float _Glow;      // 0 covers what is behind, 1 adds to it
uniform vec4 _Scroll;     // of the texture, in a second
uniform float _EndAlpha;
uniform float _EnableCustomTime;
uniform vec4 _CustomTime;

VARYING vec2 vUv;
VARYING vec2 vOffCenter;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    float seconds = _EnableCustomTime > 0.5 ? _CustomTime.y : uTime;
    vUv = Tile(aUv, _MainTexTiling) + _Scroll.xy * seconds;
    vOffCenter = aUv1;
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}
#else
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    float edge = _Softness > 0.0 ? clamp((1.0 - length(vOffCenter)) / _Softness, 0.0, 1.0) : 1.0;
    float alpha = color.a * edge * edge * _EndAlpha;
    oColor = vec4(color.rgb * alpha, alpha * (1.0 - _Glow));
}
#endif

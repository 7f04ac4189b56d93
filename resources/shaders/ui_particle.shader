#pragma shader Torvik/UIParticle
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Softness float 1
#pragma property _EndAlpha float 1
#pragma property _EnableCustomTime float 0
#pragma property _CustomTime vector 0 0 0 0
#pragma property _Scroll vector 0 0 0 0
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma property _ColorMask float 15
#pragma property _UseUIAlphaClip float 0
#pragma keywords ENGINE_UI_ALPHACLIP
#pragma cull Off
#pragma depth_write Off
#pragma blend One OneMinusSrcAlpha
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]
#pragma color_mask [_ColorMask]

// Particles baked into a canvas: the particle look, clipped by the masks above like any other graphic.
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Softness;
uniform float _EndAlpha;
uniform float _EnableCustomTime;
uniform vec4 _CustomTime;
uniform vec4 _Scroll;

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
#ifdef ENGINE_UI_ALPHACLIP
    if (alpha < 0.001) {
        discard;
    }
#endif
    oColor = vec4(color.rgb * alpha, alpha);
}
#endif

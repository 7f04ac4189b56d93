#pragma shader Torvik/CardGrayscale
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma property _ColorMask float 15
#pragma keywords ENGINE_UI_ALPHACLIP
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]
#pragma color_mask [_ColorMask]

// A card that cannot be used: its colours become their brightness, a little dimmed.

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
    vec4 color = texture(_MainTex, vUv) * vColor;
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * 0.8;
    oColor = vec4(vec3(brightness), color.a);
#ifdef ENGINE_UI_ALPHACLIP
    if (oColor.a < 0.001) {
        discard;
    }
#endif
}
#endif

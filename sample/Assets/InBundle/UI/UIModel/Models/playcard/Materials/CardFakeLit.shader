#pragma shader Torvik/CardFakeLit
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma property _ColorMask float 15
#pragma keywords ENGINE_UI_ALPHACLIP CARD_FAKE_LIGHT
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]
#pragma color_mask [_ColorMask]

// A card's art under the cards' fake light: the card is taken for a gently bulging surface, so the light's direction
// picks the place of its highlight.

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform vec4 _CardFakeLightColor;
uniform vec4 _CardFakeLightDir;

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
#ifdef CARD_FAKE_LIGHT
    vec3 normal = normalize(vec3((vUv - 0.5) * 1.6, -1.0));
    vec3 toLight = normalize(_CardFakeLightDir.xyz + vec3(0.0, 0.0, 1e-6));
    float shine = pow(max(dot(normal, toLight), 0.0), 60.0);
    oColor.rgb += _CardFakeLightColor.rgb * shine * 2.0;
#endif
#ifdef ENGINE_UI_ALPHACLIP
    if (oColor.a < 0.001) {
        discard;
    }
#endif
}
#endif

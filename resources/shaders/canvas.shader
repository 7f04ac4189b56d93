#pragma shader Torvik/Canvas
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Glyphs texture white
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _ColorMask float 15
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma color_mask [_ColorMask]

// What a canvas draws with unless a graphic has a material. Images, text and plain shapes share a draw: the second
// texture coordinates say whether a vertex uses the main texture (x) or the glyph atlas (y).

uniform sampler2D _MainTex;
uniform sampler2D _Glyphs;

VARYING vec4 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = vec4(aUv, aUv1);
    vColor = aColor;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vColor * mix(vec4(1.0), texture(_MainTex, vUv.xy), vUv.z);
    oColor.a *= mix(1.0, texture(_Glyphs, vUv.xy).a, vUv.w);
}
#endif

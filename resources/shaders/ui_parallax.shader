#pragma shader Torvik/UI/Parallax
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _ParallaxOffset vector 0 0 0 0
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma property _ColorMask float 15
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]
#pragma color_mask [_ColorMask]

// A UI image's picture, moved by _ParallaxOffset (in sizes of the sprite) and kept inside the sprite's own rectangle
// of its atlas. The image writes that rectangle into every vertex: its least corner in the second coordinates, its
// greatest in the third, and in the fourth 1 to clamp at its edges or 2 to mirror it there.

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ParallaxOffset;

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec2 vLeast;
flat VARYING vec2 vMost;
flat VARYING float vMirror;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vColor = aColor * _Color;
    vLeast = aUv1;
    vMost = aUv2;
    vMirror = aUv3.x > 1.5 ? 1.0 : 0.0;
    gl_Position = ClipPosition();
}
#else
void main() {
    vec2 size = max(vMost - vLeast, vec2(1e-6));
    vec2 t = (vUv - vLeast) / size + _ParallaxOffset.xy;
    t = vMirror > 0.5 ? 1.0 - abs(mod(t, 2.0) - 1.0) : clamp(t, 0.0, 1.0);
    oColor = texture(_MainTex, vLeast + t * size) * vColor;
}
#endif

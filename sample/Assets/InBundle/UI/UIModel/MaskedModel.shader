#pragma shader Torvik/MaskedModel
#pragma property _Color color 1 1 1 1
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]

// A solid model that stands inside masked UI: its colours are in its vertices, and the masks above clip it through the
// stencil like the graphics beside it.

uniform vec4 _Color;

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vColor;
}
#endif

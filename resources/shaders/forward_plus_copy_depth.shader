#pragma shader Hidden/ForwardPlus/CopyDepth
// The camera's depth as a colour, which the light culling reads texel by texel.
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

uniform highp sampler2D _CameraDepthTexture;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vec4(texture(_CameraDepthTexture, vUv).r, 0.0, 0.0, 1.0);
}
#endif

#pragma shader Hidden/BlitCopy
#pragma property _MainTex texture clear
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

uniform sampler2D _MainTex;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = texture(_MainTex, vUv);
}
#endif

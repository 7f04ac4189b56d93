#pragma shader Hidden/DebugLines
#pragma queue 5000
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = aColor;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vColor;
}
#endif

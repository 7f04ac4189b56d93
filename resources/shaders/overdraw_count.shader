#pragma shader Tools/OverdrawCount
// Adds "OverDrawNum" to the red channel for every fragment drawn, hidden or not, whichever way it faces.
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off
#pragma blend One One

uniform float OverDrawNum;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vec4(OverDrawNum, 0.0, 0.0, 0.0);
}
#endif

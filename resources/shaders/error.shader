// Stands in for a shader that is missing or does not compile.
#pragma shader Hidden/Error
#pragma cull Off

void main() {
#ifdef VERTEX
    gl_Position = ClipPosition();
#else
    oColor = vec4(1.0, 0.0, 1.0, 1.0);
#endif
}

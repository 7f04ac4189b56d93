#pragma shader Experimental/MassiveShadow/Depth

// A caster's depth as seen by the shadow camera, packed into the four 8-bit channels of an ordinary colour target,
// so that the look-up keeps 32 bits of it. Where nothing is drawn the camera's white reads as just beyond the far
// plane.

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    float depth = min(gl_FragCoord.z, 0.99999);
    vec4 bytes = fract(depth * vec4(1.0, 255.0, 65025.0, 16581375.0));
    bytes -= bytes.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
    oColor = bytes;
}
#endif

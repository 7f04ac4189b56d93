#pragma shader Hidden/SeparableGlassBlur
#pragma property _MainTex texture clear
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// The blur behind a pop-up. Pass 0 copies; pass 1 is one half of a separable seven-tap blur along the global
// "offsets", which is a step of a few texels along x or along y.
uniform sampler2D _MainTex;
uniform vec4 offsets;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    vec2 step = offsets.xy / 3.0;
    vec4 sum = texture(_MainTex, vUv) * 0.40;
    sum += (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.15;
    sum += (texture(_MainTex, vUv + step * 2.0) + texture(_MainTex, vUv - step * 2.0)) * 0.10;
    sum += (texture(_MainTex, vUv + step * 3.0) + texture(_MainTex, vUv - step * 3.0)) * 0.05;
    oColor = sum;
}
#endif

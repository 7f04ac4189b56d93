#pragma shader Experimental/Skin/SeparableSubsurfaceScatter
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off
#pragma stencil Equal 1 Keep

// Skin's light that scatters below the surface, as a separable blur of 25 taps: pass 0 along x, pass 1 along y. Both
// touch only the pixels that the skin material has marked with 1 in the stencil: pass 0 draws into a temporary that
// holds nothing elsewhere (it is cleared to transparent first), so pass 1, which reads it, takes the centre's colour
// for a tap that falls off the skin.
//
// "_Kernel" holds the weights of red, green and blue in x, y and z, and the tap's offset in w; entry 0 is the centre.
// An offset of 1 is "_SSSScale" tenths of the picture's height.
//
// "_MainTex" is left undeclared, so that the global that the effect sets reaches it.
//
// It is drawn over a quad of clip-space corners whose v is 0 at the top, so v is turned round here.
uniform sampler2D _MainTex;
uniform vec4 _Kernel[25];
uniform float _SSSScale;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#else
vec4 Scatter(vec2 direction) {
    vec4 centre = texture(_MainTex, vUv);
    vec2 step = direction * _SSSScale * 0.1 * vec2(uTargetSize.y * uTargetSize.z, 1.0);
    vec3 sum = centre.rgb * _Kernel[0].rgb;
    for (int i = 1; i < 25; ++i) {
        vec4 tap = texture(_MainTex, vUv + step * _Kernel[i].w);
        sum += (tap.a > 0.5 ? tap.rgb : centre.rgb) * _Kernel[i].rgb;
    }
    return vec4(sum, 1.0);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = Scatter(vec2(1.0, 0.0));
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = Scatter(vec2(0.0, 1.0));
}
#endif

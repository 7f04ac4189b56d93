#pragma shader Hidden/PostEffects
#pragma property _MainTex texture clear
#pragma property _Color color 1 1 1 1
#pragma property _Saturation float 1
#pragma property _Smoothing float 0
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

uniform sampler2D _MainTex;  // a copy of the whole target
uniform vec4 _Color;
uniform float _Saturation;
uniform float _Smoothing;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
vec4 Pixel(int right, int up) {
    ivec2 place = ivec2(gl_FragCoord.xy) + ivec2(right, up);
    return texelFetch(_MainTex, clamp(place, ivec2(0), textureSize(_MainTex, 0) - 1), 0);
}

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec4 color = Pixel(0, 0);
    if (_Smoothing > 0.0) {
        // A pixel that stands out from its neighbours is on an edge, and goes halfway to meet them.
        vec4 around = (Pixel(-1, 0) + Pixel(1, 0) + Pixel(0, -1) + Pixel(0, 1)) * 0.25;
        color = mix(color, around, 0.5 * smoothstep(0.02, 0.1, abs(Brightness(color) - Brightness(around))));
    }
    oColor = vec4(mix(vec3(Brightness(color)), color.rgb, _Saturation), color.a) * _Color;
}
#endif

#pragma shader Hidden/BlurForReflectPlane
#pragma property _MainTex texture clear
#pragma property _Parameter vector 1 -1 0 0
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// The blur of a planar reflection's mip levels. Pass 0 shrinks with four bilinear taps half a spread apart; passes 1
// and 2 are the vertical and horizontal halves of a seven-tap Gaussian whose taps stand "_Parameter.x" texels apart.
uniform sampler2D _MainTex;
uniform vec4 _Parameter;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
vec2 Texel() {
    return 1.0 / vec2(textureSize(_MainTex, 0));
}

vec4 Gaussian(vec2 step) {
    const float weights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, vUv) * weights[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = step * float(i);
        sum += (texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset)) * weights[i];
    }
    return sum;
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    vec2 half_ = Texel() * _Parameter.x * 0.5;
    oColor = 0.25 * (texture(_MainTex, vUv + half_) + texture(_MainTex, vUv - half_) +
                     texture(_MainTex, vUv + vec2(half_.x, -half_.y)) + texture(_MainTex, vUv + vec2(-half_.x, half_.y)));
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = Gaussian(vec2(0.0, Texel().y * _Parameter.x));
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = Gaussian(vec2(Texel().x * _Parameter.x, 0.0));
}
#endif

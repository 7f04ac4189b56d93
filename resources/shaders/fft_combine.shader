#pragma shader FFT/FFTCombine
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// Drawn over an N x N pair of targets, a fragment for each texel: the first gets the displacement of the surface at
// that texel, (x, height, z) in metres, the second its normal, with the Jacobian of the horizontal displacement in w
// (below 1 where the surface is squeezed, at or below 0 where it folds over: foam). The inputs are the heights and
// the displacements along x and along z (the spectrum's y), each a texel of the patch L metres on a side, which
// repeats.
uniform int N;
uniform float L;
uniform highp sampler2D inputH;
uniform highp sampler2D inputDx;
uniform highp sampler2D inputDy;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
layout(location = 1) out vec4 oNormal;

vec3 Displacement(ivec2 texel) {
    texel &= ivec2(N - 1);
    return vec3(texelFetch(inputDx, texel, 0).r, texelFetch(inputH, texel, 0).r, texelFetch(inputDy, texel, 0).r);
}

void main() {
    // The texel is the fragment's own, whichever way the quad's texture coordinates run.
    ivec2 texel = ivec2(gl_FragCoord.xy);
    float cell = L / float(N);
    // The displaced surface's steps across two texels, along x and along z.
    vec3 alongX = Displacement(texel + ivec2(1, 0)) - Displacement(texel - ivec2(1, 0)) + vec3(2.0 * cell, 0.0, 0.0);
    vec3 alongZ = Displacement(texel + ivec2(0, 1)) - Displacement(texel - ivec2(0, 1)) + vec3(0.0, 0.0, 2.0 * cell);
    float jacobian = (alongX.x * alongZ.z - alongZ.x * alongX.z) / (4.0 * cell * cell);
    oColor = vec4(Displacement(texel), 1.0);
    oNormal = vec4(normalize(cross(alongZ, alongX)), jacobian);
}
#endif

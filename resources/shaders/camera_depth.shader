#pragma shader Hidden/torvik/CameraDepth
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma cull [_Cull]

// What a camera draws its opaque things with to make "_CameraDepthTexture": the depth buffer's value in red. The
// values are the material's, so that what it cuts out leaves no depth either.
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Cutoff;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    gl_Position = ClipPosition();
}
#else
void main() {
    if (texture(_MainTex, vUv).a * _Color.a < _Cutoff) {
        discard;
    }
    oColor = vec4(gl_FragCoord.z, 0.0, 0.0, 1.0);
}
#endif

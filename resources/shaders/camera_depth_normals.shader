#pragma shader Hidden/torvik/CameraDepthNormals
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma cull [_Cull]

// What a camera draws its opaque things with to make "_CameraDepthNormalsTexture": the unit normal in view space, where
// the camera looks down -Z, and the distance ahead over the far plane.
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Cutoff;
uniform vec4 uClipPlanes;  // near, far, 1 / far, and 1 for an orthographic camera

VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING float vAhead;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vNormal = mat3(uView) * WorldNormal();
    vAhead = -(uView * vec4(WorldPosition(), 1.0)).z;
    gl_Position = ClipPosition();
}
#else
void main() {
    if (texture(_MainTex, vUv).a * _Color.a < _Cutoff) {
        discard;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    oColor = vec4(normal, vAhead * uClipPlanes.z);
}
#endif

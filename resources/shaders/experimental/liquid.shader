#pragma shader Experimental/Fluid/Liquid
#pragma property _Color color 0.2 0.5 0.9 1
#pragma property _TopColor color 0.6 0.85 1 1
#pragma property _SurfaceLevel vector 0 0 0 0
#pragma property _GravityDirection vector 0 -1 0 0
#pragma cull Off

// The liquid inside a closed vessel: the vessel's liquid mesh, cut at the plane through "_SurfaceLevel" that faces
// against "_GravityDirection". Where the eye looks into the mesh from above the cut, it sees the mesh's back faces
// below the plane: those are drawn as the surface, in "_TopColor".
uniform vec4 _Color;
uniform vec4 _TopColor;
uniform vec4 _SurfaceLevel;
uniform vec4 _GravityDirection;

VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}
#else
void main() {
    vec3 gravity = _GravityDirection.xyz;
    vec3 up = dot(gravity, gravity) > 1e-10 ? -normalize(gravity) : vec3(0.0, 1.0, 0.0);
    if (dot(vPosition - _SurfaceLevel.xyz, up) > 0.0) {
        discard;
    }
    if (!gl_FrontFacing) {
        oColor = _TopColor;
        return;
    }
    // A little shade from above, so that the sides read as round.
    float light = 0.75 + 0.25 * max(dot(normalize(vNormal), vec3(0.0, 1.0, 0.0)), 0.0);
    oColor = vec4(_Color.rgb * light, _Color.a);
}
#endif

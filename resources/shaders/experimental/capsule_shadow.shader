#pragma shader Experimental/CapsuleShadow
#pragma property _Color color 1 1 1 1
#pragma property _ShadowStrength float 0.7

// A ground that darkens under a capsule: each point is shaded by how much of the sky above the plane the capsule hides,
// which falls off with its distance from the capsule's axis, measured in radii. The capsule runs from "_CapsuleP0" to
// "_CapsuleP1" (radius in w) in world space; the plane goes through "_PlanePos" with the normal "_PlaneNormal".
uniform vec4 _Color;
uniform float _ShadowStrength;
uniform vec4 _PlanePos;
uniform vec4 _PlaneNormal;
uniform vec4 _CapsuleP0;
uniform vec4 _CapsuleP1;

VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}
#else
float DistanceToAxis(vec3 p, vec3 a, vec3 b) {
    vec3 ab = b - a;
    float t = clamp(dot(p - a, ab) / max(dot(ab, ab), 1e-8), 0.0, 1.0);
    return length(p - (a + ab * t));
}

void main() {
    vec3 normal = dot(_PlaneNormal.xyz, _PlaneNormal.xyz) > 1e-10 ? normalize(_PlaneNormal.xyz) : vec3(0.0, 1.0, 0.0);
    // On the plane, under the point.
    vec3 p = vPosition - normal * dot(vPosition - _PlanePos.xyz, normal);
    float radius = max(_CapsuleP0.w, 1e-4);
    float d = DistanceToAxis(p, _CapsuleP0.xyz, _CapsuleP1.xyz);
    float hidden = clamp(radius / max(d, radius), 0.0, 1.0);
    float shade = 1.0 - _ShadowStrength * hidden * hidden;
    oColor = vec4(_Color.rgb * shade, _Color.a);
}
#endif

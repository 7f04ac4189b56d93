#pragma shader Torvik/PlanarShadow
#pragma queue 2600
#pragma property _ShadowColor color 0 0 0 1
#pragma property _WorldPos vector 0 0 0 0
#pragma property _ShadowProjDir vector 0.3 0.5 0.2 0
#pragma property _ShadowPlane vector 0 1 0 0
#pragma property _ShadowFadeParams vector 0 1.5 0.7 0
#pragma property _ShadowFalloff float 1.35
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma stencil NotEqual 1 Replace

// Lays the mesh flat on the ground along the light, as a dark stain that fades with the distance from the character.
//
// The ground goes through the character's root (_WorldPos) with the normal _ShadowPlane. Each vertex slides along
// _ShadowProjDir until it meets it. The stain is _ShadowFadeParams.z dark under the root, and fades to nothing between
// _ShadowFadeParams.x and .y away from it, along a curve of power _ShadowFalloff. The global _Global_ShadowIntensity
// scales it. The stencil lets each pixel darken once, where the mesh folds over itself.

uniform vec4 _ShadowColor;
uniform vec4 _WorldPos;
uniform vec4 _ShadowProjDir;
uniform vec4 _ShadowPlane;
uniform vec4 _ShadowFadeParams;
uniform float _ShadowFalloff;
uniform float _Global_ShadowIntensity;

VARYING float vStrength;

#ifdef VERTEX
void main() {
    vec3 up = dot(_ShadowPlane.xyz, _ShadowPlane.xyz) > 1e-8 ? normalize(_ShadowPlane.xyz) : vec3(0.0, 1.0, 0.0);
    vec3 along = dot(_ShadowProjDir.xyz, _ShadowProjDir.xyz) > 1e-8 ? normalize(_ShadowProjDir.xyz) : -up;
    // A light that grazes the ground would stretch the stain without end.
    float steep = dot(along, up);
    steep = (steep < 0.0 ? -1.0 : 1.0) * max(abs(steep), 0.1);
    vec3 world = WorldPosition();
    vec3 onGround = world - along * (dot(world - _WorldPos.xyz, up) / steep) + up * 0.002;
    vec3 offset = onGround - _WorldPos.xyz;
    float distance = length(offset - up * dot(offset, up));
    float fade = clamp((distance - _ShadowFadeParams.x) / max(_ShadowFadeParams.y - _ShadowFadeParams.x, 1e-4), 0.0, 1.0);
    vStrength = _ShadowFadeParams.z * pow(1.0 - fade, max(_ShadowFalloff, 1e-4));
    gl_Position = uViewProjection * vec4(onGround, 1.0);
}
#else
void main() {
    oColor = vec4(_ShadowColor.rgb, clamp(vStrength * _Global_ShadowIntensity * _ShadowColor.a, 0.0, 1.0));
}
#endif

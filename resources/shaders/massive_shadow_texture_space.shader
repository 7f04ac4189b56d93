#pragma shader Experimental/MassiveShadow/UnlitTSShadow
#pragma property _Bias float 0.004
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// Unwraps a caster into its texture coordinates and writes, for each texel of its surface, whether the light reaches
// it: white where it does, black where the caster stands between. MegaShadowProjectionMatrix takes a world position
// into the shadow camera's depth map, from 0 to 1 on every axis; MegaShadowMapTex holds the packed depths that the
// Depth shader wrote.

uniform mat4 MegaShadowProjectionMatrix;
uniform sampler2D MegaShadowMapTex;
uniform float _Bias;

VARYING vec4 vShadowPosition;

#ifdef VERTEX
void main() {
    vShadowPosition = MegaShadowProjectionMatrix * vec4(WorldPosition(), 1.0);
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
float Unpack(vec4 bytes) {
    return dot(bytes, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
}

void main() {
    vec3 place = vShadowPosition.xyz / vShadowPosition.w;
    bool inside = all(greaterThanEqual(place, vec3(0.0))) && all(lessThanEqual(place, vec3(1.0)));
    float lit = !inside || place.z - _Bias <= Unpack(texture(MegaShadowMapTex, place.xy)) ? 1.0 : 0.0;
    oColor = vec4(vec3(lit), 1.0);
}
#endif

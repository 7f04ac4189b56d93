#pragma shader FFT/Water
#pragma property _DispTex texture black
#pragma property _BumpMap texture black
#pragma property _FresnelLUT texture white
#pragma property L float 10
#pragma property _WaterColor color 0.01 0.09 0.14 1
#pragma property _HorizonColor color 0.62 0.74 0.86 1
#pragma property _ZenithColor color 0.22 0.42 0.72 1
#pragma property _FoamColor color 0.92 0.95 0.97 1
#pragma property _Gloss float 0.9

// Ocean water over a flat mesh in the xz plane: each vertex moves by the displacement map, read where it stands in the
// patch of L metres that repeats, and each pixel takes its normal and foam from the normal map. What the water
// reflects is a sky that brightens towards the horizon, weighed by Fresnel's table ("_FresnelLUT", read at
// 1 - cos); what it lets through is its own colour under the lights.
uniform sampler2D _DispTex;
uniform sampler2D _BumpMap;
uniform sampler2D _FresnelLUT;
uniform float L;
uniform vec4 _WaterColor;
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _FoamColor;
uniform float _Gloss;

VARYING vec2 vUv;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vec3 place = WorldPosition();
    vUv = place.xz / L;
    place += textureLod(_DispTex, vUv, 0.0).xyz;
    vPosition = place;
    gl_Position = uViewProjection * vec4(place, 1.0);
}
#else
vec3 Sky(vec3 direction) {
    return mix(_HorizonColor.rgb, _ZenithColor.rgb, sqrt(clamp(direction.y, 0.0, 1.0)));
}

void main() {
    vec4 bump = texture(_BumpMap, vUv);
    // Without a normal map the water is flat and has no foam.
    vec3 normal = dot(bump.xyz, bump.xyz) > 1e-4 ? normalize(bump.xyz) : vec3(0.0, 1.0, 0.0);
    float jacobian = dot(bump.xyz, bump.xyz) > 1e-4 ? bump.w : 1.0;
    vec3 toEye = normalize(uEye - vPosition);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float fresnel = texture(_FresnelLUT, vec2(1.0 - facing, 0.5)).r;
    vec3 reflected = Sky(reflect(-toEye, normal));
    vec3 body = Lit(_WaterColor.rgb, vec3(0.0), normal, vPosition, _Gloss);
    vec3 color = mix(body, reflected, fresnel);
    float foam = clamp((0.6 - jacobian) * 2.0, 0.0, 1.0);
    color = mix(color, _FoamColor.rgb, foam);
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
#endif

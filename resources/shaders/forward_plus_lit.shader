#pragma shader Torvik/ForwardPlus/Lit
// The built-in lit surface, also lit by the light table of tiled light culling: each pixel walks the list of its
// screen tile. With FORWARD_PLUS_ALL_LIGHTS it walks the whole table instead, which gives the same picture slowly: the
// measure against which the tiles are checked.
#pragma keywords FORWARD_PLUS_ALL_LIGHTS
#pragma property _EmissionMap texture white
#pragma property _EmissionColor color 0 0 0 1
#pragma property _Glossiness float 0
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma cull [_Cull]

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Cutoff;
uniform sampler2D _EmissionMap;
uniform vec4 _EmissionColor;
uniform float _Glossiness;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vColor = aColor * _Color;
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}
#else
struct LightData {
    vec4 positionEnabled;  // world position, and 1 for a light or 0 for an empty entry
    vec4 colorRange;       // colour times intensity, and range
};
layout(std430, binding = 0) readonly buffer g_lights {
    LightData tableLights[256];
};
layout(std430, binding = 1) readonly buffer g_lightsIndexBuffer {
    uint tileLightIndices[];
};
uniform highp isampler2D g_lightsGrid;  // for each tile of 16 x 16 pixels: where its list starts, and its length

// What light `index` of the table gives a surface, as the published point lights do: it fades to nothing at its range.
vec3 TableLight(int index, vec3 albedo, vec3 normal, vec3 position, vec3 toEye, float glossiness) {
    LightData light = tableLights[index];
    vec3 offset = light.positionEnabled.xyz - position;
    float squared = dot(offset, offset);
    float range = light.colorRange.w;
    float fade = max(1.0 - squared / max(range * range, 1e-8), 0.0);
    vec3 toLight = offset * inversesqrt(max(squared, 1e-8));
    float facing = max(dot(normal, toLight), 0.0);
    float shine = pow(max(dot(normal, normalize(toLight + toEye + 1e-6)), 1e-6), exp2(1.0 + 9.0 * glossiness));
    return light.colorRange.rgb * (light.positionEnabled.w * fade * fade * facing) * (albedo + shine * glossiness);
}

vec3 TableLights(vec3 albedo, vec3 normal, vec3 position, float glossiness) {
    vec3 toEye = normalize(uEye - position);
    vec3 sum = vec3(0.0);
#ifdef FORWARD_PLUS_ALL_LIGHTS
    for (int index = 0; index < 256; ++index) {
        sum += TableLight(index, albedo, normal, position, toEye, glossiness);
    }
#else
    ivec2 list = texelFetch(g_lightsGrid, ivec2(gl_FragCoord.xy) / 16, 0).xy;
    for (int i = 0; i < list.y; ++i) {
        sum += TableLight(int(tileLightIndices[list.x + i]), albedo, normal, position, toEye, glossiness);
    }
#endif
    return sum;
}

void main() {
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    if (albedo.a < _Cutoff) {
        discard;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 emitted = texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
    vec3 color = Lit(albedo.rgb, emitted, normal, vPosition, _Glossiness);
    color += TableLights(albedo.rgb, normal, vPosition, _Glossiness);
    oColor = vec4(Fogged(color, vPosition), albedo.a);
}
#endif

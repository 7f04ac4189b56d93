// Goes before the code of every shader. VERTEX or FRAGMENT is defined.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uTargetSize;  // width, height, 1 / width, 1 / height
uniform float uTime;       // scaled seconds

const int kMaxLights = 8;
uniform int uLightCount;
uniform vec4 uLightPlaces[kMaxLights];  // position, and range: 0 for a directional light
uniform vec4 uLightAims[kMaxLights];    // direction, and the cosine at the cone's edge: below -1 without a cone
uniform vec4 uLightColors[kMaxLights];  // times the intensity
uniform vec4 uAmbient;
const int kMaxProbes = 8;
uniform int uProbeCount;
uniform vec4 uProbePlaces[kMaxProbes];
uniform vec4 uProbeColors[kMaxProbes];
uniform vec4 uFog;  // mode, start, end, density
uniform vec4 uFogColor;

// Lights that the game publishes as globals: two directional ones, colour times intensity with a realtime flag in w and
// the direction towards the light, and four point lights, one to each component.
uniform vec4 _TorvikDirLightColor0;
uniform vec4 _TorvikDirLightColor1;
uniform vec4 _TorvikDirLightWorldDir0;
uniform vec4 _TorvikDirLightWorldDir1;
uniform vec4 torvik_LightPosX;
uniform vec4 torvik_LightPosY;
uniform vec4 torvik_LightPosZ;
uniform vec4 torvik_LightAttenFactor;  // 5 / range
uniform vec4 torvik_LightSqRange;
uniform vec4 torvik_LightRsqRange;
uniform vec4 torvik_LightColor[4];
// What dims the scene: the directional light, and the ambient light. White unless something sets them.
uniform vec4 _MainLightMultiplier;
uniform vec4 _EnvironmentMultiplier;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv1;
layout(location = 6) in vec2 aUv2;
layout(location = 7) in vec2 aUv3;
layout(location = 8) in vec4 aJoints;
layout(location = 9) in vec4 aWeights;
#ifdef INSTANCING_ON
layout(location = 10) in mat4 aInstanceModel;  // one for each instance of an instanced draw
#endif

mat4 ModelMatrix() {
#ifdef INSTANCING_ON
    return aInstanceModel;
#else
    return uModel;
#endif
}

vec3 WorldPosition() {
    return (ModelMatrix() * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(transpose(inverse(mat3(ModelMatrix()))) * aNormal);
}

vec4 ClipPosition() {
    return uViewProjection * vec4(WorldPosition(), 1.0);
}
#else
#define VARYING in
layout(location = 0) out vec4 oColor;
#endif

vec2 Tile(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}

// The light that arrives at a point from light number `i`, and the direction in which that light lies.
vec3 LightAt(int i, vec3 position, out vec3 towards) {
    float range = uLightPlaces[i].w;
    if (range == 0.0) {
        towards = -uLightAims[i].xyz;
        return uLightColors[i].rgb;
    }
    vec3 offset = uLightPlaces[i].xyz - position;
    towards = normalize(offset);
    float fade = max(1.0 - dot(offset, offset) / (range * range), 0.0);
    float edge = uLightAims[i].w;
    float cone = smoothstep(edge, mix(edge, 1.0, 0.2), dot(-towards, uLightAims[i].xyz));
    return uLightColors[i].rgb * fade * fade * cone;
}

// The light that arrives at a point from published light number `i`: 0 and 1 are directional, 2 to 5 the point lights.
// A directional light baked into the lightmaps adds nothing here. A point light fades as the engine's own do, to nothing
// at its range.
vec3 PublishedLightAt(int i, vec3 position, out vec3 towards) {
    if (i < 2) {
        vec4 color = i == 0 ? _TorvikDirLightColor0 : _TorvikDirLightColor1;
        towards = normalize((i == 0 ? _TorvikDirLightWorldDir0 : _TorvikDirLightWorldDir1).xyz + 1e-9);
        return color.rgb * color.w * _MainLightMultiplier.rgb;
    }
    int k = i - 2;
    vec3 offset = vec3(torvik_LightPosX[k], torvik_LightPosY[k], torvik_LightPosZ[k]) - position;
    float squared = dot(offset, offset);
    towards = offset * inversesqrt(max(squared, 1e-8));
    float fade = max(1.0 - squared * torvik_LightRsqRange[k], 0.0);
    return torvik_LightColor[k].rgb * fade * fade;
}

// The light from all around: a blend of the probes in which the nearest counts most, or else the scene's ambient light.
vec3 AmbientAt(vec3 position) {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < uProbeCount; ++i) {
        vec3 offset = uProbePlaces[i].xyz - position;
        sum += vec4(uProbeColors[i].rgb, 1.0) / (dot(offset, offset) + 1e-4);
    }
    return sum.w > 0.0 ? sum.rgb / sum.w : uAmbient.rgb;
}

// A surface of colour `albedo` at `position`, facing along `normal`, that gives off `emitted` and is lit by the ambient
// light and every light that reaches it, with a highlight as glossy as `glossiness` (0 to 1).
vec3 Lit(vec3 albedo, vec3 emitted, vec3 normal, vec3 position, float glossiness) {
    vec3 toEye = normalize(uEye - position);
    vec3 color = albedo * AmbientAt(position) * _EnvironmentMultiplier.rgb + emitted;
    for (int i = 0; i < uLightCount + 6; ++i) {
        vec3 toLight;
        vec3 light;
        if (i < uLightCount) {
            light = LightAt(i, position, toLight);
            light *= uLightPlaces[i].w == 0.0 ? _MainLightMultiplier.rgb : vec3(1.0);
        } else {
            light = PublishedLightAt(i - uLightCount, position, toLight);
        }
        float facing = max(dot(normal, toLight), 0.0);
        float shine = pow(max(dot(normal, normalize(toLight + toEye + 1e-6)), 1e-6), exp2(1.0 + 9.0 * glossiness));
        color += light * facing * (albedo + shine * glossiness);
    }
    return color;
}

vec3 Fogged(vec3 color, vec3 position) {
    float ahead = max(-(uView * vec4(position, 1.0)).z, 0.0);
    float thickness = uFog.w * ahead;
    float clearness = 1.0;
    if (uFog.x == 1.0) {
        clearness = clamp((uFog.z - ahead) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    } else if (uFog.x == 2.0) {
        clearness = exp(-thickness);
    } else if (uFog.x == 3.0) {
        clearness = exp(-thickness * thickness);
    }
    return mix(uFogColor.rgb, color, clearness);
}

#pragma shader Torvik/MaterialEffect/Frozen
#pragma property _MainTex texture white
#pragma property _Color color 0.6 0.9 1 1
#pragma property _BumpMap texture normal
#pragma property _FrozenNoise texture white
#pragma property _FrozenDir vector 0 0 -1 0
#pragma property _Frozen float 0
#pragma property _Metallic float 0
#pragma property _Glossiness float 0.9

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vLocal;

// Diffuse light from the scene's lights and its ambient light.
vec3 Shaded(vec3 albedo, vec3 normal) {
    vec3 color = albedo * AmbientAt(vPosition);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        vec3 light = LightAt(i, vPosition, toLight);
        color += light * max(dot(normal, toLight), 0.0) * albedo;
    }
    return color;
}

// 0 where the surface faces the eye, 1 at its outline.
float Rim(vec3 normal) {
    return 1.0 - abs(dot(normal, normalize(uEye - vPosition)));
}

// Where a mask or noise is read: from the model's own space, so that a model without texture coordinates has them too.
vec2 MaskUv() {
    return vLocal.xy * 1.3 + vec2(vLocal.z * 0.7, vLocal.z * 0.3);
}

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vColor = aColor;
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vLocal = aPosition;
    gl_Position = ClipPosition();
}
#else
// Ice grows over the model against _FrozenDir as _Frozen goes from 0 to 2: pale blue, bright at the outline.
uniform sampler2D _BumpMap;
uniform sampler2D _FrozenNoise;
uniform vec4 _FrozenDir;
uniform float _Frozen;
uniform float _Glossiness;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 bump = texture(_BumpMap, MaskUv() * 2.0).xyz * 2.0 - 1.0;
    normal = normalize(normal + 0.6 * vec3(bump.x, bump.y, 0.0));
    float noise = texture(_FrozenNoise, MaskUv()).r;
    vec3 along = length(_FrozenDir.xyz) > 0.0 ? normalize(_FrozenDir.xyz) : vec3(0.0, 0.0, -1.0);
    float reach = dot(normalize(vNormal), -along) * 0.5 + 0.5;
    float ice = clamp((_Frozen - 2.0 * reach * (0.6 + 0.4 * noise)) * 4.0, 0.0, 1.0);
    vec3 albedo = (texture(_MainTex, vUv) * vColor).rgb;
    float rim = Rim(normal);
    vec3 frost = _Color.rgb * (0.45 + 0.35 * noise) + vec3(0.6) * pow(rim, 3.0) * _Glossiness;
    vec3 color = Shaded(mix(albedo, albedo * 0.25 + frost * 0.6, ice), normal) + ice * frost * 0.3;
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
#endif

#pragma shader Torvik/DiceFace
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _BumpMap texture normal
#pragma property _MetallicGlossMap texture white
#pragma property _Metallic float 0
#pragma property _Glossiness float 0.5

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;

VARYING vec2 vUv;
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vTangent;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vTangent = vec4(normalize(mat3(ModelMatrix()) * aTangent.xyz), aTangent.w);
    gl_Position = ClipPosition();
}
#else
// A die's face: an embossed picture under the scene's lights. Where the map says metal, the surface mirrors a bright
// sky over a dark floor, tinted by its own colour, so a metal face stays bright from any side.
uniform sampler2D _BumpMap;
uniform sampler2D _MetallicGlossMap;
uniform float _Metallic;
uniform float _Glossiness;

vec3 Sky(vec3 direction) {
    return mix(vec3(0.24, 0.2, 0.3), vec3(1.4, 1.35, 1.25), smoothstep(-0.7, 0.5, direction.y));
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 tangent = normalize(vTangent.xyz - normal * dot(normal, vTangent.xyz));
    vec3 bitangent = cross(normal, tangent) * vTangent.w;
    vec3 bump = texture(_BumpMap, vUv).xyz * 2.0 - 1.0;
    normal = normalize(tangent * bump.x + bitangent * bump.y + normal * bump.z);

    vec4 albedo = texture(_MainTex, vUv) * _Color;
    vec4 maps = texture(_MetallicGlossMap, vUv);
    float metal = clamp(maps.r * _Metallic, 0.0, 1.0);
    float gloss = clamp(maps.a * _Glossiness, 0.0, 1.0);
    vec3 toEye = normalize(uEye - vPosition);

    vec3 diffuse = AmbientAt(vPosition) * _EnvironmentMultiplier.rgb;
    vec3 shine = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        vec3 light = LightAt(i, vPosition, toLight);
        diffuse += light * max(dot(normal, toLight), 0.0);
        float highlight = max(dot(normal, normalize(toLight + toEye)), 0.0);
        shine += light * pow(highlight, exp2(2.0 + 8.0 * gloss)) * gloss;
    }
    vec3 mirrored = Sky(reflect(-toEye, normal)) * albedo.rgb;
    vec3 color = mix(albedo.rgb * diffuse, mirrored, metal * 0.85) + shine * mix(vec3(1.0), albedo.rgb, metal);
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
#endif

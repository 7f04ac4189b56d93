#pragma shader Torvik/MaterialEffect/RimLightSparkle
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _RimColor color 0 0 0 1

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
// The model with _RimColor glowing over its whole outline and, more faintly, its face.
uniform vec4 _RimColor;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 color = Shaded((texture(_MainTex, vUv) * vColor).rgb * _Color.rgb, normal);
    float glow = 0.25 + 1.75 * pow(Rim(normal), 1.5);
    oColor = vec4(Fogged(color + _RimColor.rgb * glow, vPosition), 1.0);
}
#endif

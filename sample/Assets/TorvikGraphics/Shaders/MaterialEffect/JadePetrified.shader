#pragma shader Torvik/MaterialEffect/JadePetrified
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _PetrifiedDissolveMask texture white
#pragma property _PetrifiedColor color 0.037 0.415 0.172 1
#pragma property _Petrified float 0
#pragma property _PetrifiedEdgeColor color 0 4.8 0.3 1
#pragma property _PetrifiedEdgeWidth float 0.02
#pragma property _SSSDistortion float 0.8
#pragma property _SSSPower float 1.3
#pragma property _SSSScale float 4.8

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
// Jade spreads through the mask behind a glowing green edge, and the light shines through its outline.
uniform sampler2D _PetrifiedDissolveMask;
uniform vec4 _PetrifiedColor;
uniform float _Petrified;
uniform vec4 _PetrifiedEdgeColor;
uniform float _PetrifiedEdgeWidth;
uniform float _SSSDistortion;
uniform float _SSSPower;
uniform float _SSSScale;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 albedo = (texture(_MainTex, vUv) * vColor).rgb * _Color.rgb;
    float mask = texture(_PetrifiedDissolveMask, MaskUv()).r;
    float front = _Petrified * (1.0 + _PetrifiedEdgeWidth);
    float jade = step(mask, front - _PetrifiedEdgeWidth);
    float edge = step(mask, front) - jade;
    vec3 toEye = normalize(uEye - vPosition);
    float through = pow(clamp(Rim(normal) * (1.0 + _SSSDistortion), 0.0, 1.0), _SSSPower) * _SSSScale * 0.15;
    vec3 stone = _PetrifiedColor.rgb * (1.5 + through * 4.0);
    vec3 color = Shaded(mix(albedo, stone, jade), normal) + jade * through * _PetrifiedColor.rgb * 3.0;
    oColor = vec4(Fogged(color + edge * _PetrifiedEdgeColor.rgb * 0.5, vPosition), 1.0);
}
#endif

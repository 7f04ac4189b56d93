#pragma shader Torvik/MaterialEffect/SolidDissolve
#pragma property _MainTex texture white
#pragma property _BumpMap texture normal
#pragma property _Cutoff float -1
#pragma property _Color color 1 1 1 1
#pragma property _Metallic float 0
#pragma property _Glossiness float 0
#pragma property _DissolveMask texture white
#pragma property _DissolveEdgeWidth float 0.05
#pragma property _DissolveEdgeColor color 1.5 1.382353 0.023529414 1.5
#pragma property _DissolveFactor float 1
#pragma depth_test LessEqual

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
// A solid coat of _Color over the model, drawn after it: where the mask lies above _DissolveFactor the coat is gone and
// the model shows, behind a glowing edge. All coat at 1, all model at -0.2.
uniform float _Cutoff;
uniform float _Glossiness;
uniform sampler2D _DissolveMask;
uniform float _DissolveEdgeWidth;
uniform vec4 _DissolveEdgeColor;
uniform float _DissolveFactor;

void main() {
    vec4 texel = texture(_MainTex, vUv);
    float mask = texture(_DissolveMask, MaskUv()).r;
    if (mask > _DissolveFactor || texel.a < _Cutoff) {
        discard;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float grey = dot(texel.rgb * vColor.rgb, vec3(0.3, 0.59, 0.11));
    vec3 coat = Shaded(_Color.rgb * (0.55 + 0.45 * grey), normal) + vec3(0.5) * pow(Rim(normal), 3.0) * _Glossiness;
    float edge = step(_DissolveFactor - _DissolveEdgeWidth, mask) * step(_DissolveFactor, 0.999);
    oColor = vec4(Fogged(mix(coat, _DissolveEdgeColor.rgb, edge), vPosition), 1.0);
}
#endif

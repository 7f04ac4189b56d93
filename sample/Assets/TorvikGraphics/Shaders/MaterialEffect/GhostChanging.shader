#pragma shader Torvik/MaterialEffect/GhostChanging
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _GhostDissolveMask texture white
#pragma property _GhostEdgeWidth float 0.05
#pragma property _GhostEdgeColor color 2.25 0 0 2.25
#pragma property _GhostColor color 1.5 0 0 1.5
#pragma property _GhostFactor float 1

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
// The model where the mask lies below _GhostFactor, the ghost beyond it, and a bright seam between: the model at 1, the
// ghost at 0.
uniform sampler2D _GhostDissolveMask;
uniform float _GhostEdgeWidth;
uniform vec4 _GhostEdgeColor;
uniform vec4 _GhostColor;
uniform float _GhostFactor;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float mask = texture(_GhostDissolveMask, MaskUv()).r;
    vec3 body = Shaded((texture(_MainTex, vUv) * vColor).rgb * _Color.rgb, normal);
    vec3 ghost = _GhostColor.rgb * (0.25 + 0.75 * Rim(normal));
    vec3 color = mask < _GhostFactor ? body : ghost;
    float seam = step(abs(mask - _GhostFactor), _GhostEdgeWidth) * step(0.001, _GhostFactor);
    oColor = vec4(Fogged(mix(color, _GhostEdgeColor.rgb, seam), vPosition), 1.0);
}
#endif

#pragma shader Torvik/MaterialEffect/Ghost
#pragma queue 3000
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _GhostDissolveMask texture white
#pragma property _GhostEdgeWidth float 0.05
#pragma property _GhostEdgeColor color 2.25 0 0 2.25
#pragma property _GhostColor color 1.5 0 0 1.5
#pragma property _GhostFactor float 0
#pragma blend SrcAlpha One
#pragma depth_write Off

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
// A see-through glow, strongest at the outline, added to what lies behind.
uniform vec4 _GhostColor;
uniform vec4 _GhostEdgeColor;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float rim = Rim(normal);
    vec3 color = mix(_GhostColor.rgb, _GhostEdgeColor.rgb, rim * rim);
    oColor = vec4(color, clamp(0.2 + 0.8 * rim, 0.0, 1.0));
}
#endif

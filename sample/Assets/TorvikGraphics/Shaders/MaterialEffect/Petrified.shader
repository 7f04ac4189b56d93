#pragma shader Torvik/MaterialEffect/Petrified
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _PetrifiedDissolveMask texture white
#pragma property _PetrifiedColor color 0.3 0.3 0.3 1
#pragma property _Petrified float 0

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
// Stone spreads through the mask as _Petrified goes from 0 to 1: the texture turns to grey grain.
uniform sampler2D _PetrifiedDissolveMask;
uniform vec4 _PetrifiedColor;
uniform float _Petrified;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 albedo = (texture(_MainTex, vUv) * vColor).rgb * _Color.rgb;
    float mask = texture(_PetrifiedDissolveMask, MaskUv()).r;
    float stone = smoothstep(mask - 0.05, mask + 0.05, _Petrified * 1.1);
    float grain = 0.75 + 0.5 * texture(_PetrifiedDissolveMask, MaskUv() * 5.0).r;
    float grey = dot(albedo, vec3(0.3, 0.59, 0.11));
    vec3 rock = (0.4 + grey) * _PetrifiedColor.rgb * 2.0 * grain;
    oColor = vec4(Fogged(Shaded(mix(albedo, rock, stone), normal), vPosition), 1.0);
}
#endif

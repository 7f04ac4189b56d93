#pragma shader Torvik/Lit
#pragma property _EmissionMap texture white
#pragma property _EmissionColor color 0 0 0 1
#pragma property _Glossiness float 0
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma property _SrcBlend float 1
#pragma property _DstBlend float 0
#pragma property _DepthWrite float 1
#pragma cull [_Cull]
#pragma blend [_SrcBlend] [_DstBlend]
#pragma depth_write [_DepthWrite]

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
void main() {
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    if (albedo.a < _Cutoff) {
        discard;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = normalize(uEye - vPosition);
    vec3 color = albedo.rgb * AmbientAt(vPosition) * _EnvironmentMultiplier.rgb;
    color += texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
    for (int i = 0; i < uLightCount + 6; ++i) {
        vec3 toLight;
        vec3 light;
        if (i < uLightCount) {
            light = LightAt(i, vPosition, toLight);
            light *= uLightPlaces[i].w == 0.0 ? _MainLightMultiplier.rgb : vec3(1.0);
        } else {
            light = PublishedLightAt(i - uLightCount, vPosition, toLight);
        }
        float facing = max(dot(normal, toLight), 0.0);
        float shine = pow(max(dot(normal, normalize(toLight + toEye + 1e-6)), 1e-6), exp2(1.0 + 9.0 * _Glossiness));
        color += light * facing * (albedo.rgb + shine * _Glossiness);
    }
    oColor = vec4(Fogged(color, vPosition), albedo.a);
}
#endif

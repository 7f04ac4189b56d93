#pragma shader Experimental/Skin/StencilSkin
#pragma property _MainTex texture white
#pragma property _Color color 1 0.8 0.7 1
#pragma property _Glossiness float 0.2
#pragma stencil Always 1 Replace

// Skin, lit like any opaque surface, that marks its pixels with 1 in the stencil so that the subsurface scattering
// effect blurs them and nothing else.
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform float _Glossiness;

VARYING vec2 vUv;
VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}
#else
void main() {
    vec3 albedo = texture(_MainTex, vUv).rgb * _Color.rgb;
    vec3 color = Lit(albedo, vec3(0.0), normalize(vNormal), vPosition, _Glossiness);
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
#endif

#pragma shader Experimental/MassiveShadow/shadowmesh
#pragma queue 2600
#pragma property _MainTex texture white
#pragma property _ShadowColor color 0 0 0 1
#pragma property _ShadowStrength float 0.7
#pragma property _TipStrength float 0.35
#pragma cull Off
#pragma depth_write Off
#pragma blend SrcAlpha OneMinusSrcAlpha

// The ground quads of the massive shadows. Each samples its caster's tile of the atlas, where the silhouette is dark
// on white, and darkens the ground as much as the tile is dark. The vertex colour runs from white at the caster's foot
// to black at the far tip of the shadow, so the shadow weakens to _TipStrength of its strength along its length.

uniform sampler2D _MainTex;
uniform vec4 _ShadowColor;
uniform float _ShadowStrength;
uniform float _TipStrength;

VARYING vec2 vUv;
VARYING float vFade;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vFade = aColor.r;
    gl_Position = ClipPosition();
}
#else
void main() {
    float covered = 1.0 - texture(_MainTex, vUv).r;
    float strength = _ShadowStrength * mix(_TipStrength, 1.0, vFade);
    oColor = vec4(_ShadowColor.rgb, clamp(covered * strength * _ShadowColor.a, 0.0, 1.0));
}
#endif

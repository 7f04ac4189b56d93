#pragma shader Experimental/MassiveShadow/UnlitFade
#pragma property _MainTex texture white
#pragma property _Cutoff float 0.5
#pragma cull Off

// A caster's silhouette through its own main texture: black where the texture is opaque enough, nothing where it is
// not, so that leaves and fences cast their holes too.

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform float _Cutoff;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    gl_Position = ClipPosition();
}
#else
void main() {
    if (texture(_MainTex, vUv).a < _Cutoff) {
        discard;
    }
    oColor = vec4(0.0, 0.0, 0.0, 1.0);
}
#endif

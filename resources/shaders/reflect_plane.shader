#pragma shader Torvik/ReflectPlane
#pragma property _Color color 1 1 1 1
#pragma property _MainTex texture white
#pragma property _ReflectStrength float 1
#pragma property _ReflectBlur float 0
#pragma property _TorvikReflectPlaneFactor float 0
#pragma property _TorvikReflectPlaneTex texture black

// A surface that shows the reflection its plane rendered. That picture comes from a camera turned to look along the
// reflected view, so it is the mirror's picture flipped left to right: u is flipped back here. "_ReflectBlur" picks
// how far down the blurred mip chain to read, for a rougher surface.
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform float _ReflectStrength;
uniform float _ReflectBlur;
uniform float _TorvikReflectPlaneFactor;
uniform sampler2D _TorvikReflectPlaneTex;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    gl_Position = ClipPosition();
}
#else
void main() {
    vec4 albedo = texture(_MainTex, vUv) * _Color;
    vec2 place = gl_FragCoord.xy * uTargetSize.zw;
    vec4 reflected = textureLod(_TorvikReflectPlaneTex, vec2(1.0 - place.x, place.y), _ReflectBlur);
    float amount = clamp(_ReflectStrength * _TorvikReflectPlaneFactor, 0.0, 1.0);
    oColor = vec4(mix(albedo.rgb, reflected.rgb, amount), albedo.a);
}
#endif

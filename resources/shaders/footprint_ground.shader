#pragma shader Torvik/FootprintGround
#pragma property _Color color 1 1 1 1
#pragma property _MainTex texture white

// Ground lit through the print of normals that the footprint camera leaves in "_NormalPrinterRT": where the print
// has a footprint, the light falls on its dent.
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform sampler2D _NormalPrinterRT;
uniform mat4 _TorvikNormalPrinterCamVP;

VARYING vec2 vUv;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vUv = Tile(aUv, _MainTexTiling);
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}
#else
void main() {
    vec4 printed = _TorvikNormalPrinterCamVP * vec4(vPosition, 1.0);
    vec2 place = printed.xy / printed.w * 0.5 + 0.5;
    vec3 normal = vec3(0.0, 1.0, 0.0);
    // Where nothing was printed the texture holds the upward normal; outside it the ground is flat.
    if (all(greaterThanEqual(place, vec2(0.0))) && all(lessThanEqual(place, vec2(1.0)))) {
        normal = normalize(texture(_NormalPrinterRT, place).xyz * 2.0 - 1.0);
    }
    vec4 albedo = texture(_MainTex, vUv) * _Color;
    vec3 color = albedo.rgb * AmbientAt(vPosition);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        vec3 light = LightAt(i, vPosition, toLight);
        color += light * max(dot(normal, toLight), 0.0) * albedo.rgb;
    }
    oColor = vec4(color, albedo.a);
}
#endif

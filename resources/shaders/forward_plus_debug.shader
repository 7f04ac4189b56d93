#pragma shader Hidden/ForwardPlus/Debug
// The picture under a colour for each tile, from the table "lutmap" by how many lights the tile holds (none at its
// left, a full list at its right), with the tiles' edges drawn dark.
#pragma property _MainTex texture black
#pragma property lutmap texture white
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

uniform sampler2D _MainTex;
uniform sampler2D lutmap;
uniform highp isampler2D lightsGrid;
uniform float screenWidth;
uniform float screenHeight;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    vec2 pixel = vUv * vec2(screenWidth, screenHeight);
    ivec2 tile = ivec2(pixel) / 16;
    int count = texelFetch(lightsGrid, tile, 0).y;
    vec3 heat = texture(lutmap, vec2((float(count) + 0.5) / 65.0, 0.5)).rgb;
    vec2 within = mod(pixel, 16.0);
    float edge = any(lessThan(within, vec2(1.0))) ? 0.5 : 1.0;
    oColor = vec4(mix(texture(_MainTex, vUv).rgb, heat, 0.6) * edge, 1.0);
}
#endif

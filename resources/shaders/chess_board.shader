#pragma shader Chess/Board/CheckerMaterial
#pragma property _BlockMask texture white
#pragma property _ChessFogTexture texture white
#pragma property _CheckerPosX float 9
#pragma property _CheckerPosY float 6
#pragma property _LightColor color 0.86 0.80 0.66 1
#pragma property _DarkColor color 0.55 0.43 0.30 1
#pragma property _BlockColor color 0.20 0.17 0.16 1
#pragma property _FogColor color 0.09 0.10 0.13 1

// The chess board: light and dark tiles one world unit across, blocked tiles darkened, and the fog of war over them.
// "_BlockMask" holds a texel a tile, red where the tile is free; "_ChessFogTexture" holds the fog a tile: R is the
// visibility blended in, G the explored state blended in. Outside the view window, whose far corner is
// (_CheckerPosX, _CheckerPosY), the board fades into the fog colour over one tile.
uniform sampler2D _BlockMask;
uniform sampler2D _ChessFogTexture;
uniform float _CheckerPosX;
uniform float _CheckerPosY;
uniform vec4 _LightColor;
uniform vec4 _DarkColor;
uniform vec4 _BlockColor;
uniform vec4 _FogColor;

VARYING vec2 vUv;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vPosition = WorldPosition();
    gl_Position = ClipPosition();
}
#else
void main() {
    vec2 tile = floor(vPosition.xz);
    bool light = mod(tile.x + tile.y, 2.0) > 0.5;
    vec3 color = light ? _LightColor.rgb : _DarkColor.rgb;
    // The mask is read at the tile's own texel, so that a blocked tile has sharp edges.
    vec2 maskSize = vec2(textureSize(_BlockMask, 0));
    float free = texture(_BlockMask, (floor(vUv * maskSize) + 0.5) / maskSize).r;
    color = mix(_BlockColor.rgb, color, free);
    // A thin seam between tiles.
    vec2 inTile = fract(vPosition.xz);
    float seam = step(0.03, min(min(inTile.x, inTile.y), min(1.0 - inTile.x, 1.0 - inTile.y)));
    color *= mix(0.8, 1.0, seam);

    vec4 fog = texture(_ChessFogTexture, vUv);
    // Explored tiles stay half lit; unexplored ones are fog.
    float seen = max(fog.r, 0.45 * fog.g);
    color = mix(_FogColor.rgb, color, seen);

    vec2 windowMax = vec2(_CheckerPosX, _CheckerPosY);
    vec2 windowMin = windowMax - vec2(9.0, 6.0);
    vec2 outside = max(windowMin - vPosition.xz, vPosition.xz - windowMax);
    float inWindow = 1.0 - clamp(max(outside.x, outside.y), 0.0, 1.0);
    color = mix(_FogColor.rgb, color, inWindow);
    oColor = vec4(color, 1.0);
}
#endif

#pragma shader Experimental/MassiveShadow/Unlit
#pragma property _MainTex texture white
#pragma cull Off

// A caster's silhouette in its shadow tile: black wherever it covers, over the tile's white.

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vec4(0.0, 0.0, 0.0, 1.0);
}
#endif

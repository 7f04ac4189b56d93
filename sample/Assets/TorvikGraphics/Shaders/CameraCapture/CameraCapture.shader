#pragma shader Hidden/CameraCapture
#pragma property _MainTex texture black
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// Scales the screen down to the screenshot: each pixel averages four bilinear samples a quarter of its size apart,
// so that a reduction of up to four times in each direction leaves no pixel out. The result is opaque.
uniform sampler2D _MainTex;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    vec2 quarter = 0.25 * uTargetSize.zw;
    vec3 sum = texture(_MainTex, vUv + vec2(-quarter.x, -quarter.y)).rgb;
    sum += texture(_MainTex, vUv + vec2(quarter.x, -quarter.y)).rgb;
    sum += texture(_MainTex, vUv + vec2(-quarter.x, quarter.y)).rgb;
    sum += texture(_MainTex, vUv + vec2(quarter.x, quarter.y)).rgb;
    oColor = vec4(sum * 0.25, 1.0);
}
#endif

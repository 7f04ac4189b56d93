#pragma shader Hidden/torvik/SSDO
#pragma property _MainTex texture black
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

// Screen-space directional occlusion with colour bleeding. Every pixel is a receiver; the surfaces that the camera
// sees around it are senders. Directions from the receiver's hemisphere ("_samp", unit vectors around +z) are turned
// around its normal; where one runs behind what the camera sees, the direction is hidden, which darkens the receiver,
// and whatever hides it bleeds its colour onto the receiver when it faces it.
//
// Passes, in order: gathering (0 to 7: point cloud or ray marching, with or without the low-resolution prepass, from
// the depth-and-normals texture or the G-buffer), the two halves of the bilateral blur (8, 9), and mixing the bled
// light into the picture (10) or showing it alone (11). A gathered texel holds the bled light in rgb and the share of
// hidden directions in alpha.

uniform sampler2D _MainTex;  // the picture: the senders' colours, and what the mixing passes draw over
uniform sampler2D _CameraDepthNormalsTexture;  // view-space normal, and the distance ahead over the far plane
uniform sampler2D _CameraDepthTexture;         // the depth buffer's value, for G-buffer input
uniform sampler2D _CameraGBufferTexture2;      // the G-buffer's view-space normals, times 0.5 plus 0.5
uniform sampler2D doomTexture;                 // the prepass: where there is anything to gather
uniform sampler2D textureGi;                   // the gathered, and blurred, bled light

uniform mat4 projMatrix;
uniform mat4 invProjMatrix;
uniform float radius;
uniform float _tresh;
uniform float _fullRcp;
uniform int _length;
uniform float bigweight;
uniform float bigweightEight;
uniform int lumaSensitivityOn;
uniform float LumaTreshold;
uniform float LumaKneeLinearity;
uniform float LumaTwiceKneeWidthRcp;
uniform float LumaKneeWidth;
uniform int lumaMode;
uniform int giBackfaces;
uniform int doomMode;
uniform int adaptive;
uniform float adaptiveMin;
uniform float adaptiveMax;
uniform float distanceAttPower;
uniform int distanceAtt;
uniform int cosineAtt;
uniform float giPow;
uniform float _giPresence;
uniform float giDarkness;
uniform vec4 _tsize;
uniform vec4 _tsizedoom;
uniform int forceFlip;
uniform int enhancedBlurSize;
uniform int _raymarchSteps;
uniform float backfacesRadiusMultiplier;
uniform float _saturation;
uniform float cameraFarPlane;
uniform int UseCameraFarPlane;
uniform vec4 gauss[50];
uniform vec4 samp8[8];
uniform vec4 _samp[70];

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else

const float kTwoPi = 6.2831853;
// Where the adaptive set keeps its four-sample part, which the careful prepass checks with.
const int kAdaptiveFourAt = 56;

struct Surface {
    vec3 position;  // view space, ahead is -z
    vec3 normal;
    bool valid;     // false where the camera sees nothing
};

// The far plane of the projection itself, perspective or orthographic.
float ProjectionFarPlane() {
    if (projMatrix[2][3] != 0.0) {
        return projMatrix[3][2] / (projMatrix[2][2] + 1.0);
    }
    return (projMatrix[3][2] - 1.0) / projMatrix[2][2];
}

float FarPlane() {
    return UseCameraFarPlane != 0 ? cameraFarPlane : ProjectionFarPlane();
}

vec2 DepthUv(vec2 uv) {
    return forceFlip != 0 ? vec2(uv.x, 1.0 - uv.y) : uv;
}

vec3 Unproject(vec2 uv, float ndcZ) {
    vec4 point = invProjMatrix * vec4(uv * 2.0 - 1.0, ndcZ, 1.0);
    return point.xyz / point.w;
}

vec2 Project(vec3 position) {
    vec4 clip = projMatrix * vec4(position, 1.0);
    return clip.xy / clip.w * 0.5 + 0.5;
}

Surface ReadSurface(vec2 uv, bool gbuffer) {
    Surface surface;
    if (gbuffer) {
        float depth = texture(_CameraDepthTexture, DepthUv(uv)).r;
        surface.valid = depth < 1.0;
        surface.position = Unproject(uv, depth * 2.0 - 1.0);
        surface.normal = normalize(texture(_CameraGBufferTexture2, DepthUv(uv)).xyz * 2.0 - 1.0);
        return surface;
    }
    vec4 stored = texture(_CameraDepthNormalsTexture, DepthUv(uv));
    surface.valid = stored.w < 0.9999;
    // The pixel's ray, from the near plane to the far one; the distance ahead grows evenly along it for either kind
    // of projection.
    vec3 nearPoint = Unproject(uv, -1.0);
    vec3 farPoint = Unproject(uv, 1.0);
    float ahead = stored.w * FarPlane();
    float along = (ahead + nearPoint.z) / max(nearPoint.z - farPoint.z, 1e-6);
    surface.position = mix(nearPoint, farPoint, along);
    surface.normal = normalize(stored.xyz + 1e-6);
    return surface;
}

float Luminance(vec3 color) {
    return lumaMode == 2 ? max(color.r, max(color.g, color.b)) : dot(color, vec3(0.299, 0.587, 0.114));
}

// How much of a sender's colour bleeds: all of it, or with luminance sensitivity a soft knee around the threshold.
vec3 SenderLight(vec2 uv) {
    vec3 color = texture(_MainTex, uv).rgb;
    if (lumaSensitivityOn != 0) {
        float knee = clamp((Luminance(color) - LumaTreshold + LumaKneeWidth) * LumaTwiceKneeWidthRcp, 0.0, 1.0);
        color *= pow(knee, LumaKneeLinearity);
    }
    return color;
}

// A turn of the hemisphere for each pixel of a 4 x 4 tile, in an order that puts far turns side by side, so that few
// directions still cover it; the blur's five taps each way even the tile out.
float PixelTurn() {
    const float order[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    return (order[cell.y * 4 + cell.x] + 0.5) / 16.0;
}

mat3 HemisphereAround(vec3 normal, float turn) {
    vec3 helper = abs(normal.z) < 0.999 ? vec3(0.0, 0.0, 1.0) : vec3(1.0, 0.0, 0.0);
    vec3 tangent = normalize(cross(helper, normal));
    vec3 bitangent = cross(normal, tangent);
    float angle = turn * kTwoPi;
    vec3 turned = tangent * cos(angle) + bitangent * sin(angle);
    return mat3(turned, cross(normal, turned), normal);
}

struct Gathered {
    vec3 light;
    float hidden;
};

// What a hidden direction of weight `weight` gets from the sender that hides it. A direction that is free sees the
// light around, which the picture has already; a hidden one sees the sender instead: it darkens the receiver, and
// bleeds the sender's colour when the sender faces it (or, with back faces on, when it is near enough).
void Receive(Surface receiver, Surface sender, vec2 senderUv, float weight, inout Gathered sum) {
    vec3 toSender = sender.position - receiver.position;
    float distance = length(toSender);
    if (distance < 1e-4 || distance > _tresh) {
        return;
    }
    vec3 towards = toSender / distance;
    float cosine = cosineAtt != 0 ? max(dot(receiver.normal, towards), 0.0) : 1.0;
    // Half at the radius, and fading out just before the reach of "_tresh" so that no edge shows.
    float falloff = distanceAtt != 0 ? 1.0 / (1.0 + pow(distance * _fullRcp, distanceAttPower)) : 1.0;
    falloff *= 1.0 - smoothstep(0.8 * _tresh, _tresh, distance);
    float amount = weight * cosine * falloff;
    sum.hidden += amount;
    bool facing = dot(sender.normal, towards) < 0.0;
    if (facing || (giBackfaces != 0 && distance < _tresh * backfacesRadiusMultiplier)) {
        sum.light += SenderLight(senderUv) * amount;
    }
}

// The directions `first` to `first + count - 1` of `directions`: the shader's set, or the prepass's eight.
Gathered Gather(Surface receiver, int first, int count, bool raymarch, bool gbuffer, bool prepass) {
    Gathered sum = Gathered(vec3(0.0), 0.0);
    float turn = PixelTurn();
    mat3 hemisphere = HemisphereAround(receiver.normal, turn);
    float bias = 0.01 * radius;
    int steps = max(_raymarchSteps, 1);
    for (int i = 0; i < count; ++i) {
        vec4 direction = prepass ? samp8[i] : _samp[first + i];
        vec3 along = hemisphere * direction.xyz;
        float stride = fract(float(i) * 0.618034 + turn);
        if (!raymarch) {
            vec3 point = receiver.position + along * radius * mix(0.1, 1.0, stride);
            vec2 uv = Project(point);
            if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) {
                continue;
            }
            Surface sender = ReadSurface(uv, gbuffer);
            if (sender.valid && sender.position.z > point.z + bias) {
                Receive(receiver, sender, uv, direction.z, sum);
            }
            continue;
        }
        for (int step = 1; step <= steps; ++step) {
            vec3 point = receiver.position + along * radius * (float(step) - 1.0 + stride) / float(steps);
            vec2 uv = Project(point);
            if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) {
                break;
            }
            Surface sender = ReadSurface(uv, gbuffer);
            float inFront = sender.position.z - point.z;
            if (sender.valid && inFront > bias && inFront < radius) {
                Receive(receiver, sender, uv, direction.z, sum);
                break;
            }
        }
    }
    return sum;
}

// Whether the prepass found anything around this pixel: its four nearest texels, in normalised coordinates.
bool PrepassFoundSomething() {
    float found = 0.0;
    found = max(found, texture(doomTexture, vUv + vec2(_tsizedoom.x, _tsizedoom.y)).r);
    found = max(found, texture(doomTexture, vUv + vec2(-_tsizedoom.x, _tsizedoom.y)).r);
    found = max(found, texture(doomTexture, vUv + vec2(_tsizedoom.x, -_tsizedoom.y)).r);
    found = max(found, texture(doomTexture, vUv + vec2(-_tsizedoom.x, -_tsizedoom.y)).r);
    return found > 0.5 / 255.0;
}

bool AnythingIn(Gathered sum) {
    return sum.hidden > 0.0 || max(sum.light.r, max(sum.light.g, sum.light.b)) > 0.0;
}

// Where the set starts and how long it is: the quality's set, or with adaptive sampling the part of the adaptive set
// that suits how large the radius looks from here.
void ChooseSamples(Surface receiver, out int first, out int count) {
    first = 0;
    count = _length;
    if (adaptive == 0) {
        return;
    }
    float ahead = max(-receiver.position.z, max(adaptiveMin, 1e-4));
    float wanted = float(_length) * -adaptiveMax / ahead;
    if (wanted >= 24.0) {
        count = 32;
    } else if (wanted >= 12.0) {
        first = 32;
        count = 16;
    } else if (wanted >= 6.0) {
        first = 48;
        count = 8;
    } else if (wanted >= 3.0) {
        first = 56;
        count = 4;
    } else {
        first = 60;
        count = 2;
    }
}

float WeightOf(int first, int count) {
    if (adaptive == 0) {
        return bigweight * radius;
    }
    float sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += _samp[first + i].z;
    }
    return 1.0 / sum;
}

vec4 Texel(Gathered sum, float weight) {
    return clamp(vec4(sum.light, sum.hidden) * weight, 0.0, 1.0);
}

vec4 GatherPass(bool raymarch, bool gbuffer) {
    Surface receiver = ReadSurface(vUv, gbuffer);
    if (!receiver.valid) {
        return vec4(0.0);
    }
    if (doomMode != 0 && !PrepassFoundSomething()) {
        if (doomMode == 1) {
            return vec4(0.0);
        }
        // Careful: four more directions have a look before the pixel is given up.
        int fourAt = adaptive != 0 ? kAdaptiveFourAt : _length;
        if (!AnythingIn(Gather(receiver, fourAt, 4, raymarch, gbuffer, false))) {
            return vec4(0.0);
        }
    }
    int first;
    int count;
    ChooseSamples(receiver, first, count);
    return Texel(Gather(receiver, first, count, raymarch, gbuffer, false), WeightOf(first, count));
}

// The prepass: whether eight directions find anything, at a fraction of the size.
vec4 PrepassPass(bool raymarch, bool gbuffer) {
    Surface receiver = ReadSurface(vUv, gbuffer);
    if (!receiver.valid) {
        return vec4(0.0);
    }
    vec4 texel = Texel(Gather(receiver, 0, 8, raymarch, gbuffer, true), bigweightEight * radius);
    float found = max(texel.a, max(texel.r, max(texel.g, texel.b))) > 0.0 ? 1.0 : 0.0;
    return vec4(found);
}

// One half of the blur: the kernel "gauss" along `axis`, leaving out taps of other surfaces.
vec4 BlurPass(vec2 axis) {
    vec4 centre = texture(_CameraDepthNormalsTexture, DepthUv(vUv));
    vec2 stride = axis * _tsize.xy;
    float depthScale = FarPlane() * _fullRcp * 4.0;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int k = -enhancedBlurSize; k <= enhancedBlurSize; ++k) {
        vec2 uv = vUv + stride * float(k);
        vec4 other = texture(_CameraDepthNormalsTexture, DepthUv(uv));
        float alike = pow(max(dot(other.xyz, centre.xyz), 0.0), 8.0) * exp(-abs(other.w - centre.w) * depthScale);
        float weight = gauss[enhancedBlurSize + k].x * alike;
        sum += texture(_MainTex, uv) * weight;
        weights += weight;
    }
    return weights > 1e-5 ? sum / weights : texture(_MainTex, vUv);
}

vec3 BledLight() {
    vec3 gathered = texture(textureGi, vUv).rgb;
    vec3 light = giDarkness * (1.0 - exp(-giPow * gathered));
    return mix(light, vec3(Luminance(light)), _saturation);
}

#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = GatherPass(false, false);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = PrepassPass(false, false);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = GatherPass(false, true);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = PrepassPass(false, true);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = GatherPass(true, false);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = PrepassPass(true, false);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = GatherPass(true, true);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = PrepassPass(true, true);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = BlurPass(vec2(1.0, 0.0));
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = BlurPass(vec2(0.0, 1.0));
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    vec4 picture = texture(_MainTex, vUv);
    float hidden = texture(textureGi, vUv).a;
    vec3 mixed = picture.rgb * (1.0 - hidden) + picture.rgb * BledLight();
    oColor = vec4(mix(mixed, picture.rgb, _giPresence), picture.a);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = vec4(mix(BledLight(), vec3(0.0), _giPresence), 1.0);
}
#endif

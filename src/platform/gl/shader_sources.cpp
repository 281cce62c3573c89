/*
 * Holds the GLSL for meshes, for lists of flat shapes, pictures and glyphs, for the sky and for
 * depth alone. `Shader` puts the version, the feature defines and `kCommon` ahead of each stage,
 * which is why `ON_SURFACE`, `Daylight`, `FogAmount` and the colour conversions are used here
 * without being defined. A vertex stage's outputs must match its fragment stage's inputs by name
 * and type, so the two are edited together. The list shader, and the mesh shader with BLEND, write
 * premultiplied colour.
 */
#include "platform/gl/shader_sources.hpp"

namespace Platform {
namespace {

// The place in the list is the bit: LIT is 1, GLOSS 2, TEXTURE 4 and so on to GHOST at 256, so
// reordering changes what a caller's bits mean. GHOST wins over LIT, and SHADOW and POINTS change
// the picture only along with LIT, since only `Shade` reaches their code.
constexpr std::string_view kMeshFeatures[] = {"LIT",    "GLOSS", "TEXTURE", "PATTERN", "SHADOW",
                                              "POINTS", "BLEND", "CUT",     "GHOST"};

constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 surface;  // gloss, metal, emission, paint

uniform mat4 worldToClip, model, worldToShadow;
uniform mat3 normalMatrix;
uniform vec4 tint, uvTransform;
uniform vec4 paint;    // colour, metal
uniform vec3 extras;   // emission, pattern scale, shadow offset
uniform vec3 toKey, keyColor, ambientSky, ambientGround;
uniform float matte;  // 1 lights the vertices by daylight, 0 leaves their colour as it is

ON_SURFACE out vec4 vColor;
ON_SURFACE out vec3 vWorld, vNormal, vFinish;
out vec2 vUv;
out vec3 vShadow, vPatternPoint;
ON_SURFACE out vec4 vPatternWeights;

void main() {
    vWorld = (model * vec4(position, 1.0)).xyz;
    vNormal = normalize(normalMatrix * normal);
    vColor = color * tint * vec4(mix(vec3(1.0), paint.rgb, surface.w), 1.0);
    vFinish = min(surface.xyz + vec3(0.0, paint.a * surface.w, extras.x), 1.0);
#ifndef LIT
    vec3 light = Daylight(vNormal, toKey, keyColor, ambientSky, ambientGround);
    vColor.rgb *= mix(vec3(1.0), ToDisplay(mix(light, vec3(1.0), vFinish.z)), matte);
#endif
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vShadow = (worldToShadow * vec4(vWorld + vNormal * extras.z, 1.0)).xyz * 0.5 + 0.5;
    vPatternPoint = position * extras.y;
    vPatternWeights = vec4(normal, surface.w);
    gl_Position = worldToClip * vec4(vWorld, 1.0);
}
)";

// Texels are premultiplied, so `Albedo` divides by alpha, with a floor against zero. The pattern
// is projected along three axes, weighted by the normal to the eighth power: (0.8, 0.6, 0) favours
// x about ten to one. Full shadow keeps 0.2 of the key light, and shadows fade out towards the
// map's border instead of ending in a line. A point light reaches zero at its range; at half of
// it, 0.75 squared remains. GHOST discards below `cutHeight` and CUT above it, so the two meet at
// one height. BLEND scales fog by `coverage` too, so at 0 a purely additive surface fades to
// nothing.
constexpr std::string_view kMeshFragment = R"(
ON_SURFACE in vec4 vColor;
ON_SURFACE in vec3 vWorld, vNormal, vFinish;
in vec2 vUv;
in vec3 vShadow, vPatternPoint;
ON_SURFACE in vec4 vPatternWeights;

uniform sampler2D mainTexture, pattern;
uniform highp sampler2DShadow shadowMap;
uniform vec3 eye, toKey, keyColor, ambientSky, ambientGround, fogColor;
uniform vec4 fogRange, ghostColor;
uniform vec4 pointPlaces[4], pointColors[4];  // w of a place is 1 / range squared
uniform float coverage, cutHeight;

out vec4 result;

vec4 Albedo() {
    vec4 albedo = vColor;
#ifdef TEXTURE
    vec4 texel = texture(mainTexture, vUv);
    albedo *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef PATTERN
    vec3 weights = vPatternWeights.xyz * vPatternWeights.xyz;
    weights *= weights;
    weights *= weights;
    vec3 coat = texture(pattern, vPatternPoint.zy).rgb * weights.x + texture(pattern, vPatternPoint.xz).rgb * weights.y +
                texture(pattern, vPatternPoint.xy).rgb * weights.z;
    albedo.rgb *= mix(vec3(1.0), coat / (weights.x + weights.y + weights.z + 1e-6), vPatternWeights.w);
#endif
    return albedo;
}

float KeyVisibility() {
#ifdef SHADOW
    vec2 fromCentre = abs(vShadow.xy - 0.5);
    float fade = smoothstep(0.42, 0.5, max(fromCentre.x, fromCentre.y));
    return mix(texture(shadowMap, vShadow), 1.0, 0.2 + 0.8 * fade);
#else
    return 1.0;
#endif
}

vec3 Irradiance(vec3 n, float visibility) {
    vec3 light = Daylight(n, toKey, keyColor * visibility, ambientSky, ambientGround);
#ifdef POINTS
    for (int i = 0; i < 4; ++i) {
        vec3 toLight = pointPlaces[i].xyz - vWorld;
        float distance2 = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - distance2 * pointPlaces[i].w, 0.0);
        light += pointColors[i].rgb * (reach * reach * max(dot(n, toLight) * inversesqrt(distance2) * 0.8 + 0.2, 0.0));
    }
#endif
    return light;
}

// A studio that exists only in reflections: a dark floor, a sharp bright horizon, a blue sky and one soft box.
vec3 Surroundings(vec3 r, vec3 floorColor) {
    vec3 sky = mix(vec3(1.25, 1.25, 1.3), vec3(0.25, 0.42, 0.8), smoothstep(0.0, 0.55, r.y));
    float softBox = smoothstep(0.60, 0.66, r.y) * (1.0 - smoothstep(0.80, 0.86, r.y)) * smoothstep(-0.5, 0.3, r.x);
    return mix(floorColor, sky, smoothstep(-0.03, 0.05, r.y)) + 2.2 * softBox;
}

vec4 Shade(vec4 albedo, vec3 n) {
    vec3 base = ToLinear(albedo.rgb);
    float visibility = KeyVisibility();
    vec3 color = base * Irradiance(n, visibility);
#ifdef GLOSS
    vec3 toEye = normalize(eye - vWorld);
    vec3 r = reflect(-toEye, n);
    vec3 mirrored = Surroundings(r, vec3(0.05, 0.05, 0.07));
    color = mix(color, color * 0.5 + base * (0.08 + 0.62 * dot(mirrored, vec3(0.333))), vFinish.y);
    float grazing = 1.0 - max(dot(n, toEye), 0.0);
    grazing *= grazing;
    float coat = min(vFinish.x * (0.045 + 0.42 * grazing * grazing), 0.7);
    float glint = vFinish.x * 0.55 * smoothstep(0.975, 0.992, dot(r, toKey)) * visibility;
    color = mix(color, mirrored, coat) + glint;
    albedo.a = min(albedo.a * (1.0 + 2.0 * (coat + glint)), 1.0);
#endif
    return vec4(ToDisplay(mix(color, base, vFinish.z)), albedo.a);
}

void main() {
    vec3 n = normalize(vNormal);
#if defined(GHOST)
    if (vWorld.y < cutHeight) discard;
    float rim = 1.0 - abs(dot(n, normalize(eye - vWorld)));
    vec4 color = vec4(mix(ghostColor.rgb * (0.85 + 0.15 * n.y), vec3(1.0), rim * rim), ghostColor.a * (0.6 + rim * rim));
#elif defined(LIT)
    // Only a surface drawn without culling shows its back.
    if (!gl_FrontFacing) n = -n;
    vec4 color = Shade(Albedo(), n);
#else
    vec4 color = Albedo();
#endif
#ifdef CUT
    if (vWorld.y > cutHeight) discard;
    // The inside, seen through the cut, stands in for a lid; a bright seam marks where the building goes on.
    if (!gl_FrontFacing) color.rgb = mix(vColor.rgb, ghostColor.rgb, 0.5);
    color.rgb = mix(color.rgb, vec3(1.0), 0.8 * smoothstep(-0.06, -0.02, vWorld.y - cutHeight));
#endif
    float fog = FogAmount(fogRange, 1.0 / gl_FragCoord.w);
#ifdef BLEND
    result = vec4(mix(min(color.rgb, 1.0), fogColor * coverage, fog), coverage) * color.a;
#else
    result = vec4(mix(color.rgb, fogColor, fog), 1.0);
#endif
}
)";

// GLYPH is tested before TEXTURE, so with both set the texture is read as a glyph's distance
// field. With neither, the vertex colour fills the shape.
constexpr std::string_view kListFeatures[] = {"TEXTURE", "GLYPH", "CLIP", "MASK", "FOG"};

constexpr std::string_view kListVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in float outlineWidth;

uniform mat4 listToClip;

out vec4 vColor;
flat out vec4 vOutlineColor;
flat out float vOutlineWidth;
out vec2 vUv, vPoint;

void main() {
    vColor = color;
    vOutlineColor = outlineColor;
    vOutlineWidth = outlineWidth;
    vUv = uv;
    vPoint = position.xy;
    gl_Position = listToClip * vec4(position, 1.0);
}
)";

// A glyph's edge lies where alpha is 0.5. Dividing by the change across a pixel keeps the soft
// edge one pixel wide at any scale: `fill` is 0.5 on the edge and 1 half a pixel inside. The last
// factor of `rim` falls to 0 as alpha nears 0, so a wide outline doesn't fill the quad where the
// field runs out. Full `recolor` turns a picture's colour into its alpha, a white silhouette that
// the vertex colour then tints. CLIP measures the distance to a rounded box given by centre and
// half size; MASK hides all outside its rectangle.
constexpr std::string_view kListFragment = R"(
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in float vOutlineWidth;
in vec2 vUv, vPoint;

uniform sampler2D mainTexture, mask;
uniform vec4 clipBox, maskRect, maskUv, fogRange;
uniform vec3 fogColor;
uniform float clipRadius, coverage;
uniform vec2 recolor;  // how far towards grey, and how far on from grey towards a silhouette

out vec4 result;

// Leans towards the larger mipmap, which keeps small icons crisp.
const float kSharpen = -0.6;

void main() {
    vec4 color = vec4(vColor.rgb, 1.0);
#if defined(GLYPH)
    float edge = texture(mainTexture, vUv).a - 0.5;
    float pixel = max(length(vec2(dFdx(edge), dFdy(edge))), 1e-4);
    float fill = clamp(edge / pixel + 0.5, 0.0, 1.0);
    float rim = clamp((edge + vOutlineWidth) / pixel + 0.5, 0.0, 1.0) * min(edge * 50.0 + 25.0, 1.0);
    color = mix(vec4(vOutlineColor.rgb, 1.0) * (vOutlineColor.a * rim), color, fill);
#elif defined(TEXTURE)
    vec4 texel = texture(mainTexture, vUv, kSharpen);
    float grey = mix(dot(texel.rgb, vec3(0.3, 0.59, 0.11)), texel.a, recolor.y);
    color *= vec4(mix(texel.rgb, vec3(grey), recolor.x), texel.a);
#endif
    float alpha = vColor.a;
#ifdef CLIP
    vec2 beyond = abs(vPoint - clipBox.xy) - clipBox.zw + clipRadius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - clipRadius;
    alpha *= clamp(0.5 - outside / max(length(dFdx(vPoint)), 1e-6), 0.0, 1.0);
#endif
#ifdef MASK
    vec2 within = (vPoint - maskRect.xy) / maskRect.zw;
    vec2 inside = step(abs(within - 0.5), vec2(0.5));
    alpha *= texture(mask, maskUv.xy + within * maskUv.zw).a * inside.x * inside.y;
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, fogColor * (color.a * coverage), FogAmount(fogRange, 1.0 / gl_FragCoord.w));
#endif
    result = vec4(color.rgb, color.a * coverage) * alpha;
}
)";

// Needs no vertex attributes: vertices 0 to 3 become (-1, -1), (1, -1), (-1, 1) and (1, 1), a
// strip over the whole screen. With z equal to w, the sky lies at the far end of the depth range.
// The ray keeps its length here, to interpolate evenly, and is normalised for each pixel.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 clipToWorld;
out vec3 vRay;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec4 near = clipToWorld * vec4(corner, -1.0, 1.0);
    vec4 far = clipToWorld * vec4(corner, 0.9, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// At the horizon the colour is wholly `middleColor`, so the upper and lower halves join without a
// seam; from a height of 0.5 either way none of it is left. At 0.25, `rise` is 0.5 and the
// middle's share is 0.5 * 0.7 = 0.35.
constexpr std::string_view kSkyFragment = R"(
in vec3 vRay;
uniform vec3 topColor, middleColor, bottomColor;
out vec4 result;

void main() {
    float height = normalize(vRay).y;
    float rise = 1.0 - clamp(abs(height) * 2.0, 0.0, 1.0);
    result = vec4(mix(height > 0.0 ? topColor : bottomColor, middleColor, smoothstep(0.0, 1.0, rise) * (0.4 + 0.6 * rise)), 1.0);
}
)";

// The position has location 0 as in `kMeshVertex`, so a mesh's vertex array can serve both.
constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 modelToClip;
void main() { gl_Position = modelToClip * vec4(position, 1.0); }
)";

}  // namespace

const ShaderSource kMeshShader{kMeshVertex, kMeshFragment, kMeshFeatures};
const ShaderSource kListShader{kListVertex, kListFragment, kListFeatures};
const ShaderSource kSkyShader{kSkyVertex, kSkyFragment, {}};
// The empty fragment stage writes no colour, which leaves the depth of each triangle as the only
// result.
const ShaderSource kDepthShader{kDepthVertex, "void main() {}", {}};

}  // namespace Platform

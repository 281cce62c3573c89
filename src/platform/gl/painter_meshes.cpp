/*
 * Draws meshes, first into a depth map seen from the light and then into the view. MeshFeatures
 * turns a draw, its mesh and its view into the flags that select a shader variant, and DrawMesh
 * sets the matching uniforms. DrawShadowMap has to run before a DrawMesh whose features include
 * kMeshShadow, since that one samples the map made there. Both end in DrawTriangles, which sets
 * the winding for each mesh; culling is theirs to set before.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/gl/painter.hpp"
#include "platform/gl/shader_sources.hpp"

namespace Platform {
namespace {

constexpr int kShadowMapSize = 1024;

// Squares each channel, which comes close to the sRGB curve: 0.5 becomes 0.25.
Vec3 Linear(const Color& color) { return Rgb(color) * Rgb(color); }

void SetLighting(Program& program, const Lighting& lighting, const Environment& environment) {
    program.Set("toKey", -lighting.keyDirection);
    program.Set("keyColor", Linear(lighting.keyColor) * lighting.keyIntensity);
    program.Set("ambientSky", Linear(environment.ambientSky));
    program.Set("ambientGround", Linear(environment.ambientGround));
    if (lighting.pointCount == 0) return;

    // Sent at full length; places past `pointCount` stay zero. The fourth number is the inverse
    // square of the range, 0.01 for a range of 10, so the range must not be 0.
    std::array<Vec4, Lighting::kMaxPoints> places{};
    std::array<Vec4, Lighting::kMaxPoints> colors{};
    for (int i = 0; i < lighting.pointCount; ++i) {
        const PointLight& light = lighting.points[i];
        places[i] = Vec4(light.position, 1.0f / (light.range * light.range));
        colors[i] = Vec4(Linear(light.color) * light.intensity, 0.0f);
    }
    program.Set("pointPlaces", places);
    program.Set("pointColors", colors);
}

}  // namespace

// Without `kMeshLit`, a lit material is lit at the vertices: `matte`.
unsigned MeshFeatures(const MeshDraw& draw, const GpuMesh& mesh, const ViewPlan& view) {
    // A ghost takes nothing from its material here, so it gets no texture, light or shadow
    // variant.
    if (draw.ghost) return kMeshGhost | kMeshBlend;
    const Material& material = *draw.material;
    const bool opaque = material.blend == Blend::Opaque;
    unsigned features = 0;
    if (material.texture) features |= kMeshTexture;
    if (material.pattern) features |= kMeshPattern;
    if (!opaque) features |= kMeshBlend;
    if (draw.solidBelow) features |= kMeshCut;
    if (material.shading != Shading::Lit) return features;

    // Any of these moves lighting from the vertices to the pixels. A blended material takes no
    // shadow, so one without gloss and points stays lit at the vertices unless it is two-sided.
    unsigned perPixel = 0;
    if (mesh.glossy || material.paintMetal > 0.0f) perPixel |= kMeshGloss;
    if (view.shadow && opaque) perPixel |= kMeshShadow;
    if (draw.lighting.pointCount > 0) perPixel |= kMeshPoints;
    // A back face needs its normal turned at each pixel.
    const bool lit = perPixel != 0 || material.twoSided;
    return features | perPixel | (lit ? unsigned{kMeshLit} : 0u);
}

Painter::ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetSampling(false, false);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void Painter::DrawShadowMap(const ShadowPlan& shadow) {
    if (!shadowMap_) shadowMap_.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depth away from the light, so that a surface does not shadow itself
    // through rounding. It is switched off after the casters, or later meshes would be shifted
    // too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8.0f);
    Program& program = depthShader_.Use();
    for (const MeshDraw& draw : shadow.casters) {
        SetCapability(GL_CULL_FACE, !draw.material->twoSided);
        program.Set("modelToClip", shadow.worldToLight * draw.transform);
        DrawTriangles(copies_.Of(draw.mesh), draw.transform);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::DrawMesh(const MeshDraw& draw, const ViewPlan& view) {
    const Material& material = *draw.material;
    const GpuMesh& mesh = copies_.Of(draw.mesh);
    const GLuint texture = material.texture ? GLuint{copies_.Of(material.texture).name} : 0;
    const GLuint pattern = material.pattern ? GLuint{copies_.Of(material.pattern).name} : 0;
    const unsigned features = MeshFeatures(draw, mesh, view);
    // One and a half texels of the shadow map in world units: a map 10 wide gives about 0.015.
    const float shadowOffset = view.shadow ? 1.5f * view.shadow->width / kShadowMapSize : 0.0f;

    Program& program = meshShader_.Use(features);
    program.Set("worldToClip", view.worldToClip);
    program.Set("model", draw.transform);
    // Keeps normals at right angles to their surfaces under uneven scale: a mesh stretched by 2
    // along x has the x of its normals halved.
    program.Set("normalMatrix", glm::inverseTranspose(glm::mat3(draw.transform)));
    program.Set("eye", view.eye);
    program.Set("tint", Rgba(material.color));
    program.Set("paint", Vec4(Rgb(material.paint), material.paintMetal));
    program.Set("extras", Vec3(material.emission, material.patternScale, shadowOffset));
    program.Set("coverage", material.blend == Blend::Additive ? 0.0f : 1.0f);
    SetFog(program, material.fog ? &view.environment : nullptr);
    const bool lit = material.shading == Shading::Lit && !draw.ghost;
    if (!(features & kMeshLit)) program.Set("matte", lit ? 1.0f : 0.0f);
    if (lit) SetLighting(program, draw.lighting, view.environment);
    if (features & kMeshTexture) {
        program.SetTexture("mainTexture", 0, texture);
        program.Set("uvTransform", Vec4(material.textureScale, material.textureOffset));
    }
    if (features & kMeshPattern) program.SetTexture("pattern", 1, pattern);
    if (features & kMeshShadow) {
        program.SetTexture("shadowMap", 2, shadowMap_->depth);
        program.Set("worldToShadow", view.shadow->worldToLight);
    }
    if (draw.solidBelow) {
        program.Set("cutHeight", *draw.solidBelow);
        program.Set("ghostColor", Rgba(material.ghostColor));
    }
    SetCapability(GL_CULL_FACE, !material.twoSided && !(features & kMeshCut));
    DrawTriangles(mesh, draw.transform);
}

void Painter::DrawTriangles(const GpuMesh& mesh, const Mat4& transform) {
    // A mirroring transform, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding on screen. Swapping the front face with it keeps culling from removing the wrong
    // side.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.layout);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr);
    Count(mesh.indexCount / 3);
}

}  // namespace Platform

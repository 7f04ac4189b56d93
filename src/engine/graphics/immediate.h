#pragma once

#include <array>
#include <span>

#include "engine/graphics/painter.h"

/// Drawing at once, without a camera, into the active target: for whoever fills a texture by hand. Positions go
/// through the loaded model-view matrix and then the projection, both the identity until something is loaded, so that
/// they start as clip space. Main thread; a shutdown forgets it all.
namespace Engine::Immediate {

/// Makes `target` the active one (`RenderTexture::Active`; null is the screen), with the viewport all of it.
void SetTarget(Handle<RenderTexture> target);
/// Draws into all of `colors` at once, the first becoming the active target, with the depth and stencil buffer of
/// `depth` (null: the first's own), until the active target changes. Throws as `Painter::SetTargets` does.
void SetTargets(std::span<const Handle<RenderTexture>> colors, Handle<RenderTexture> depth = nullptr);
/// In pixels of the active target; all of it until this is called, and again once the target changes.
void SetViewport(Rect viewport);

/// Saves both matrices for `PopMatrix`.
void PushMatrix();
/// Brings back the last ones saved. Throws when none are.
void PopMatrix();
void LoadIdentity();
void LoadProjectionMatrix(const Matrix4& projection);
/// Counts x from `left` to `right` and y from `bottom` to `top` across the viewport, so that a `top` of 0 and a
/// `bottom` of the height make y grow downwards, as on a page. The model-view matrix becomes the identity.
void LoadPixelMatrix(float left, float right, float bottom, float top);
/// The viewport's pixels, y up from its bottom-left corner.
void LoadPixelMatrix();

/// Shows `texture` over `area`, in the units of the loaded matrices, upright whichever way they make y grow: through
/// `material` as its "_MainTex", or copied as it is.
void DrawTexture(Rect area, Handle<Texture> texture, Handle<Material> material = nullptr, int pass = kAllPasses);
/// A quad of these corners, in order around it, with these texture coordinates, drawn with one pass of `material`
/// whichever way it faces.
void DrawQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Handle<Material> material,
              int pass = 0);

}  // namespace Engine::Immediate

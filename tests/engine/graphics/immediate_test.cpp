/*
 * Draws textures and quads directly into render targets, without a camera or renderer, and counts
 * the coloured pixels that arrive. Target, viewport and matrix are state that stays set between
 * calls, so each test pushes a matrix before loading its own, pops it afterwards and sets the
 * target back to null.
 */
#include "engine/graphics/immediate.h"

#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using ImmediateDrawing = Stage;

TEST_F(ImmediateDrawing, ATextureLandsUprightInItsRectangleOfAPageWhoseYGrowsDownwards) {
    const auto atlas = Create<RenderTexture>(64, 64, 0);
    const auto tile = Create<Texture>(FourColors());
    // Point filtering keeps the four texels unmixed, so each covers exactly 8 x 8 pixels of the 16
    // x 16 rectangle.
    tile->filter = TextureFilter::Point;
    Immediate::SetTarget(atlas);
    Immediate::PushMatrix();
    // The bottom edge is given as 64 and the top as 0, so y grows downwards. The picture read back
    // counts rows from below, so a rectangle at y 0 to 16 lands in rows 48 to 63.
    Immediate::LoadPixelMatrix(0.0f, 64.0f, 64.0f, 0.0f);
    Immediate::DrawTexture({16.0f, 0.0f, 16.0f, 16.0f}, tile);
    Immediate::PopMatrix();
    // Clip space again: the lower left quarter.
    Immediate::DrawTexture({-1.0f, -1.0f, 1.0f, 1.0f}, Texture::Plain(kMagenta));
    Immediate::SetTarget(nullptr);

    const Image page = atlas->Read();
    KeepPicture(page, "immediate_atlas_page");
    // The second tile of the top row, red at its bottom left and blue at its top left.
    EXPECT_EQ(CountPixelsIn(page, kRed, {16, 48, 8, 8}), 64);
    EXPECT_EQ(CountPixelsIn(page, kGreen, {24, 48, 8, 8}), 64);
    EXPECT_EQ(CountPixelsIn(page, kBlue, {16, 56, 8, 8}), 64);
    EXPECT_EQ(CountPixelsIn(page, kWhite, {24, 56, 8, 8}), 64);
    EXPECT_EQ(CountPixelsIn(page, kMagenta, {0, 0, 32, 32}), 32 * 32);
    // The same count over the whole page shows that no magenta fell outside the quarter.
    EXPECT_EQ(CountPixels(page, kMagenta), 32 * 32);
    EXPECT_FALSE(RenderTexture::Active());
    // The pushes and pops above are balanced, so one more pop finds nothing to restore.
    EXPECT_THROW(Immediate::PopMatrix(), std::logic_error);
}

TEST_F(ImmediateDrawing, AQuadWithAMaterialPassFillsEveryActiveTargetWhicheverWayItTurns) {
    const auto material = Create<Material>(Create<Shader>(kTwoOutputs));
    material->SetColor("_Color", kRed);
    // Reversing the corners turns the winding round, and the quad must not be culled either way.
    for (const bool reversed : {false, true}) {
        const auto first = Create<RenderTexture>(16, 16, 24);
        const auto second = Create<RenderTexture>(16, 16, 0);
        const Handle<RenderTexture> targets[] = {first, second};
        Immediate::SetTargets(targets, first);
        Immediate::PushMatrix();
        Immediate::LoadPixelMatrix(0.0f, 8.0f, 8.0f, 0.0f);
        // The matrix spans 8 units and the viewport 8 pixels, so the quad covers 64 of the 256
        // pixels in each target.
        Immediate::SetViewport({0.0f, 0.0f, 8.0f, 8.0f});
        std::array<Vector3, 4> corners{Vector3(0, 0, 0), Vector3(8, 0, 0), Vector3(8, 8, 0), Vector3(0, 8, 0)};
        if (reversed) {
            std::ranges::reverse(corners);
        }
        Immediate::DrawQuad(corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, material, 0);
        Immediate::PopMatrix();
        Immediate::SetTarget(nullptr);
        EXPECT_EQ(CountPixels(first->Read(), kRed), 8 * 8) << "in the viewport alone; reversed " << reversed;
        // The shader swaps red and green for its second output, so red there arrives as green.
        EXPECT_EQ(CountPixelsIn(second->Read(), kGreen, {0, 0, 8, 8}), 8 * 8);
    }
    EXPECT_THROW(Immediate::DrawQuad({}, {}, nullptr), Base::NullError);
}

}  // namespace
}  // namespace Engine

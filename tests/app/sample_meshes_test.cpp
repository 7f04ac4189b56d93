/*
 * Switches a screen of cubes from their modelled to their simplified meshes and compares a
 * screenshot of each, pixel by pixel. A pixel belongs to a cube when it stands out from the
 * background of its own row, which gives each shot an outline. One pass over the modelled shot
 * gathers all the counts, and the checks then ask for nearly equal outlines, one flat colour after
 * the switch and a visible change from the colours before it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

/// The rows of the screen where the meshes screen shows its cubes, and none of its texts.
struct Shot {
    explicit Shot(const std::string& bytes) : image(Engine::Image::Decode(bytes)) {}

    [[nodiscard]] bool Covered(int x, int y) const {
        const Engine::Color pixel = image.At(x, y);
        // The background is read from column 0 of the same row, so a backdrop that changes from
        // row to row isn't taken for a cube. No cube may reach that column.
        const Engine::Color background = image.At(0, y);
        return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) + std::abs(pixel.b - background.b) >
               0.1f;
    }

    /// The bottom row is first: the cubes lie between 36% and 80% of the height from the bottom.
    template <class Visit>
    void EachPixel(Visit visit) const {
        // Whole-number division rounds down: a picture 360 high is visited from row 129 up to and
        // including row 287.
        for (int y = image.Height() * 36 / 100; y < image.Height() * 80 / 100; ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                visit(x, y);
            }
        }
    }

    Engine::Image image;
};

TEST(SampleMeshes, AWeldedAndSimplifiedCubeKeepsItsOutlineAndLosesItsColours) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Rendering
        tap Menu/meshes
        await-text CubeCount "As modelled: 768 triangles, 2304 vertices, 2304 colours"
        await-text ClosedCount "Closed: 12 triangles, 8 vertices, 8 colours"
        await-text Sliver "A sliver is left as it was, 1 triangle, 3 vertices, 3 colours: Collapsing an edge with only 1 face"
        frames 2
        screenshot modelled.png
        tap Toggle
        await-text CubeCount "Welded and simplified: 12 triangles, 8 vertices, no colours"
        await-text ClosedCount "Rewritten: 12 triangles, 8 vertices, no colours"
        frames 2
        screenshot simplified.png
        tap Back
        await Menu/meshes)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Shot modelled(game.folder.Read("modelled.png"));
    const Shot simplified(game.folder.Read("simplified.png"));
    int covered = 0, differing = 0, left = 0, plain = 0, tinted = 0;
    // This sample has to land on a simplified cube, since the other covered pixels are compared
    // with it for exact equality.
    const Engine::Color accent =
        simplified.image.At(simplified.image.Width() * 37 / 100, simplified.image.Height() / 2);
    // The coordinates come from the modelled shot and are used in both, so the two pictures must
    // have the same size.
    modelled.EachPixel([&](int x, int y) {
        covered += modelled.Covered(x, y);
        differing += modelled.Covered(x, y) != simplified.Covered(x, y);
        if (simplified.Covered(x, y)) {
            ++left;
            const Engine::Color before = modelled.image.At(x, y), after = simplified.image.At(x, y);
            plain += after == accent;
            tinted += std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b) > 0.1f;
        }
    });
    // At least a twentieth of the picture must be cube. Without this, two empty shots would
    // satisfy the colour check below with 0 equal to 0.
    EXPECT_GT(covered, modelled.image.Width() * modelled.image.Height() / 20);
    EXPECT_LT(differing, covered / 100) << "the outlines differ";
    EXPECT_EQ(plain, left) << "the simplified meshes still have their colours";
    EXPECT_GT(tinted, covered / 2);
}

}  // namespace

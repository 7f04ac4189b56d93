/*
 * Switches a checker texture on and off over skeletons drawn by a mesh renderer or on a canvas,
 * and checks that their own textures come back. UvCheck toggles the state, while DoCheck applies
 * the checker again without toggling. Originals are recorded in the checker's dictionaries when it
 * is first applied, used for the reset and then cleared. For mesh skeletons the change goes
 * through the property block and appears only after a rebuild, which a frame brings about.
 */
#include "ui/devtools/uv_checker.h"

#include <gmock/gmock.h>

#include "engine/engine_types.h"
#include "engine/graphics/camera.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"
#include "ui/ui_types.h"

namespace Ilvo::Tools {
namespace {

using Engine::Create;
using Engine::Handle;
using Engine::Texture;

// All the texels have one colour, so a sample gives that colour whatever the texture coordinates
// or filtering.
Handle<Texture> Plain(Engine::Color color) {
    const auto texture = Create<Texture>(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            texture->SetPixel(x, y, color);
        }
    }
    return texture;
}

/// One bone with one square slot, drawn from a page of each of `pages`.
Handle<Engine::SkeletonData> Skeleton(std::vector<Handle<Texture>> pages) {
    const auto atlas = Create<Engine::SkeletonAtlas>();
    for (const Handle<Texture>& page : pages) {
        const auto material = Create<Engine::Material>(Engine::Shader::Find(Engine::Shaders::kUnlit));
        material->SetTexture(Engine::MainTextureId(), page);
        atlas->materials.push_back(material);
    }
    // The region names page 0, so `pages` must not be empty. Further pages bring materials and
    // textures for the checker to replace, but no region uses them.
    atlas->regions.push_back({.name = "body", .page = 0, .size = {2.0f, 2.0f}});
    const auto data = Create<Engine::SkeletonData>();
    data->bones.push_back({.name = "root"});
    data->slots.push_back({.name = "body", .bone = 0, .region = "body"});
    data->atlasAssets.push_back(atlas);
    return data;
}

class Checker : public testing::Test {
protected:
    Checker() {
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&UI::RegisterUiTypes);
        // The view is 4 units high on 64 pixels, or 16 to the unit, so the 2-unit square of the
        // skeleton is 32 pixels across and the middle pixel lies well inside it.
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    }

    Handle<Engine::SkeletonMesh> MeshSkeleton(Handle<Engine::SkeletonData> data) {
        const auto object = Create<Engine::SceneObject>("Skeleton");
        // The renderer comes first and on the same object, as SlotTexture reads the skeleton's
        // textures from its blocks.
        object->AddComponent<Engine::MeshRenderer>();
        const auto skeleton = object->AddComponent<Engine::SkeletonMesh>();
        skeleton->SetData(data);
        return skeleton;
    }

    static Handle<Texture> SlotTexture(Handle<Engine::SkeletonMesh> skeleton, int slot) {
        // Reads the renderer's override for one material slot and not the material itself. The
        // handle is empty when nothing was set there, even though the material has a texture.
        Engine::PropertySet block;
        skeleton->Owner()->GetComponent<Engine::MeshRenderer>()->GetBlock(block, slot);
        return block.GetTexture(Engine::MainTextureId());
    }

    Testing::TestScreen screen{64, 64};
    Handle<Engine::Camera> camera = Create<Engine::SceneObject>("Camera")->AddComponent<Engine::Camera>();
    Handle<Texture> red = Plain(Testing::kRed);
    Handle<Texture> check = Plain(Testing::kBlue);
    UvChecker checker;
};

TEST_F(Checker, AMeshSkeletonShowsTheCheckerFromItsNextRebuildAndComesBackPixelExact) {
    const auto skeleton = MeshSkeleton(Skeleton({red}));
    const Engine::Image before = screen.Frame();
    EXPECT_THAT(before.At(32, 32), Testing::IsColor(Testing::kRed));

    checker.UvCheck(check);
    EXPECT_FALSE(SlotTexture(skeleton, 0)) << "nothing changes before the next rebuild";
    EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(Testing::kBlue));
    skeleton->Rebuild();
    EXPECT_EQ(SlotTexture(skeleton, 0), check) << "and every rebuild after";

    // Applying the checker twice must not record the checker itself as the original, or the reset
    // that follows would put blue back.
    checker.DoCheck();
    checker.UvCheck(check);
    EXPECT_FALSE(checker.isCheckUv);
    EXPECT_THAT(checker.renderDic, testing::IsEmpty());
    const Engine::Image after = screen.Frame();
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            differing += after.At(x, y) != before.At(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "every pixel is as it was";
    skeleton->Rebuild();
    // The block was empty before the check and holds red after it. That is the material's own
    // texture, so the picture is the same.
    EXPECT_EQ(SlotTexture(skeleton, 0), red) << "the recorded texture stays in the block";
}

TEST_F(Checker, AMaterialThatARebuildAddedLosesTheCheckerOnReset) {
    const auto data = Skeleton({red});
    const auto skeleton = MeshSkeleton(data);
    static_cast<void>(screen.Frame());
    checker.UvCheck(check);
    // The copy becomes slot 1 after the checker recorded its originals. The rebuild covers it too,
    // but no texture is on record for it, so the reset empties its block while slot 0 gets red
    // back.
    data->atlasAssets[0]->materials.push_back(data->atlasAssets[0]->materials[0]->Copy());
    skeleton->Rebuild();
    ASSERT_EQ(SlotTexture(skeleton, 1), check);
    checker.Reset();
    EXPECT_EQ(SlotTexture(skeleton, 0), red);
    EXPECT_FALSE(SlotTexture(skeleton, 1));
}

TEST_F(Checker, ACanvasSkeletonGetsExactlyItsOwnOverridesBack) {
    const auto canvas = Create<Engine::SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
    const auto object = Create<Engine::SceneObject>("Graphic");
    object->GetTransform()->SetParent(canvas->GetTransform(), false);
    const auto graphic = object->AddComponent<Engine::Ui::SkeletonGraphic>();
    const auto green = Plain(Testing::kGreen);
    graphic->SetData(Skeleton({red, green}));
    // The graphic starts with an override of its own, green to red, and with a texture over the
    // whole. The check has to overwrite both and add an entry for red, so the reset must restore
    // two things and remove the third.
    graphic->SetTextureOverride(green, red);
    const auto own = Plain(Testing::kMagenta);
    graphic->SetOverrideTexture(own);
    static_cast<void>(screen.Frame());

    checker.UvCheck(check);
    EXPECT_EQ(graphic->MainTexture(), check);
    EXPECT_EQ(graphic->TextureOverrides().at(red), check);
    EXPECT_EQ(graphic->TextureOverrides().at(green), check) << "an entry of its own is replaced";

    checker.DoCheck();
    ASSERT_EQ(checker.multRendersOverDic.size(), 1U) << "applied twice, recorded once";

    checker.UvCheck(check);
    EXPECT_EQ(graphic->OverrideTexture(), own);
    // Exactly one pair is left: green leads to red again, and the entry that the check added for
    // red is gone.
    EXPECT_EQ(graphic->TextureOverrides(), (Engine::Ui::SkeletonGraphic::TextureMap{{green, red}}));
    EXPECT_THAT(checker.graphicsDic, testing::IsEmpty());
    EXPECT_THAT(checker.multRendersOverDic, testing::IsEmpty());
}

TEST_F(Checker, SkeletonsDestroyedWhileCheckingAreSkipped) {
    const auto skeleton = MeshSkeleton(Skeleton({red}));
    static_cast<void>(screen.Frame());
    checker.UvCheck(check);
    Engine::DestroyNow(skeleton->Owner());
    static_cast<void>(screen.Frame());
    // This second call switches the checker off, and the reset meets a recorded skeleton that no
    // longer exists. It has to pass over it and still empty the dictionary.
    checker.UvCheck(check);
    EXPECT_THAT(checker.renderDic, testing::IsEmpty());
}

}  // namespace
}  // namespace Ilvo::Tools

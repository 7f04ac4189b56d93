/*
 * Checks how an image picks, counts and draws its sprite. Paths are rewritten to a language's
 * folder and sprite bounds are written into a mesh by free functions, tested on plain values. The
 * component tests share one 64 by 64 image and an atlas, and follow shared sprite records, the
 * load for the current language, and the pixels a shifted picture shows. The load test first needs
 * the host, the resource manager and the language preference in place.
 */
#include "ui/text/torvik_image.h"

#include <gmock/gmock.h>

#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "engine/host/preferences.h"
#include "engine/ui/ui_fixture.h"
#include "resources/manager/resource_manager.h"
#include "script/ui/sprite_info.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "support/test_screen.h"

namespace {

TEST(PathInLanguage, MovesTheFileToTheFolderOfTheLanguage) {
    // CN is not in this list, so Icon_CN takes whatever language is asked for, even CHS, which is
    // in it. Icon_CHS is in it, so a request for KR, which is not, ends at Icon_EN.
    const std::vector<std::string> english{"JP", "CHS"};
    struct Case {
        std::string_view path;
        std::string_view language;
        std::string_view result;
    };
    // A path comes back unchanged when there is no suffix to replace or no language to put there,
    // as in the last four rows. Backslashes come back as forward slashes.
    for (const auto& [path, language, result] : std::vector<Case>{
             {"Assets/InBundle/UI/Icon_CN/a.png", "JP", "Assets/InBundle/UI/Icon_JP/a.png"},
             {"Assets\\InBundle\\UI\\Icon_CN\\a.png", "KR", "Assets/InBundle/UI/Icon_KR/a.png"},
             // The authored folder's language is looked up in the English list, not the current one.
             {"Assets/InBundle/UI/Icon_CHS/a.png", "KR", "Assets/InBundle/UI/Icon_EN/a.png"},
             {"Assets/InBundle/UI/Icon_CN/a.png", "CHS", "Assets/InBundle/UI/Icon_CHS/a.png"},
             // Only the file's own folder counts, and an "_" that starts its name does not.
             {"Assets/In_Bundle/UI/Icon/a.png", "JP", "Assets/In_Bundle/UI/Icon/a.png"},
             {"Assets/UI/_CN/a.png", "JP", "Assets/UI/_CN/a.png"},
             {"a.png", "JP", "a.png"},
             {"Assets/UI/Icon_CN/a.png", "", "Assets/UI/Icon_CN/a.png"},
         }) {
        EXPECT_EQ(PathInLanguage(path, language, english), result) << path;
    }
    EXPECT_EQ(LanguageOfPath("UI/Icon_CN/a.png"), "CN");
    // The underscore in U_I belongs to an outer folder, so there is no language at all, which
    // differs from an empty one.
    EXPECT_EQ(LanguageOfPath("U_I/Icon/a.png"), std::nullopt);
}

class TorvikImages : public Engine::Ui::UiTest {
protected:
    static std::shared_ptr<Torvik::Lua::SpriteInfo> Record(Engine::Handle<Engine::Sprite> sprite) {
        auto record = std::make_shared<Torvik::Lua::SpriteInfo>();
        record->sprite = sprite;
        return record;
    }

    const Engine::Handle<TorvikImage> image = Add<TorvikImage>({0, 0, 64, 64});
    const Engine::Handle<Engine::Texture> atlas = Engine::Create<Engine::Texture>(64, 64);
};

TEST_F(TorvikImages, SharedRecordsKeepTheirCounts) {
    const auto a = Record(Engine::Create<Engine::Sprite>(atlas));
    const auto b = Record(Engine::Create<Engine::Sprite>(atlas));
    image->SetSprite(a);
    // Setting the record already shown must not count it twice. At 2, the single release by the
    // next SetSprite would leave it at 1.
    image->SetSprite(a);
    EXPECT_EQ(a->reference, 1);
    image->SetSprite(b);
    EXPECT_EQ(a->reference, 0);
    EXPECT_EQ(b->reference, 1);
    EXPECT_EQ(image->GetSprite(), b->sprite);

    // Written directly, so that there is a path to lose: an empty record must release b and clear
    // the path too.
    image->_spritePath = "UI/Icon_CN/a.png";
    image->SetSprite(TorvikImage::SpriteInfo());
    EXPECT_EQ(b->reference, 0);
    EXPECT_FALSE(image->GetSprite());
    EXPECT_EQ(image->SpritePath(), "");

    image->SetSprite(a);
    // The image still holds a here, so its destruction has to give the count back.
    Engine::DestroyNow(image->Owner());
    EXPECT_EQ(a->reference, 0);
}

TEST_F(TorvikImages, ALocalSpriteLoadsThePictureOfTheLanguageAndAnEmptyPathLoadsNothing) {
    Testing::TestHost::Install();
    Ilvo::ResourceManager::Instance().Init();
    Engine::Preferences::SetText("CurrentLanguage_Str", "JP");
    Testing::LogCapture log;
    image->_isLocalSprite = true;
    image->SetSpritePath("Assets/InBundle/UI/Icon_CN/a.png");
    image->ChageImageToCurLan();
    EXPECT_EQ(image->_cur_sprite_path, "Assets/InBundle/UI/Icon_JP/a.png");
    // No bundle holds it here, which is how the load shows that it was asked for.
    EXPECT_EQ(log.Count("load failed:Assets/InBundle/UI/Icon_JP/a.png"), 1);
    // Asking again for the same language and path must not load again, even though the first load
    // failed.
    image->ChageImageToCurLan();
    EXPECT_EQ(log.Count("load failed:Assets/InBundle/UI/Icon_JP/a.png"), 1);

    // The sprite gives the empty path something to remove, and the cleared log keeps the earlier
    // failure out of the error check.
    image->SetSprite(Engine::Create<Engine::Sprite>(atlas));
    image->SetSpritePath("");
    log.Clear();
    image->ChageImageToCurLan();
    EXPECT_EQ(image->_cur_sprite_path, std::nullopt);
    EXPECT_FALSE(image->GetSprite());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TorvikImages, AParallaxMaterialMovesThePictureInsideTheSpritesRectangle) {
    using Testing::IsColor;
    Testing::TestScreen screen(64, 64);
    // The sprite is the red and the green pixel; the blue ones beside them in the atlas must never show.
    Engine::Image pixels(4, 1, Testing::kBlue);
    pixels.Set(2, 0, Testing::kRed);
    pixels.Set(3, 0, Testing::kGreen);
    const auto texture = Engine::Create<Engine::Texture>(pixels);
    // Point filtering keeps the two pixels unblended, so the colours can be compared directly.
    texture->filter = Engine::TextureFilter::Point;
    image->SetSprite(Engine::Create<Engine::Sprite>(texture, Engine::Rect{2, 0, 2, 1}));
    const auto material = Engine::Create<Engine::Material>(Engine::Shader::Find("Torvik/UI/Parallax"));
    image->SetCustomMaterial(material);

    // The image fills the 64 pixel screen, so each of the sprite's two columns is 32 wide and x =
    // 16 and x = 48 lie in the middle of them.
    const auto halves = [&] {
        const Engine::Image frame = screen.Frame();
        return std::pair(frame.At(16, 32), frame.At(48, 32));
    };
    EXPECT_THAT(halves(), testing::Pair(IsColor(Testing::kRed), IsColor(Testing::kGreen)));
    // A whole sprite on, a clamped picture shows its last column, and a mirrored one shows itself reversed.
    material->SetVector("_ParallaxOffset", {1, 0, 0, 0});
    EXPECT_THAT(halves(), testing::Pair(IsColor(Testing::kGreen), IsColor(Testing::kGreen)));
    image->SetWrapMode(WRAP_MODE::MIRROR);
    EXPECT_THAT(halves(), testing::Pair(IsColor(Testing::kGreen), IsColor(Testing::kRed)));
}

TEST(WriteTextureBounds, GivesEveryVertexTheSpritesRectangleInTheAtlas) {
    Engine::MeshData mesh;
    // The quad starts at (0.25, 0.5) in the atlas and is 0.25 wide and high, so its far corner is
    // (0.5, 0.75). As the vertices share the same values, interpolation leaves them constant
    // across the quad.
    mesh.AddQuad({0, 0, 10, 10}, {0.25f, 0.5f, 0.25f, 0.25f});
    WriteTextureBounds(mesh, WRAP_MODE::MIRROR);
    using testing::Each;
    EXPECT_THAT(mesh.uvs[1], Each(Engine::Vector2(0.25f, 0.5f)));
    EXPECT_THAT(mesh.uvs[2], Each(Engine::Vector2(0.5f, 0.75f)));
    EXPECT_THAT(mesh.uvs[3], Each(Engine::Vector2(2, -1)));
    WriteTextureBounds(mesh, WRAP_MODE::CLAMP);
    EXPECT_THAT(mesh.uvs[3], Each(Engine::Vector2(1, 0)));

    // A mesh without vertices has no rectangle to measure and must gain no entries.
    Engine::MeshData empty;
    WriteTextureBounds(empty, WRAP_MODE::CLAMP);
    EXPECT_TRUE(empty.uvs[1].empty());
}

}  // namespace

/*
 * Draws small scenes in known colours and checks which pixels they reach, so that sorting,
 * culling, cameras, lighting, skinning, command lists and debug lines are held to measured
 * results. The tests on the stage use its screen, camera and captured log: they place objects,
 * render a frame, then compare the bounds or the pixel count of a colour. Expected areas follow
 * from 16 pixels to the unit, the origin at pixel (32, 32) and y counting upwards. Middle renders
 * anew at each call, so a change to the scene shows in the next check without a separate frame.
 */
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/device.h"
#include "engine/graphics/frame_rendering.h"
#include "engine/graphics/instanced_draw.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/loop/frame_loop.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using Drawing = Stage;

TEST_F(Drawing, TexturesStandUprightAndOnlyFrontFacesShow) {
    const auto texture = Create<Texture>(FourColors());
    texture->filter = TextureFilter::Point;
    const auto quad = Show(Mesh::Quad(), Paint(kWhite), {1.0f, 0.0f, 0.0f});
    quad->SharedMaterial()->SetTexture("_MainTex", texture);

    // The quad's centre at x = 1 falls on pixel 32 + 16 = 48, and each texel covers 8 by 8 pixels.
    // Red is the lower left texel and white the upper right one, so a texture uploaded upside down
    // would fail here.
    const Image picture = screen.Frame();
    EXPECT_EQ(AreaOf(picture, kRed), (Rect{40, 24, 8, 8}));
    EXPECT_EQ(AreaOf(picture, kWhite), (Rect{48, 32, 8, 8}));

    // A negative scale reverses the winding of the triangles, so the culling has to allow for it;
    // red moves to the right half. The half turn below is no mirroring: it shows the back, which
    // is culled.
    quad->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{48, 24, 8, 8})) << "a mirrored object keeps its front";
    quad->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(CountPixels(screen.Frame(), kBlack), 64 * 64);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, AnRgbTextureWithMipmapsShowsItsColoursWhenDrawnSmall) {
    // Stripes four texels wide, sixteen texels to a pixel: each pixel of the smallest level is their mean, where a
    // texture without levels gives one stripe or the other.
    const auto texture = Create<Texture>(64, 64, PixelFormat::Rgb8);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            texture->SetPixel(x, y, x / 4 % 2 == 0 ? kRed : kBlue);
        }
    }
    texture->mipmaps = true;
    texture->filter = TextureFilter::Trilinear;
    // The quad is 4 pixels wide and starts at pixel 30.37. The centre of pixel 31 then falls on
    // texel (31.5 - 30.37) * 16 = 18.08, in the middle of a red stripe. Without the shift it would
    // be texel 24, on the border of two stripes, where even unfiltered sampling could go either
    // way.
    const auto quad = Show(Mesh::Quad(), Paint(kWhite), {0.37f / 16.0f, 0.0f, 0.0f});
    quad->SharedMaterial()->SetTexture("_MainTex", texture);
    quad->GetTransform()->SetLocalScale(Vector3(0.25f));

    const Image picture = screen.Frame();
    for (const int x : {31, 32}) {
        EXPECT_THAT(picture.At(x, 32), IsColor({0.5f, 0.0f, 0.5f, 1.0f}, 0.1f)) << "the levels are made, and sampled";
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, OverlayCountsInPixelsAndSeesLaterChangesOfMeshAndAtlas) {
    const auto atlas = Create<Texture>(3, 3, PixelFormat::Alpha8);
    atlas->filter = TextureFilter::Point;
    const auto mesh = Create<Mesh>();
    PropertySet values;
    values.SetTexture("_MainTex", atlas);
    CommandList commands;
    commands.Draw({mesh, Material::Default(Shaders::kUi)}, values);
    const Base::Action<> overlay = [&] { DrawOverlay(commands); };
    OnOverlay() += overlay;
    Show(Mesh::Cube(), Paint(kBlue))->GetTransform()->SetLocalScale(Vector3(8.0f));

    // The quad is in place, but nothing has been written to the atlas yet and its alpha is zero,
    // so the cube's blue still fills the screen.
    MeshData data;
    data.AddQuad({10, 20, 3, 3}, {0, 0, 1, 1}, kGreen);
    mesh->Set(data);
    EXPECT_EQ(CountPixels(screen.Frame(), kBlue), 64 * 64);

    // Texels (1, 2), (2, 2) and (1, 1) become opaque. The quad starts at pixel (10, 20) with one
    // pixel to the texel, so the bounds of the green are 2 by 2 from (11, 21).
    const std::uint8_t glyph[] = {255, 255};
    atlas->Write(1, 2, 2, 1, glyph);
    atlas->SetPixel(1, 1, kWhite);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{11, 21, 2, 2}));

    // Resizing has to keep the old texels at their places and leave the new ones clear. The quad
    // grows with the atlas to stay at one pixel a texel, so the same three texels show from (1,
    // 1).
    atlas->Resize(6, 6);
    data.Clear();
    data.AddQuad({0, 0, 6, 6}, {0, 0, 1, 1}, kGreen);
    mesh->Set(data);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{1, 1, 2, 2}));
    // The event outlives this test, and the handler refers to the local command list, so it has to
    // be taken off before the test returns.
    OnOverlay() -= overlay;
}

TEST_F(Drawing, OpaqueHidesByDepthAndTransparentGoesByOrderThenDistance) {
    // The nearest opaque quad wins by depth. The white sprite is transparent and drawn later, but
    // it still tests depth and stays hidden behind both.
    Show(Mesh::Quad(), Paint(kRed), {0, 0, 5});
    Show(Mesh::Quad(), Paint(kGreen), {0, 0, 6});
    Show(Mesh::Quad(), Paint(kWhite, Shaders::kSprite), {0, 0, 7});
    EXPECT_THAT(Middle(), IsColor(kRed));

    // Without an order, the farther sprite is drawn first and the half-transparent blue blends
    // over it: half green, half blue. With order 1 the green comes last and covers the blue
    // although it is farther away, which also means that the blue left no depth behind.
    Show(Mesh::Quad(), Paint({0, 0, 1, 0.5f}, Shaders::kSprite), {0, 0, 1});
    const auto farther = Show(Mesh::Quad(), Paint(kGreen, Shaders::kSprite), {0, 0, 2});
    EXPECT_THAT(Middle(), IsColor({0, 0.5f, 0.5f}));
    farther->sortingOrder = 1;
    EXPECT_THAT(Middle(), IsColor(kGreen));

    CommandList canvas;
    canvas.Draw({Mesh::Quad(), Paint(kWhite, Shaders::kUi)});
    const Base::Action<Camera&, RenderQueue&> collect = [&](Camera&, RenderQueue& queue) {
        // An order of 2 puts the whole command list after the green sprite, which has order 1.
        queue.Add({.sortingOrder = 2}, canvas);
    };
    Camera::OnCollect() += collect;
    EXPECT_THAT(Middle(), IsColor(kWhite));
    Camera::OnCollect() -= collect;
}

TEST_F(Drawing, SlotBlockGoesOverRendererBlockOverMaterialOverGlobals) {
    const auto shader = Create<Shader>(R"(
        #pragma shader Test/Tint
        uniform vec4 tint;
        void main() {
        #ifdef VERTEX
            gl_Position = ClipPosition();
        #else
            oColor = tint;
        #endif
        })");
    const auto quad = Show(Mesh::Quad(), Create<Material>(shader));
    ShaderGlobals::Instance().SetColor("tint", kWhite);
    EXPECT_THAT(Middle(), IsColor(kWhite));
    quad->SharedMaterial()->SetColor("tint", kRed);
    EXPECT_THAT(Middle(), IsColor(kRed));

    PropertySet block;
    block.SetColor("tint", kBlue);
    quad->SetBlock(&block, 0);
    // The block is reused with another colour after it was set for slot 0. The slot still shows
    // blue, so SetBlock has to take a copy of the values and not keep the pointer.
    block.SetColor("tint", kGreen);
    quad->SetBlock(&block);
    EXPECT_THAT(Middle(), IsColor(kBlue));
    // Null takes away the slot's block alone; the renderer's own block, hidden until now, shows
    // through.
    quad->SetBlock(nullptr, 0);
    EXPECT_THAT(Middle(), IsColor(kGreen));
}

TEST_F(Drawing, SpriteShowsItsPartAroundThePivotTintedAndFlipped) {
    const auto texture = Create<Texture>(FourColors());
    texture->filter = TextureFilter::Point;
    const auto renderer = Place<SpriteRenderer>();
    // The part is the upper row, blue and white. At two texels to the unit it is 16 by 8 pixels,
    // and the pivot in its corner sets it up and to the right of the screen's middle. Magenta
    // leaves blue as it is and turns white into magenta.
    renderer->sprite = Create<Sprite>(texture, Rect{0, 1, 2, 1});
    renderer->sprite->pivot = {0.0f, 0.0f};
    renderer->sprite->pixelsPerUnit = 2.0f;
    renderer->color = kMagenta;

    const Image picture = screen.Frame();
    EXPECT_EQ(AreaOf(picture, kBlue), (Rect{32, 32, 8, 8}));
    EXPECT_EQ(AreaOf(picture, kMagenta), (Rect{40, 32, 8, 8}));
    // The flip mirrors the sprite about its pivot, not about its own middle: it now spans pixels
    // 16 to 32, with the white texel outermost.
    renderer->flipX = true;
    EXPECT_EQ(AreaOf(screen.Frame(), kMagenta), (Rect{16, 32, 8, 8}));
}

TEST_F(Drawing, LightsAndFogShadeASurface) {
    Show(Mesh::Sphere(), Paint(kWhite, Shaders::kLit))->GetTransform()->SetLocalScale(Vector3(4.0f));
    EXPECT_THAT(Middle(), IsColor(Atmosphere::kDefaultAmbient));

    const auto air = Place<Atmosphere>();
    // With the ambient light black, what shows from here on comes from the light or the fog alone.
    air->ambientColor = kBlack;
    const auto light = Place<Light>({0, 0, -7});
    light->color = kRed;
    // A light turned 60 degrees from the surface's normal gives cos 60 = 0.5 of its colour.
    light->GetTransform()->SetEulerAngles({0, 60, 0});
    EXPECT_THAT(Middle(), IsColor({0.5f, 0, 0}));
    // A point light has no direction, so the turn no longer counts. It stands straight in front of
    // the middle, which leaves the falloff: (1 - 0.5 * 0.5) squared = 0.5625.
    light->kind = LightKind::Point;
    EXPECT_THAT(Middle(), IsColor({0.5625f, 0, 0})) << "at half its range";
    light->kind = LightKind::Spot;
    EXPECT_THAT(Middle(), IsColor(kBlack)) << "aimed aside";
    light->GetTransform()->LookAt(Vector3(0.0f));
    EXPECT_THAT(Middle(), IsColor({0.5625f, 0, 0}));

    // With the light off the sphere is black, so the blue is the fog's share and nothing else: a
    // quarter.
    light->SetEnabled(false);
    air->fogMode = FogMode::Linear;
    air->fogColor = kBlue;
    air->fogEnd = 32.0f;
    EXPECT_THAT(Middle(), IsColor({0, 0, 0.25f}));
}

TEST_F(Drawing, CamerasStackByDepthWithTheirOwnLayersAndViewports) {
    camera->backgroundColor = kBlue;
    camera->cullingMask = 1;
    const auto inset = Place<Camera>({0, 0, -1});
    // Half the width and a quarter of the height of 64 pixels, from the middle: 32 by 16 pixels at
    // (32, 32).
    inset->viewport = {0.5f, 0.5f, 0.5f, 0.25f};
    inset->backgroundColor = kGreen;
    inset->cullingMask = 1 << 5;
    // The main camera sees layer 0 and the inset layer 5, so the red quad shows in the inset
    // alone. The white one is on the main camera's layer but far outside its view, which leaves a
    // single draw.
    Show(Mesh::Quad(), Paint(kRed))->Owner()->SetLayer(5);
    Show(Mesh::Quad(), Paint(kWhite), {50, 0, 0});

    const std::int64_t before = Painter::DrawCount();
    const Image picture = screen.Frame();
    EXPECT_EQ(Painter::DrawCount() - before, 1) << "what is out of sight is not drawn";
    EXPECT_EQ(AreaOf(picture, kGreen), (Rect{32, 32, 32, 16}));
    EXPECT_EQ(AreaOf(picture, kRed), (Rect{41, 33, 14, 14}));

    // Clearing depth alone keeps the colours of the camera below, so the inset loses its green.
    // With a lower depth the inset then renders first, and the main camera's clear wipes it out.
    inset->clearMode = ClearMode::Depth;
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 0);
    inset->depth = -1.0f;
    EXPECT_EQ(CountPixels(screen.Frame(), kBlue), 64 * 64);
}

TEST_F(Drawing, ARenderNestsInsideAnotherButNotInsideItself) {
    const auto inner = Place<Camera>({100, 0, 0});
    // Switched off, this camera is left out of the frame's own renders and runs when the handler
    // below calls it.
    inner->SetEnabled(false);
    inner->target = Create<RenderTexture>(8, 8, 24, PixelFormat::RgbaHalf);
    // The half-float target can hold a green of 4. Tinted by 0.125 that gives 0.5; a target that
    // clamped to 1 would give 0.125.
    inner->backgroundColor = {0.0f, 4.0f, 0.0f, 1.0f};
    const auto mirror = Show(Mesh::Quad(), Paint({0.25f, 0.125f, 0.25f}));
    mirror->SharedMaterial()->SetTexture("_MainTex", inner->target);
    // The nested render must put the current camera back to the outer one when it ends. Rendering
    // the outer camera again from inside its own render is refused, as it would call this handler
    // without end.
    mirror->onWillRender += [&](Handle<Camera> viewer) {
        inner->Render();
        EXPECT_EQ(Camera::Current(), viewer);
        EXPECT_THROW(viewer->Render(), std::logic_error);
    };

    EXPECT_EQ(AreaOf(screen.Frame(), {0, 0.5f, 0}), (Rect{24, 24, 16, 16}));
    EXPECT_THAT(inner->target->Pixel(3, 3), IsColor({0, 4, 0}));
    EXPECT_FALSE(Camera::Current());
}

TEST_F(Drawing, CommandsPlayAtTheirStageAndLeaveTheCameraItsTarget) {
    Show(Mesh::Quad(), Paint(kRed), {-1, 1, 0});
    Show(Mesh::Quad(), Paint(kGreen, Shaders::kSprite));
    const auto grabbed = Create<RenderTexture>(32, 32, 0);
    const auto commands = std::make_shared<CommandList>();
    // A null source stands for what the camera has drawn so far. At this stage that includes the
    // red quad but not yet the transparent green one. The copy is half the size, so red shrinks
    // from 16 to 8 pixels a side.
    commands->Blit(nullptr, grabbed);
    // The list ends with its target switched. The green sprite still has to reach the screen, so
    // the camera must set its own target again after playing a list.
    commands->SetTarget(grabbed);
    camera->AddCommands(CameraStage::AfterOpaque, commands);

    EXPECT_THAT(Middle(), IsColor(kGreen));
    EXPECT_EQ(AreaOf(grabbed->Read(), kRed), (Rect{4, 20, 8, 8}));
    EXPECT_EQ(CountPixels(grabbed->Read(), kGreen), 0);
}

TEST_F(Drawing, ARenderersSubMeshIsDrawnAsItIsPosedAndValuedWhenTheListPlays) {
    MeshData data;
    data.AddQuad({-1.5f, -0.5f, 1, 1}, {0, 0, 1, 1});
    // Begins the second sub-mesh; the quad added next goes into it.
    data.subMeshes.emplace_back();
    data.AddQuad({0.5f, -0.5f, 1, 1}, {0, 0, 1, 1});
    data.joints.assign(data.positions.size(), {0, 0, 0, 0});
    data.weights.assign(data.positions.size(), {1, 0, 0, 0});
    data.bindPoses = {Matrix4(1.0f)};
    const auto skinned = Place<SkinnedRenderer>();
    skinned->mesh = Create<Mesh>(data);
    skinned->bones = {Create<SceneObject>()->GetTransform()};
    // One material for two sub-meshes: the renderer itself draws the first in red, and the second
    // appears through the command list alone.
    skinned->SetSharedMaterials({Paint(kRed)});
    const auto material = Paint(kWhite);
    const auto commands = std::make_shared<CommandList>();
    commands->DrawRenderer(skinned, material, 1);
    // There is no sub-mesh 2. The command must draw nothing and log no error.
    commands->DrawRenderer(skinned, material, 2);
    camera->AddCommands(CameraStage::AfterOpaque, commands);

    // The block is set after the list was recorded and the bone moves later still. Both show, so
    // the list has to look at the renderer when it plays instead of storing its state.
    PropertySet green;
    green.SetColor("_Color", kGreen);
    skinned->SetBlock(&green, 1);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{40, 24, 16, 16}));
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{8, 24, 16, 16}));
    skinned->bones[0]->SetPosition({0, 1, 0});
    skinned->Owner()->SetLayer(3);
    camera->cullingMask = ~(1 << 3);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{40, 40, 16, 16})) << "drawn though the camera does not see it";

    // The list still holds the destroyed material, and its draws have to be left out quietly.
    DestroyNow(material);
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Each camera and each command list that drew a skinned renderer used to skin it again.
TEST_F(Drawing, APoseIsSkinnedOnceAFrameHoweverManyDrawItAndAgainOnceABoneMoves) {
    MeshData data;
    data.AddQuad({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1});
    data.joints.assign(data.positions.size(), {0, 0, 0, 0});
    data.weights.assign(data.positions.size(), {1, 0, 0, 0});
    data.bindPoses = {Matrix4(1.0f)};
    const auto skinned = Place<SkinnedRenderer>();
    skinned->mesh = Create<Mesh>(data);
    skinned->bones = {Create<SceneObject>()->GetTransform()};
    skinned->SetSharedMaterials({Paint(kRed)});
    const auto commands = std::make_shared<CommandList>();
    for (int draw = 0; draw < 3; ++draw) {
        commands->DrawRenderer(skinned, Paint(kGreen));
    }
    camera->AddCommands(CameraStage::AfterOpaque, commands);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{24, 24, 16, 16}));

    // A mark on the posed mesh shows whether it has been skinned anew.
    const Handle<Mesh> posed = skinned->PosedMesh();
    const Vector3 skinnedCorner = posed->Data().positions[0];
    // Overwrites a corner of the posed mesh with a position that skinning would not give. If it is
    // still there at the next call, the pose was reused; if it is gone, the mesh was skinned
    // again.
    const auto mark = [&] {
        MeshData marked = posed->Data();
        marked.positions[0] = Vector3(9.0f);
        posed->Set(marked);
    };
    mark();
    EXPECT_EQ(skinned->PosedMesh()->Data().positions[0], Vector3(9.0f)) << "skinned again in the same frame";
    // The bind pose is the identity and the bone started at the origin, so the move by (0, 1, 0)
    // shifts the skinned corner by just that much.
    skinned->bones[0]->SetPosition({0, 1, 0});
    EXPECT_EQ(skinned->PosedMesh()->Data().positions[0], skinnedCorner + Vector3(0, 1, 0)) << "a bone moved";
    // The bone stays still now. The new frame alone must discard the marked pose.
    mark();
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{24, 40, 16, 16}));
    EXPECT_EQ(skinned->PosedMesh()->Data().positions[0], skinnedCorner + Vector3(0, 1, 0)) << "in the next frame";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, WhatIsDestroyedInTheMiddleOfARenderIsLeftOut) {
    const auto first = Show(Mesh::Quad(), Paint(kRed), {0, 0, 1});
    const auto second = Show(Mesh::Quad(), Paint(kGreen));
    // The second quad is nearer and was visible when the render began, so it would cover the red
    // if the render used it after this handler. The next frame runs the handler again, with a
    // handle whose object is already gone.
    first->onWillRender += [&](Handle<Camera>) { DestroyNow(second); };
    EXPECT_THAT(Middle(), IsColor(kRed));

    // The camera itself goes away in the middle of its own render, which has to end without an
    // error; nothing is left to draw the scene.
    first->onWillRender += [](Handle<Camera> viewer) { DestroyNow(viewer->Owner()); };
    EXPECT_THAT(Middle(), IsColor(kBlack));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Uses no stage, since the scene has to exist before there is a device. Stepping a frame and
// rendering by hand must both do nothing, while a capture, which has no picture to give, throws.
TEST(DeviceLife, FramesDrawNothingWithoutOneAndEverythingAgainWithANewOne) {
    const LogCapture log;
    Place<Camera>({0, 0, -2});
    Show(Mesh::Cube(), Paint(kRed));
    const std::int64_t draws = Painter::DrawCount();
    StepFrame(0.1f);
    Camera::All().front()->Render();
    EXPECT_EQ(Painter::DrawCount(), draws);
    EXPECT_THROW(static_cast<void>(Screen::Capture()), Device::Error);

    for (const int size : {32, 48}) {
        // The test screen is a temporary and is gone at the end of this statement. The second
        // round therefore has a new device, on which the same mesh and material have to be
        // uploaded again.
        EXPECT_THAT(TestScreen(size, size).Frame().At(size / 2, size / 2), IsColor(kRed));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, AnInstancedDrawPlacesEachInstanceForTheCamerasThatSeeItsLayerInItsFrameAlone) {
    const auto shader = Create<Shader>(R"(#pragma shader Test/Instanced
#pragma keywords INSTANCING_ON
uniform vec4 _Color;
void main() {
#ifdef VERTEX
    gl_Position = uViewProjection * ModelMatrix() * vec4(aPosition, 1.0);
#else
    oColor = _Color;
#endif
})");
    const auto material = Create<Material>(shader);
    material->SetColor("_Color", kGreen);
    const std::vector<Matrix4> models = {Compose({-1.0f, 0.0f, 0.0f}, kIdentityRotation, Vector3(0.5f)),
                                         Compose({1.0f, 1.0f, 0.0f}, kIdentityRotation, Vector3(0.5f))};
    // A second enabled camera with the same view and no limit on its layers: what keeps the
    // instances out of its picture is the camera named in the call.
    const auto other = Place<Camera>({0.0f, 0.0f, -10.0f});
    other->target = Create<RenderTexture>(64, 64);
    other->orthographic = true;
    other->orthographicSize = 2.0f;

    camera->cullingMask = 1;
    DrawMeshInstanced(Mesh::Quad(), 0, material, models, 20, camera);
    Image picture = screen.Frame();
    EXPECT_EQ(CountPixels(picture, kGreen), 0) << "the camera does not see layer 20";

    camera->cullingMask = 1 << 20;
    DrawMeshInstanced(Mesh::Quad(), 0, material, models, 20, camera);
    picture = screen.Frame();
    // At half size each instance is 8 by 8 pixels, centred on (16, 32) and (48, 48). Their common
    // bounds run from 12 to 52 across and from 28 to 52 up, which gives 40 by 24.
    EXPECT_EQ(AreaOf(picture, kGreen), (Rect{12, 28, 40, 24}));
    EXPECT_EQ(CountPixels(picture, kGreen), 2 * 8 * 8);
    EXPECT_EQ(CountPixels(other->target->Read(), kGreen), 0) << "only the camera named";
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 0) << "for one frame";

    // The camera is destroyed between the call and the frame. Its empty handle must not be taken
    // for a call that names no camera.
    const auto gone = Place<Camera>({0.0f, 0.0f, -10.0f});
    DrawMeshInstanced(Mesh::Quad(), 0, material, models, 20, gone);
    DestroyNow(gone->Owner());
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 0) << "a draw for a camera that is gone is for no other";

    const std::vector<Matrix4> tooMany(kMaxInstances + 1, Matrix4(1.0f));
    EXPECT_THROW(DrawMeshInstanced(Mesh::Quad(), 0, material, tooMany, 20), std::length_error);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, DebugLinesShowOverTheSceneTwoPixelsWideForTheirFrame) {
    Show(Mesh::Cube(), Paint(kBlue), {0.0f, 0.0f, -5.0f})->GetTransform()->SetLocalScale(Vector3(8.0f));
    // Three units long, so 48 pixels from x = 8, and two pixels high around the middle row.
    const DebugDraw::Line across{{-1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, kRed};
    DebugDraw::Draw(across);
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 0) << "off until it is switched on";

    DebugDraw::SetEnabled(true);
    DebugDraw::Draw(across);
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{8, 31, 48, 2})) << "over the cube that stands in front of it";
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 0) << "for one frame";

    const DebugDraw::Line down{{1.0f, -1.5f, 0.0f}, {1.0f, 1.5f, 0.0f}, kGreen};
    DebugDraw::Draw(down);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{47, 8, 2, 48}));
    // The lines cross in a square of 2 by 2 pixels. White comes later in the list and keeps its
    // full 96 pixels, while green loses those four.
    DebugDraw::Draw(DebugDraw::Lines{down, {across.from, across.to, kWhite}});
    const Image both = screen.Frame();
    EXPECT_EQ(CountPixels(both, kWhite), 48 * 2) << "the later over the earlier";
    EXPECT_EQ(CountPixels(both, kGreen), 48 * 2 - 2 * 2);

    camera->cullingMask = 1;
    DebugDraw::Draw(across, 20);
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 0) << "only cameras that see its layer draw it";
    camera->cullingMask = -1;
    // A second camera that renders inside the first one's render, into a texture.
    const auto inner = Place<Camera>({0.0f, 0.0f, -10.0f});
    inner->SetEnabled(false);
    inner->CopyFrom(*camera);
    inner->target = Create<RenderTexture>(64, 64);
    Handle<Shader> replacement;
    // Refers to the local variable, so that each pass of the loop below picks the shader. A null
    // replacement gives an ordinary render, and that one does show the lines.
    const Base::Action<Handle<Camera>> renderInner = [&](Handle<Camera>) { inner->RenderWithShader(replacement); };
    camera->onPostRender += renderInner;
    for (const bool replaced : {false, true}) {
        replacement = replaced ? Shader::Find(Shaders::kUnlit) : nullptr;
        DebugDraw::Draw(across);
        EXPECT_EQ(CountPixels(screen.Frame(), kRed), 2 * 48);
        EXPECT_EQ(CountPixels(inner->target->Read(), kRed), replaced ? 0 : 2 * 48)
            << "a render through a replacement shader draws none";
    }
    camera->onPostRender -= renderInner;

    // In perspective it keeps its width at any distance, and what lies behind the camera is cut off.
    camera->orthographic = false;
    // Both lines are two units long, but the green one lies 30 units farther back: it must come
    // out less than a third as wide and yet just as high.
    DebugDraw::Draw(DebugDraw::Lines{{{-1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}, kRed},
                                     {{-1.0f, -3.0f, 30.0f}, {1.0f, -3.0f, 30.0f}, kGreen}});
    const Image picture = screen.Frame();
    KeepPicture(picture, "debug_lines");
    EXPECT_EQ(AreaOf(picture, kRed).height, 2.0f);
    EXPECT_EQ(AreaOf(picture, kGreen).height, 2.0f);
    EXPECT_LT(AreaOf(picture, kGreen).width, AreaOf(picture, kRed).width / 3.0f);
    // The red line starts behind the camera and ends in front of it. It has to be cut before the
    // perspective division, because points behind the viewer would land mirrored on the screen.
    DebugDraw::Draw(DebugDraw::Lines{{{0.0f, -0.5f, -30.0f}, {0.0f, -0.5f, 30.0f}, kRed},
                                     {{0.0f, 0.0f, -20.0f}, {0.0f, 1.0f, -30.0f}, kGreen}});
    const Image clipped = screen.Frame();
    EXPECT_GT(CountPixels(clipped, kRed), 10) << "the part in front of the camera";
    EXPECT_EQ(CountPixels(clipped, kGreen), 0) << "wholly behind it";
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 0) << "for its frame only";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Drawing, AWireSphereIsThreeGreatCirclesOfLines) {
    const DebugDraw::Lines sphere = DebugDraw::WireSphere({0.5f, 0.0f, 0.0f}, 1.0f, kRed, 32);
    ASSERT_EQ(sphere.size(), 3u * 32u);
    for (const DebugDraw::Line& line : sphere) {
        EXPECT_NEAR(glm::distance(line.from, Vector3(0.5f, 0.0f, 0.0f)), 1.0f, 1e-5f);
    }
    // Two points make no circle, so that few segments are refused.
    EXPECT_THROW(static_cast<void>(DebugDraw::WireSphere({}, 1.0f, kRed, 2)), std::invalid_argument);

    DebugDraw::SetEnabled(true);
    DebugDraw::Draw(sphere);
    // Sixteen pixels to the unit: a circle of 32 pixels across, and the other two circles seen edge on inside it.
    const Image picture = screen.Frame();
    // The centre at x = 0.5 is pixel 40 and the radius 16 pixels, so the circle spans 24 to 56
    // across and 16 to 48 up. The tolerance leaves room for the straight segments and the width of
    // the lines.
    const Rect area = AreaOf(picture, kRed);
    EXPECT_NEAR(area.x, 24.0f, 1.5f);
    EXPECT_NEAR(area.y, 16.0f, 1.5f);
    EXPECT_NEAR(area.width, 32.0f, 2.5f);
    EXPECT_NEAR(area.height, 32.0f, 2.5f);
    EXPECT_EQ(picture.At(40, 32), kRed) << "the edge-on circles cross at the centre";
}

}  // namespace
}  // namespace Engine

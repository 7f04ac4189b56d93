/*
 * Checks components that fit renderers, images and sprites into a user interface: stencil values
 * for renderers inside masks, tints that follow a selection or toggle, sprites found by name, and
 * access from scripts. One fixture reads back material values through small test shaders; the
 * other draws on a screen of 100 by 100 pixels and counts colours. Stencil values follow from the
 * chain of parents, so an object is placed under its masks before its stencil set is enabled, or
 * its material is asked for again after a move.
 */
#include "ui/widgets/display_helpers.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/frame_loop.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"
#include "ui/ui_types.h"

namespace {

using Engine::Create;
using Engine::Handle;
using Engine::Material;
using Engine::SceneObject;
using Engine::StepFrame;

/// A shader that declares the stencil values named, and nothing else.
Handle<Engine::Shader> StencilShader(std::string_view name, const std::vector<std::string_view>& properties) {
    std::string text = fmt::format("#pragma shader Test/{}\n", name);
    for (const std::string_view property : properties) {
        // Every property starts at 0, so a value that still reads 0 may have been left alone or
        // set to 0. Leaving a name out of the list is how a test gets a material that lacks it.
        text += fmt::format("#pragma property {} float 0\n", property);
    }
    text += "#ifdef VERTEX\nvoid main() {\n    gl_Position = ClipPosition();\n}\n#else\nvoid main() {\n}\n#endif\n";
    return Create<Engine::Shader>(text);
}

const std::vector<std::string_view> kAllStencil{"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask",
                                                "_StencilWriteMask"};

class DisplayHelpers : public testing::Test {
protected:
    /// An object under `parent`, with a rectangle.
    Handle<SceneObject> Add(std::string name, Handle<SceneObject> parent) {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->AddComponent<Engine::RectTransform>();
        return object;
    }

    /// An object under `parent` that masks what is below it.
    Handle<SceneObject> AddMask(Handle<SceneObject> parent) {
        const auto object = Add("Mask", parent);
        // The mask takes its shape from the graphic beside it, so the image has to be there too.
        object->AddComponent<Engine::Ui::Image>();
        object->AddComponent<Engine::Ui::Mask>();
        return object;
    }

    /// A renderer with a material of that shader, under `parent`, with a stencil set that is not yet enabled.
    Handle<UIStencilSet> AddRenderer(Handle<SceneObject> parent, Handle<Engine::Shader> shader) {
        const auto object = Add("Model", parent);
        // Inactive while it is put together, so that the stencil set is first enabled by the last
        // SetActive, when the parent, the renderer and the material are all in place.
        object->SetActive(false);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Create<Material>(shader));
        const auto stencil = object->AddComponent<UIStencilSet>();
        object->SetActive(true);
        return stencil;
    }

    static float Value(const UIStencilSet& stencil, std::string_view property) {
        // Reads the renderer's shared material, which shows the values left on the renderer and
        // not just the component's own fields.
        return stencil.Owner()->GetComponent<Engine::Renderer>()->SharedMaterial()->GetFloat(property);
    }

    const Handle<SceneObject> canvas = [] {
        const auto object = Create<SceneObject>("Canvas");
        object->AddComponent<Engine::Ui::Canvas>();
        return object;
    }();
    Testing::LogCapture log;
};

TEST_F(DisplayHelpers, ARendererInsideMasksTestsTheStencilForItsDepth) {
    // The calls nest from the inside out: the innermost call makes the outermost mask, and the
    // result is the third one down.
    const auto inner = AddMask(AddMask(AddMask(canvas)));
    const auto stencil = AddRenderer(inner, StencilShader("Full", kAllStencil));
    EXPECT_EQ(stencil->m_StencilValue, 3);
    EXPECT_EQ(Value(*stencil, "_Stencil"), 3.0f) << "the masks count, so the stencil holds their number";
    EXPECT_EQ(Value(*stencil, "_StencilOp"), 0.0f);
    EXPECT_EQ(Value(*stencil, "_StencilComp"), 3.0f);
    EXPECT_EQ(Value(*stencil, "_StencilReadMask"), 7.0f);

    // A canvas that owns its order is drawn after the masks above it have closed, so they do not count.
    const auto apart = Add("Apart", inner);
    apart->AddComponent<Engine::Ui::Canvas>()->SetOwnsOrder(true);
    // Four masks lie above this renderer, three of them beyond the canvas that owns its order.
    // Only the one below that canvas counts, so the value is 1.
    const auto below = AddRenderer(AddMask(apart), StencilShader("Apart", kAllStencil));
    EXPECT_EQ(below->m_StencilValue, 1);
    EXPECT_EQ(Value(*below, "_Stencil"), 1.0f);
}

/// Three masks inside one another over a screen of 100 x 100 pixels, none of them seen, and a camera that sees the
/// whole screen from in front of the canvas, as the world counts it there: a unit is a pixel.
class RenderersInMasks : public testing::Test {
protected:
    RenderersInMasks() {
        camera->orthographic = true;
        // The orthographic size is half the visible height: 50 up and 50 down from a centre at
        // (50, 50) cover 0 to 100, so world units match pixels.
        camera->orthographicSize = 50.0f;
        camera->GetTransform()->SetPosition({50.0f, 50.0f, -10.0f});
        camera->backgroundColor = Engine::kBlack;
        auto parent = canvas->GetTransform();
        for (int depth = 1; depth <= 3; ++depth) {
            // Each mask starts 10 units inside its parent and is 20 smaller than the one before.
            // The sizes are 80, 60 and 40, and on the screen the corners lie at 10, 20 and 30.
            masks.push_back(Block(parent, {10, 10, 100 - 20.0f * depth, 100 - 20.0f * depth}, Engine::kWhite));
            // The graphic is hidden but still cuts, so a mask adds no white of its own to the
            // pixels counted.
            masks.back()->AddComponent<Engine::Ui::Mask>()->SetShowMaskGraphic(false);
            parent = masks.back()->GetTransform();
        }
    }

    /// An image at `rect` of its parent's rectangle.
    static Handle<SceneObject> Block(Handle<Engine::Transform> parent, Engine::Rect rect, Engine::Color color) {
        const auto object = Create<SceneObject>("Block");
        object->GetTransform()->SetParent(parent, false);
        const auto placed = object->AddComponent<Engine::RectTransform>();
        // Pinned to one corner, the rectangle's offsets are plain coordinates within the parent,
        // whatever the parent's size.
        placed->Pin({0, 0});
        placed->SetOffsets(rect.Min(), rect.Max());
        object->AddComponent<Engine::Ui::Image>()->SetColor(color);
        return object;
    }

    /// A green quad over the whole screen, under `parent`, that the stencil of the masks can clip.
    static Handle<SceneObject> Quad(Handle<SceneObject> parent) {
        // The shader is created on the first call and kept, while each quad gets its own material.
        // The bracketed names make the stencil state follow the material's values, and the default
        // _StencilComp of 8 passes everywhere, so a fresh quad is drawn whole.
        static const Handle<Engine::Shader> shader = Create<Engine::Shader>(R"(#pragma shader Test/MaskedGreen
#pragma property _Stencil float 0
#pragma property _StencilComp float 8
#pragma property _StencilOp float 0
#pragma property _StencilReadMask float 255
#pragma property _StencilWriteMask float 255
#pragma cull Off
#pragma stencil [_StencilComp] [_Stencil] [_StencilOp]
#pragma stencil_masks [_StencilReadMask] [_StencilWriteMask]
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vec4(0.0, 1.0, 0.0, 1.0);
}
#endif
)");
        Engine::MeshData data;
        data.positions = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}};
        // Two triangles share the edge from corner 1 to corner 2. Culling is off in the shader, so
        // their winding does not matter.
        data.subMeshes = {{0, 1, 2, 2, 1, 3}};
        const auto object = Create<SceneObject>("Quad");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        // Taking the parent's place would shift the quad by the mask's corner. Setting the world
        // position back to the origin makes it cover the whole screen again.
        object->GetTransform()->SetPosition({0, 0, 0});
        const auto renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->mesh = Create<Engine::Mesh>(data);
        renderer->SetSharedMaterial(Create<Material>(shader));
        return object;
    }

    Testing::TestScreen screen{100, 100};
    Handle<Engine::Camera> camera = Create<SceneObject>("Camera")->AddComponent<Engine::Camera>();
    Handle<Engine::Ui::Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
    std::vector<Handle<SceneObject>> masks;
    Testing::LogCapture log;
};

TEST_F(RenderersInMasks, AModelInsideMasksIsDrawnByTheCanvasAndClippedToThem) {
    using Testing::AreaOf;
    const auto quad = Quad(masks[0]);
    // The quad is already a child of the first mask, yet all 10000 pixels are green: being under a
    // mask does not clip a renderer by itself.
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kGreen), 100 * 100) << "without a stencil set: as usual";

    const auto stencil = quad->AddComponent<UIStencilSet>();
    const std::array<Engine::Rect, 3> inside{{{10, 10, 80, 80}, {20, 20, 60, 60}, {30, 30, 40, 40}}};
    for (int depth = 1; depth <= 3; ++depth) {
        // Passing true keeps the world position, so the quad still covers the screen and only the
        // number of masks above it changes.
        quad->GetTransform()->SetParent(masks[depth - 1]->GetTransform(), true);
        // Asked for after the move, so the values checked below belong to the new parent.
        stencil->ModifiedMaterial();
        const Engine::Image image = screen.Frame();
        Testing::KeepPicture(image, fmt::format("model_in_{}_masks", depth));
        EXPECT_EQ(AreaOf(image, Testing::kGreen), inside[depth - 1]) << depth << " masks";
        // The area gives the place and size, and the count adds that it is filled without gaps: at
        // depth 2 that is 60 * 60 = 3600 pixels.
        EXPECT_EQ(Testing::CountPixels(image, Testing::kGreen), inside[depth - 1].width * inside[depth - 1].height);
        EXPECT_EQ(stencil->m_StencilValue, depth);
        EXPECT_EQ(stencil->material()->GetFloat("_Stencil"), static_cast<float>(depth));
    }

    // In the canvas's order: over the graphic before it, under the one after it.
    Block(masks[2]->GetTransform(), {0, 0, 40, 40}, Testing::kBlue)->GetTransform()->SetSiblingIndex(0);
    Block(masks[2]->GetTransform(), {0, 0, 10, 10}, Testing::kRed);
    const Engine::Image ordered = screen.Frame();
    EXPECT_EQ(Testing::CountPixels(ordered, Testing::kBlue), 0);
    EXPECT_EQ(AreaOf(ordered, Testing::kRed), (Engine::Rect{30, 30, 10, 10}));
    // Of the 1600 pixels in the mask, red takes 100 and leaves 1500 green.
    EXPECT_EQ(Testing::CountPixels(ordered, Testing::kGreen), 40 * 40 - 10 * 10);

    // Switched off, it leaves the material's stencil as it is; passing everywhere, the camera draws it whole again.
    stencil->SetEnabled(false);
    stencil->material()->SetFloat("_StencilComp", 8.0f);
    // The canvas's blocks now hide the 40 by 40 area in the middle, so 10000 - 1600 = 8400 green
    // pixels remain around it.
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kGreen), 100 * 100 - 40 * 40) << "under the canvas";
    EXPECT_FALSE(quad->GetComponent<Engine::Renderer>()->IsDrawnByCanvas());
    stencil->SetEnabled(true);
    // The stencil set is on again here, so the canvas must respect the renderer's own switch.
    quad->GetComponent<Engine::Renderer>()->SetEnabled(false);
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kGreen), 0) << "a renderer switched off is not drawn";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RenderersInMasks, ParticlesInsideMasksAreTurnedToTheCanvasAndClipped) {
    const auto object = Create<SceneObject>("Sparks");
    object->GetTransform()->SetParent(masks[1]->GetTransform(), false);
    object->GetTransform()->SetPosition({50, 50, 0});
    const auto emitter = object->AddComponent<Engine::ParticleEmitter>();
    // No steady rate, no speed, a long life and a single burst of one at time 0 leave exactly one
    // particle that stays where it is.
    emitter->rate = 0.0f;
    emitter->speed = {};
    emitter->lifetime = {100.0f, 100.0f};
    // Centred at (50, 50), the particle reaches from 5 to 95, beyond the second mask's 20 to 80 on
    // every side. So the mask alone sets the area of 60 by 60.
    emitter->size = {90.0f, 90.0f};
    emitter->bursts = {{0.0f, 1}};
    const auto material = Create<Material>(Engine::Shader::Find("Torvik/UIParticle"));
    material->SetColor("_Color", Testing::kRed);
    material->SetFloat("_Softness", 0.0f);
    object->AddComponent<Engine::ParticleRenderer>()->SetSharedMaterial(material);
    object->AddComponent<UIStencilSet>();

    const Engine::Image image = screen.Frame();
    EXPECT_EQ(Testing::AreaOf(image, Testing::kRed), (Engine::Rect{20, 20, 60, 60}));
    EXPECT_EQ(Testing::CountPixels(image, Testing::kRed), 60 * 60);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DisplayHelpers, AMaterialWithoutAStencilValueIsWarnedAboutAndLeftAlone) {
    const auto mask = AddMask(canvas);
    // The shader lacks two of the five properties. Although a mask lies above the renderer, the
    // values that do exist must stay at 0, so the stencil is not left half set.
    const auto stencil = AddRenderer(mask, StencilShader("NoReadMask", {"_Stencil", "_StencilOp", "_StencilComp"}));
    EXPECT_EQ(log.Count("Material Test/NoReadMask doesn't have _StencilReadMask property"), 1) << log.Messages().back();
    EXPECT_EQ(Value(*stencil, "_Stencil"), 0.0f);
    EXPECT_EQ(Value(*stencil, "_StencilComp"), 0.0f);

    // Outside any mask: a material without an operation is made to pass the stencil everywhere.
    const auto open = AddRenderer(canvas, StencilShader("NoOp", {"_StencilComp"}));
    EXPECT_EQ(open->m_StencilValue, 0);
    EXPECT_EQ(Value(*open, "_StencilComp"), 8.0f);
    const auto full = AddRenderer(canvas, StencilShader("Open", kAllStencil));
    EXPECT_EQ(Value(*full, "_StencilComp"), 0.0f);
}

TEST_F(DisplayHelpers, HelpersTintTheirTargetsBySelectionAndByTheirToggle) {
    const auto first = Add("First", canvas);
    first->AddComponent<Engine::Ui::Image>();
    const auto plain = Add("Plain", canvas);
    const auto gone = Add("Gone", canvas);
    const Engine::Color red{1, 0, 0, 1};
    // The first colour is for the selected state and the second for the other. Only the first
    // target has an image: the plain one has nothing to tint and the last is about to be
    // destroyed, and both have to be passed over.
    const std::vector<HelperElement> targets{
        {red, Engine::kBlack, first}, {red, Engine::kBlack, plain}, {red, Engine::kBlack, gone}};
    // Destroyed after the list is built, so the copies given to both helpers hold a dead handle.
    Engine::DestroyNow(gone);

    const auto select = Add("Select", canvas)->AddComponent<SelectHelper>();
    select->targetList = targets;
    select->SetSelectColor(true);
    EXPECT_EQ(first->GetComponent<Engine::Ui::Image>()->GetColor(), red);
    select->SetSelectColor(false);
    EXPECT_EQ(first->GetComponent<Engine::Ui::Image>()->GetColor(), Engine::kBlack);

    const auto switcher = Add("Switch", canvas);
    const auto toggle = switcher->AddComponent<Engine::Ui::Toggle>();
    // Switched on before the helper exists, so no change event can reach it. The red seen below
    // has to come from enabling.
    toggle->SetIsOn(true);
    // Keeps the helper from being enabled until its targets are set and InitListener has run.
    switcher->SetActive(false);
    const auto helper = switcher->AddComponent<ToggleHelper>();
    helper->targetList = targets;
    helper->InitListener();
    switcher->SetActive(true);
    EXPECT_EQ(first->GetComponent<Engine::Ui::Image>()->GetColor(), red) << "enabled, it shows the toggle's state";
    toggle->SetIsOn(false);
    EXPECT_EQ(first->GetComponent<Engine::Ui::Image>()->GetColor(), Engine::kBlack);
    // Only the helper goes and the toggle lives on, so its later change must not call into a
    // destroyed listener.
    Engine::DestroyNow(helper);
    toggle->SetIsOn(true);
    EXPECT_EQ(first->GetComponent<Engine::Ui::Image>()->GetColor(), Engine::kBlack) << "a destroyed helper is deaf";
}

TEST_F(DisplayHelpers, ASpriteTableFindsSpritesByNameOnceItIsBuilt) {
    const auto table = Add("Sprites", canvas)->AddComponent<UI::SpriteRefrence>();
    const auto first = Create<Engine::Sprite>();
    first->SetName("star");
    const auto second = Create<Engine::Sprite>();
    second->SetName("star");
    const auto moon = Create<Engine::Sprite>();
    moon->SetName("moon");
    // A null entry in the middle must be skipped without stopping the build, since the second star
    // and the moon come after it.
    table->Sprites = {first, nullptr, second, moon};

    // Filling the Sprites list does not fill the lookup. Until Init has run, even a listed name
    // gives a null handle and logs an error, just as an unknown name does afterwards.
    EXPECT_EQ(table->GetSprite("star"), Handle<Engine::Sprite>()) << "before Init the table is empty";
    EXPECT_EQ(log.Count("Can't get spritestar"), 1);
    table->Init();
    EXPECT_EQ(table->GetSprite("star"), second) << "the later sprite of a name wins";
    EXPECT_EQ(table->GetSprite("moon"), moon);
    EXPECT_EQ(table->GetSprite("sun"), Handle<Engine::Sprite>());
    EXPECT_EQ(log.Count("Can't get spritesun"), 1);
}

TEST_F(DisplayHelpers, ScriptsMaskCirclesAndFindProfileSettingsByTheirExactClass) {
    Testing::Lua lua{&UI::RegisterUiTypes};
    const auto image = Add("Hole", canvas)->AddComponent<Engine::Ui::Image>();
    // The shader declares no properties, yet the script below reads back the centre and radius it
    // set, so a material also keeps values its shader does not declare.
    image->SetMaterial(Create<Material>(StencilShader("Circle", {})));
    lua.Set("image", image);
    lua.Set("stencil", AddRenderer(canvas, StencilShader("Reached", kAllStencil)));
    // The image has no renderer, so its stencil set has no material to offer. SetPos fills the
    // first two parts of _Center and leaves the others 0. GetSetting returns nil for an empty
    // profile and for a base class, and finds the colour settings although another entry stands
    // before them. The facade's elements are written as plain tables, so reading them back checks
    // that type and reference survive the conversion.
    lua.Run(R"(
        assert(stencil.material ~= nil and stencil.material.name:find("Test/Reached", 1, true))
        assert(image.owner:AddComponent(UIStencilSet).material == nil, "no renderer, no material")

        local mask = image.owner:AddComponent(UI.CircleMask)
        mask:SetPos(0.25, 0.75)
        mask:SetRadius(40)
        assert(mask.mat:GetVector("_Center") == Engine.Vector4(0.25, 0.75, 0, 0))
        assert(mask.mat:GetFloat("_Silder") == 40)

        local profile = Engine.PostProfile()
        assert(PostProcessEx.GetSetting(profile, Engine.ColorAdjustments) == nil)
        local smoothing = Engine.EdgeSmoothing()
        local color = Engine.ColorAdjustments()
        color.saturation = 0
        profile.settings = {smoothing, color}
        assert(PostProcessEx.GetSetting(profile, Engine.ColorAdjustments).saturation == 0)
        assert(PostProcessEx.GetSetting(profile, Engine.PostEffectSettings) == nil, "a base class is not the class")

        local facade = image.owner:AddComponent(UI.UIFacade)
        facade.uiName = "Hole"
        facade.uiElements = {{type = UI.ElementType.IMAGE, name = "hole", reference = image}}
        assert(facade.uiElements[1].type == UI.ElementType.IMAGE and facade.uiElements[1].reference == image)
    )");
}

}  // namespace

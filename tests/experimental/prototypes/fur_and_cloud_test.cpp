/*
 * Drives two components through their fields and reads back the results. The fur test switches
 * FurDynamic off and on, since enabling is what builds its buffer and gives the renderer other
 * materials, and compares pixel counts with and without fur length. The cloud test swaps textures
 * in a VolumetricCloud's data and checks which one is chosen, from C++ and from Lua.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/prototypes/fur_dynamic.h"
#include "experimental/prototypes/volumetric_cloud.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;

using Prototypes = ExperimentalTest;

TEST_F(Prototypes, FurGetsARecordBufferAtTargetOneAndUnbindsItWhenDisabled) {
    Testing::LogCapture log;
    const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -4});
    camera->orthographic = true;
    camera->orthographicSize = 1.0f;
    const auto body = Create<SceneObject>("Body")->AddComponent<MeshRenderer>();
    body->SetSharedMaterial(Create<Material>(Shader::Find("Experimental/Fur/Dynamic")));
    body->GetTransform()->SetLocalScale(Vector3(1.0f));

    // No mesh: no buffer, and nothing said.
    const auto fur = Create<SceneObject>("Fur")->AddComponent<FurDynamic>();
    // Off while mr is filled in, so that the enabling below is the one that finds the renderer,
    // still without a mesh.
    fur->SetEnabled(false);
    fur->mr = body;
    fur->SetEnabled(true);
    EXPECT_FALSE(fur->buffer);
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
    fur->SetEnabled(false);

    body->mesh = Mesh::Cube();
    // Kept from before the enabling, which swaps the renderer's material for another.
    const Handle<Material> shared = body->SharedMaterial();
    fur->SetEnabled(true);
    ASSERT_TRUE(fur->buffer);
    EXPECT_EQ(fur->buffer->Count(), 2 * Mesh::Cube()->VertexCount());
    // Forty bytes are ten floats, hence the factor of 10 when the records are read back below.
    EXPECT_EQ(fur->buffer->Stride(), 40);
    EXPECT_EQ(ComputeBuffer::RandomWriteTarget(1), fur->buffer);
    EXPECT_NE(body->SharedMaterial(), shared) << "the renderer draws with materials of its own";
    EXPECT_THAT(log.Messages(), testing::Contains(testing::HasSubstr("FurDynamic Enable")));

    // Turned to show three faces: its shells, out to three quarters of the fur's length, widen its outline.
    body->GetTransform()->SetEulerAngles({30, 45, 0});
    // Writes to whatever material the renderer holds at the call, so it belongs after the
    // enabling. Of the 64 by 64 pixels it returns those that are not black within 0.05, which
    // takes a black background.
    const auto covered = [&](float length) {
        body->SharedMaterial()->SetFloat("_FurLength", length);
        const Image picture = screen.Frame();
        Testing::KeepPicture(picture, length > 0 ? "fur" : "fur_bare");
        return 64 * 64 - Testing::CountPixels(picture, kBlack, 0.05f);
    };
    const int bare = covered(0.0f);
    EXPECT_GT(bare, 600) << "the skin";
    EXPECT_GT(covered(0.3f), bare + 100) << "the strands stand out";
    std::vector<float> records(static_cast<std::size_t>(fur->buffer->Count()) * 10);
    fur->buffer->GetData(std::span<float>(records));
    EXPECT_EQ(records[9], 1.0f);

    // A second handle to the same buffer, to see that disabling destroys it and does not merely
    // drop the component's reference.
    const Handle<ComputeBuffer> buffer = fur->buffer;
    fur->SetEnabled(false);
    EXPECT_FALSE(ComputeBuffer::RandomWriteTarget(1)) << "a disposed buffer stays bound no more";
    EXPECT_FALSE(buffer);
    screen.Frame();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Prototypes, ACloudRendersItsExposedNoiseOverItsOwn) {
    using namespace Graphics::Experimental;
    const auto cloud = Create<SceneObject>("Cloud")->AddComponent<VolumetricCloud>();
    EXPECT_FALSE(cloud->RenderingNoise());
    cloud->_data = Create<VolumetricCloudData>();
    EXPECT_EQ(cloud->_data->_channelInfoA.blockSize, 16);
    cloud->_data->_noiseTexture = Create<Texture3D>(4, 4, 4);
    EXPECT_EQ(cloud->RenderingNoise(), cloud->_data->_noiseTexture);
    cloud->_data->exposedTexture = Create<Texture3D>(2, 2, 2);
    // The noise texture is still set here, so this shows the exposed one winning over it.
    EXPECT_EQ(cloud->RenderingNoise(), cloud->_data->exposedTexture);
    lua.Set("cloud", cloud);
    lua.Run(R"(
        assert(cloud._renderingNoise == cloud._data.exposedTexture)
        assert(cloud._data._channelInfoR.blockSize == 16)
    )");
}

}  // namespace
}  // namespace Torvik::Experimental

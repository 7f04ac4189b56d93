/*
 * Registers the post pipeline, its settings, its two enums and its size arithmetic with the type
 * registry. A script builds a PostPipelineSetting, hands it to a PostPipeline through SetSetting
 * and then calls Apply, which creates the buffers and cameras. The utility functions are static
 * and can be called without a pipeline.
 */
#include "rendering/pipeline/pipeline_types.h"

#include "engine/scene/scene_object.h"
#include "rendering/pipeline/post_pipeline.h"

namespace Torvik::Graphics::RenderPipeline {

void RegisterPipelineTypes(Base::TypeRegistry& types) {
    types.Describe("Torvik.Graphics.RenderPipeline", "The reduced-resolution post pipeline and its size arithmetic.");
    // None builds nothing at all. RAWRT and RAW both use the screen's size, but RAWRT goes through
    // a frame buffer and the blit-back camera, while RAW leaves the camera's target alone and
    // makes at most the grab texture.
    types
        .Enum<CameraResolution>("Torvik.Graphics.RenderPipeline.CameraResolution",
                                {{"None", CameraResolution::None},
                                 {"SD", CameraResolution::SD},
                                 {"HD", CameraResolution::HD},
                                 {"FULLHD", CameraResolution::FULLHD},
                                 {"RAWRT", CameraResolution::RAWRT},
                                 {"RAW", CameraResolution::RAW}})
        .Doc("The frame buffer's size class: 960 x 540, 1280 x 720, 1920 x 1080, or the screen's.");
    // GrabPassHalf halves each side, so the copy has about a quarter of the pixels. With a camera
    // resolution of None no copy is made, whatever is chosen here.
    types
        .Enum<GrabPass>("Torvik.Graphics.RenderPipeline.GrabPass", {{"NONE", GrabPass::NONE},
                                                                    {"GrabPassHalf", GrabPass::GrabPassHalf},
                                                                    {"GrabPassFull", GrabPass::GrabPassFull}})
        .Doc("Whether the opaque picture is copied for distortion shaders, and at what size.");

    // The pipeline keeps a shared pointer to this object and reads it in Apply, so a field changed
    // later takes effect only at the next Apply.
    types.Class<PostPipelineSetting>("Torvik.Graphics.RenderPipeline.PostPipelineSetting")
        .Doc("The settings of a post pipeline: resolution, grab pass and dynamic resolution.")
        .Constructor<>()
        .Field("cameraResolution", &PostPipelineSetting::cameraResolution)
        .Field("grabPass", &PostPipelineSetting::grabPass)
        .Field("allowDynamicResolution", &PostPipelineSetting::allowDynamicResolution);

    // The three getters at the end give null until Apply has made the object in question. Apply
    // also destroys the earlier ones, so scripts should fetch them again after each call.
    types.Class<PostPipeline, Engine::Component>("Torvik.Graphics.RenderPipeline.PostPipeline")
        .Doc("Renders its camera into a smaller frame buffer that a blit-back camera copies to the screen.")
        .Method("SetSetting", &PostPipeline::SetSetting)
        .Names({"setting"})
        .Method("Apply", &PostPipeline::Apply)
        .DocMember(
            "Builds the pipeline from the settings, in place of the last one; needed again for a new screen size.")
        .Method("SetDynamicResolution", &PostPipeline::SetDynamicResolution)
        .Names({"scaleValue"})
        .Method("GetDynamicResolution", &PostPipeline::GetDynamicResolution)
        .Method("GetBlitBackCamera", &PostPipeline::GetBlitBackCamera)
        .Method("GetFrameBuffer", &PostPipeline::GetFrameBuffer)
        .Method("GetGrabPassBuffer", &PostPipeline::GetGrabPassBuffer);

    // FitScreenAspect throws when a side is below 1. The two GetRenderTexture functions create a
    // new texture at every call, which the caller has to destroy.
    types.Class<PostPipelineUtility>("Torvik.Graphics.RenderPipeline.PostPipelineUtility")
        .Doc("The size arithmetic of the post pipeline, also used by the screen-size query.")
        .Static("GetResolutionSize", &PostPipelineUtility::GetResolutionSize)
        .Static("FitScreenAspect", &PostPipelineUtility::FitScreenAspect)
        .Static("GetRenderTextureColorDepth", &PostPipelineUtility::GetRenderTextureColorDepth)
        .Static("GetRenderTextureColorOnly", &PostPipelineUtility::GetRenderTextureColorOnly);
}

}  // namespace Torvik::Graphics::RenderPipeline

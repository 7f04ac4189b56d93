/*
 * Publishes RuntimeTextureCompress to the type registry, so that scripts can reach it by name.
 * Functions are declared as statics and the getters as static properties, each bound straight to
 * the C++ member, so a read goes to the live state and nothing is cached here. The documentation
 * strings repeat facts of the C++ class, such as the minimum size of 4 and the default of 256, and
 * have to change with it.
 */
#include "experimental/texture_compression/texture_compression_types.h"

#include "base/type_registry.h"
#include "experimental/texture_compression/runtime_texture_compress.h"

namespace Torvik::Experimental {

void RegisterTextureCompressionTypes(Base::TypeRegistry& types) {
    using RTC::RuntimeTextureCompress;
    types.Describe("Torvik.Experimental.RTC", "Compressing textures into ETC2 at run time.");
    // No constructor is declared, as the C++ class deletes its own; everything hangs on the type
    // itself. The properties are given a getter and no setter, so a new m_Size has to come through
    // Init. Some names differ from the member behind them: m_QuadSize calls QuadSize, which gives
    // 256 / 4 = 64 before any Init.
    types.Class<RuntimeTextureCompress>("Torvik.Experimental.RTC.RuntimeTextureCompress")
        .Doc("Compresses a square texture into ETC2 RGBA on the GPU: the compute program \"TextureCompressETC2\" "
             "encodes its blocks, which then become one shared compressed texture.")
        .Static("Init", &RuntimeTextureCompress::Init)
        .Names({"size"})
        .DocMember("Loads the program and makes the textures for sources of size x size (at least 4), releasing "
                   "those of an earlier Init.")
        .Static("IsSupported", &RuntimeTextureCompress::IsSupported)
        .DocMember("Compute programs run, and integer storage images and ETC2 textures are there.")
        .Static("CompressTexture", &RuntimeTextureCompress::CompressTexture)
        .Names({"source"})
        .DocMember("The compressed texture, the same one each call, or nil after a warning or an error. The source "
                   "is at least m_Size pixels each way.")
        .StaticProperty("SupportsCopyTextureBetweenRTAndTexture",
                        &RuntimeTextureCompress::SupportsCopyTextureBetweenRTAndTexture)
        .DocMember("Whether texels are copied on the GPU between render textures and textures; else the blocks are "
                   "read back and uploaded.")
        .StaticProperty("IsInit", &RuntimeTextureCompress::IsInit)
        .DocMember("Init has made the textures of this run.")
        .StaticProperty("m_Size", &RuntimeTextureCompress::Size)
        .DocMember("The side of the source and of the result in pixels; 256 until Init.")
        .StaticProperty("m_DscFormat", &RuntimeTextureCompress::DscFormat)
        .DocMember("The format of the result: ETC2 RGBA.")
        .StaticProperty("m_QuadSize", &RuntimeTextureCompress::QuadSize)
        .DocMember("Blocks per side: m_Size div 4.")
        .StaticProperty("shader", &RuntimeTextureCompress::Shader)
        .DocMember("The compute program, or nil.")
        .StaticProperty("m_CompressTexture", &RuntimeTextureCompress::CompressTextureTarget)
        .DocMember("The blocks, one a texel of four 32-bit unsigned integers, or nil.")
        .StaticProperty("m_DecodeTexture", &RuntimeTextureCompress::DecodeTexture)
        .DocMember("The compressed result, or nil.");
}

}  // namespace Torvik::Experimental

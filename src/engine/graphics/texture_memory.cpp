/*
 * Adds up the bytes of the living textures by walking every entity, with render textures counted
 * apart from the rest.
 */
#include "engine/graphics/texture_memory.h"

#include "engine/graphics/render_texture.h"

namespace Engine {

TextureMemory TextureMemory::Measure() {
    TextureMemory sum;
    for (const Base::EntityId id : Base::Entity::All()) {
        const auto* texture = dynamic_cast<const Texture*>(Base::Entity::Find(id));
        // The cast gives null for entities that are no textures; those already being destroyed are
        // left out too.
        if (!texture || texture->IsDying()) {
            continue;
        }
        // A render texture is a Texture as well, so it must be told apart here.
        if (dynamic_cast<const RenderTexture*>(texture)) {
            ++sum.renderTextures;
            sum.renderTextureBytes += static_cast<std::int64_t>(texture->GpuBytes());
        } else {
            ++sum.textures;
            sum.memoryBytes += static_cast<std::int64_t>(texture->MemoryBytes());
            sum.gpuBytes += static_cast<std::int64_t>(texture->GpuBytes());
        }
    }
    return sum;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"

namespace Engine {

enum class Antialiasing { None, SmoothEdges };

/// One kind of setting of a profile. Each kind is a class of its own, by which it is looked up.
class PostEffectSettings : public Base::Object {
public:
    /// A profile's settings that are switched off count as absent.
    bool enabled = true;
};

/// The tint and saturation of the picture.
class ColorAdjustments final : public PostEffectSettings {
public:
    Color tint = kWhite;
    float saturation = 1.0f;
};

/// Smooths the edges of the picture.
class EdgeSmoothing final : public PostEffectSettings {};

/// The settings that a camera's post effects take from an asset, which many cameras may share. The first enabled
/// settings of each kind count.
class PostProfile final : public EngineObject {
public:
    /// The first of exactly that class, switched on or not; null when there is none.
    [[nodiscard]] std::shared_ptr<PostEffectSettings> Find(const std::type_info& type) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Find() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }
    /// The first of exactly that class that is switched on; null when there is none.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindEnabled() const {
        return std::static_pointer_cast<T>(FindEnabled(typeid(T)));
    }

    std::vector<std::shared_ptr<PostEffectSettings>> settings;

private:
    [[nodiscard]] std::shared_ptr<PostEffectSettings> FindEnabled(const std::type_info& type) const;
};

/// While it runs, reworks the finished picture of its object's camera, which must be there first.
class PostEffects final : public Component {
public:
    /// When set, its enabled settings take the place of the fields below.
    Handle<PostProfile> profile;
    Antialiasing antialiasing = Antialiasing::None;
    /// Multiplies every pixel.
    Color tint = kWhite;
    /// 0 is grey.
    float saturation = 1.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Apply(Painter& painter);

    Handle<Camera> m_camera;
    std::shared_ptr<CommandList> m_commands = std::make_shared<CommandList>();
    Handle<Material> m_material;
    /// The picture as it was, since a target cannot be read while it is drawn into.
    Handle<RenderTexture> m_copy;
};

}  // namespace Engine

/*
 * Lets scripts open the texture streaming box, with a tagged scene object as the only record that
 * it is already open.
 */
#include "engine/scene/scene_object.h"
#include "shell/util/util_experimental.h"
#include "ui/devtools/texture_streaming_summary.h"

namespace Torvik::Lua::Util {
namespace {

constexpr std::string_view kSummaryTag = "TextureStreamingSummary";

void ShowTextureStreamingSum() {
    if (!Engine::SceneObject::FindTagged(kSummaryTag).empty()) {
        return;
    }
    const auto object = Engine::Create<Engine::SceneObject>(std::string(kSummaryTag));
    // The check above searches for this tag; without it, each call would add another box.
    object->SetTag(std::string(kSummaryTag));
    object->AddComponent<UI::ShowTextureStreamingSummary>();
}

}  // namespace

void RegisterStreamingSummaryFacade(UtilBuilder& util) {
    util.Static("ShowTextureStreamingSum", &ShowTextureStreamingSum)
        .DocMember("Shows a box with what the textures take, once: nothing while an object tagged "
                   "\"TextureStreamingSummary\" is there.");
}

}  // namespace Torvik::Lua::Util

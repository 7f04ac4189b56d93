/*
 * Implements the scene helpers that scripts call with a node, which may be a scene object or one
 * of its components. ObjectOf reduces the node to its object, and the lookups, edits and removals
 * then work on that object or its transform. Child, Peer, ClearChild, Add and Get accept a null
 * node, while the text, colour and particle setters need a node that yields an object. The other
 * helpers load sprites, start tweens and convert or limit positions.
 */
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/text.h"
#include "shell/game/c_game.h"
#include "shell/util/util.h"

namespace Torvik::Lua::Util {
namespace {

using Engine::Component;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using Search = SceneObject::Search;

/// Null for a null node. Throws for an asset.
Handle<SceneObject> ObjectOf(Node node) {
    if (const auto component = node.As<Component>()) {
        return component->Owner();
    }
    return Base::FromValue<Handle<SceneObject>>(Base::ToValue(node));
}

Engine::Color ParseRgb(const std::string& text) {
    // "255;128;0" becomes red 1.0, green about 0.502, blue 0.0. Values are not clamped here, and
    // alpha is fixed at 1.
    const std::vector<std::string> channels = Base::Split(text, ";");
    if (channels.size() != 3) {
        throw Base::FormatError(fmt::format("\"{}\" is not a colour of the form \"red;green;blue\"", text));
    }
    const auto channel = [&](int index) { return static_cast<float>(Base::Parse<int>(channels[index])) / 255.0f; };
    return {channel(0), channel(1), channel(2), 1.0f};
}

}  // namespace

Handle<SceneObject> Child(Node node, Text path) {
    const auto child = node ? ObjectOf(node)->GetTransform()->Find(path) : nullptr;
    return child ? child->Owner() : nullptr;
}

// When the object has no parent, Child receives null and answers null, so siblings of a root are
// not found this way.
Handle<SceneObject> Peer(Node node, Text path) {
    return node ? Child(ObjectOf(node)->GetTransform()->Parent(), path) : nullptr;
}

void ClearChild(Node node) {
    if (!node) {
        return;
    }
    const auto transform = ObjectOf(node)->GetTransform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = transform->ChildCount() - 1; i >= 0; --i) {
        Engine::Destroy(transform->Child(i)->Owner());
    }
}

Handle<Component> Add(Node node, const Base::TypeInfo& type) {
    const auto object = ObjectOf(node);
    if (!object) {
        return nullptr;
    }
    // The new one first, so that a class that cannot be added costs the object nothing.
    const auto replaced = object->GetComponents(type);
    // The old components were listed before this call, so the loop below cannot destroy the one
    // just added.
    const auto added = object->AddComponent(type);
    for (const auto component : replaced) {
        // The transform would take the object with it.
        if (!component.As<Engine::Transform>()) {
            Engine::Destroy(component);
        }
    }
    return added;
}

Handle<Component> Get(Node node, const Base::TypeInfo& type, Text path) {
    const auto child = Child(node, path);
    return child ? child->GetComponent(type) : nullptr;
}

void SetTextColor(Node node, Text color) {
    if (const auto label = ObjectOf(node)->GetComponent<Engine::Ui::Text>()) {
        // The colour is parsed only once a label is found: a malformed string throws here, but on
        // a node without text it merely leads to the log entry.
        label->SetColor(ParseRgb(color));
    } else {
        Base::LogError("No text on this transform");
    }
}

void SetChildsColor(Node node, Engine::Color color) {
    for (const auto graphic : ObjectOf(node)->GetComponents<Engine::Ui::Graphic>(Search::AllChildren)) {
        graphic->SetColor(color);
    }
}

void SetRichLabelText(Node node, Text text) {
    if (const auto label = ObjectOf(node)->GetComponent<Engine::Ui::Text>()) {
        label->SetText(text);
    }
}

void SetCanvasShaderChannels(Engine::Ui::Canvas& canvas, int flags) {
    canvas.shaderChannels = flags;
}

void SetParticleLayer(Node node, int order) {
    const auto object = ObjectOf(node);
    // The emitter is only a gate. Once one is found, the order goes to every renderer the same
    // search returns, not just those of particles.
    if (object->GetComponent<Engine::ParticleEmitter>(Search::ActiveChildren)) {
        for (const auto renderer : object->GetComponents<Engine::Renderer>(Search::ActiveChildren)) {
            renderer->sortingOrder = order;
        }
    }
}

Handle<Engine::Sprite> LoadSrite(Text path) {
    const auto sprite = Engine::BuiltIn::Load<Engine::Sprite>(path);
    if (!sprite) {
        // A miss is logged and the null handle still goes back, so the caller has to check it.
        Base::LogInfo("Load Sprite path : {}Find null ...", path);
    }
    return sprite;
}

void TweenAnchorPosX(Engine::RectTransform& rect, float x, float duration, Base::Action<> callback) {
    const auto tween = Engine::Tween::AnchoredX(rect, x, duration);
    tween->ease = Engine::Ease::OutQuart;
    tween->onComplete += std::move(callback);
}

Engine::Ray ScreenPointToRay(const Engine::Camera& camera, Engine::Vector2 point) {
    return camera.ScreenRay(point);
}

bool WorldPosToScreenPos(const Engine::Camera* camera, Vector3 world, Vector3& screen) {
    // Cleared first, so that the output is defined even when there is no camera.
    screen = {};
    if (!camera) {
        return false;
    }
    const float scale = Base::Require(Gameplay::CGame::Instance(), "the game").resolutionScale;
    // With a resolutionScale of 0.5, a projected point (800, 600) becomes (400, 300); depth is
    // dropped and z is 0.
    screen = Vector3(Engine::Vector2(camera->WorldToScreen(world)) * scale, 0.0f);
    return std::isfinite(screen.x);
}

Vector3 AdjustPosInRect(Vector3 position, Engine::Rect rect) {
    // A rectangle without area means no limit rather than a single allowed point.
    if (rect.width == 0.0f || rect.height == 0.0f) {
        return position;
    }
    const Engine::Vector2 max = rect.Max();
    // The rectangle lies in the x-z plane, so its y range limits z. With x and y from 0, width 10
    // and height 5, (12, 3, -1) becomes (10, 3, 0).
    return {Engine::Clamp(position.x, rect.x, max.x), position.y, Engine::Clamp(position.z, rect.y, max.y)};
}

}  // namespace Torvik::Lua::Util

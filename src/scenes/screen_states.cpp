/*
 * Reads loosely typed script arguments for the screen states and tests touches against a collider.
 * `Integer` and `Flag` both fetch through `At`, so a short list and a nil item end alike, in an
 * empty result.
 */
#include "scenes/screen_states.h"

#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"

namespace Gameplay {
namespace StateArgument {

const Base::Value& At(const StateArguments& arguments, std::size_t index) {
    // Static, because the function returns a reference that must outlive the call.
    static const Base::Value kNil;
    return index < arguments.size() ? arguments[index] : kNil;
}

std::optional<int> Integer(const StateArguments& arguments, std::size_t index) {
    const Base::Value& item = At(arguments, index);
    double number = 0.0;
    switch (item.GetKind()) {
        case Base::Value::Kind::Integer:
            number = static_cast<double>(item.AsInteger());
            break;
        case Base::Value::Kind::Float:
            number = std::nearbyint(item.AsFloat());
            break;
        default:
            return std::nullopt;
    }
    // Checked before the cast, which is undefined for values out of range. The negated form also
    // refuses NaN, as NaN fails both comparisons. 2147483647 passes; 2147483648 gives nothing.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<bool> Flag(const StateArguments& arguments, std::size_t index) {
    const Base::Value& item = At(arguments, index);
    switch (item.GetKind()) {
        case Base::Value::Kind::Bool:
            return item.AsBool();
        case Base::Value::Kind::Integer:
            return item.AsInteger() != 0;
        case Base::Value::Kind::Float:
            return item.AsFloat() != 0.0;
        default:
            return std::nullopt;
    }
}

}  // namespace StateArgument

bool TouchHitsCollider(const Engine::Handle<Engine::BoxCollider>& collider, Engine::Vector2 screenPoint,
                       float maxDistance) {
    if (!collider) {
        return true;
    }
    // Looked up on each call, so a change of main camera takes effect at the next touch.
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    return camera && collider->Raycast(camera->ScreenRay(screenPoint), maxDistance).has_value();
}

}  // namespace Gameplay

#pragma once

#include "base/convert.h"
#include "engine/graphics/properties.h"

/// Scripts name a shader property by its text or by its number. Include this wherever such a function is registered.
template <>
struct Base::Converter<Engine::PropertyId> {
    static constexpr Shape kShape = Converter<Value>::kShape;

    static Value To(Engine::PropertyId id) { return id.Number(); }
    static Engine::PropertyId From(const Value& value) {
        return value.GetKind() == Value::Kind::Text ? Engine::PropertyId(value.AsText())
                                                    : Engine::PropertyId(FromValue<int>(value));
    }
};

/*
 * Holds the runtime of the current run and checks what Java's values contain. `SetRuntime` stores
 * it, `FindClass` and `IsAvailable` consult it, and shutdown empties it. The `As...` readers go
 * through `Expect`, which turns a wrong kind into an `Error`.
 */
#include "platform/java/java.h"

#include <fmt/format.h>

#include "engine/loop/application.h"

namespace Java {
namespace {

std::shared_ptr<Runtime>& TheRuntime() {
    static std::shared_ptr<Runtime> runtime;
    return runtime;
}

// Each run sets its own: a restart without the SDKs has no Java.
const bool kForgottenAtShutdown = (
    Engine::Application::OnShutDown() += [] { TheRuntime() = nullptr; }, true);

template <class T>
const T& Expect(const Value::Content& content, std::string_view expected) {
    // Indexed by the variant's `index()`, so the order must match the alternatives of
    // `Value::Content`: an `std::int64_t` has index 3 and reads as "a long".
    constexpr std::string_view kKinds[] = {"null", "a boolean", "an int", "a long", "a string", "an object", "a proxy"};
    const T* held = std::get_if<T>(&content);
    if (!held) {
        throw Error(fmt::format("Java gave {} where {} was expected", kKinds[content.index()], expected));
    }
    return *held;
}

bool IsNull(const Value::Content& content) {
    return std::holds_alternative<std::nullptr_t>(content);
}

}  // namespace

bool Value::AsBool() const {
    return Expect<bool>(m_content, "a boolean");
}

Platform::Text Value::AsText() const {
    // Null is tested first because `Expect` would throw on it; an empty Java string stays an empty
    // text, distinct from null.
    return IsNull(m_content) ? Platform::Text() : Expect<std::string>(m_content, "a string");
}

std::shared_ptr<Object> Value::AsObject() const {
    return IsNull(m_content) ? nullptr : Expect<std::shared_ptr<Object>>(m_content, "an object");
}

void Proxy::RefuseCall(std::string_view method) const {
    throw Error(fmt::format("the proxy for {} has no method '{}' with those arguments", m_interfaceName, method));
}

void SetRuntime(std::shared_ptr<Runtime> runtime) {
    TheRuntime() = std::move(runtime);
}

bool IsAvailable() {
    return TheRuntime() != nullptr;
}

std::shared_ptr<Object> FindClass(std::string_view name) {
    return TheRuntime() ? TheRuntime()->FindClass(name) : nullptr;
}

}  // namespace Java

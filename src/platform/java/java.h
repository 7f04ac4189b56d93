#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/object.h"
#include "platform/nullable_text.h"

/// All that the client knows of Java: classes by name, their fields and methods, and interfaces implemented in C++.
/// Java's own way in is `postMessage` of the host class, which is `Engine::PostMessage`.
namespace Java {

/// The engine's class on the Java side, and its static field that holds the application's activity.
inline constexpr std::string_view kHostClass = "torvik.engine.Host";
inline constexpr std::string_view kActivityField = "activity";

/// Java threw, lacks the class or member, or answered with the wrong type.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;
class Proxy;

/// An argument or a result. Numbers and flags fit both the primitive parameter and its box.
class Value {
public:
    using Content = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, std::string, std::shared_ptr<Object>,
                                 std::shared_ptr<Proxy>>;

    /// Null, which is also the result of a void method.
    Value() = default;
    template <std::convertible_to<Content> T>
    Value(T content) : m_content(std::move(content)) {}
    Value(const Platform::Text& text) : m_content(text ? Content(*text) : Content()) {}

    [[nodiscard]] const Content& Get() const noexcept { return m_content; }

    // Each throws `Error` when the value is something else. Null passes as a text and as an object.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] Platform::Text AsText() const;
    [[nodiscard]] std::shared_ptr<Object> AsObject() const;

private:
    Content m_content;
};

using Arguments = std::vector<Value>;

/// Keeps a Java object alive, or stands for a class and reaches its static members. Any thread.
class Object : public Base::Object {
public:
    /// Calls the public method of that name that takes these arguments. Throws `Error`.
    virtual Value Call(std::string_view method, const Arguments& arguments = {}) = 0;
    /// Reads a public field. Throws `Error`.
    [[nodiscard]] virtual Value Field(std::string_view name) = 0;
};

/// Implements a Java interface whose methods return nothing. Once passed to Java, it lives as long as Java holds it.
class Proxy : public Base::Object {
public:
    explicit Proxy(std::string interfaceName) : m_interfaceName(std::move(interfaceName)) {}

    [[nodiscard]] const std::string& InterfaceName() const noexcept { return m_interfaceName; }

    /// Runs on whichever thread Java calls from. What it throws is logged, and Java carries on.
    virtual void Invoke(std::string_view method, std::span<const Value> arguments) = 0;

protected:
    [[noreturn]] void RefuseCall(std::string_view method) const;

private:
    std::string m_interfaceName;
};

/// A virtual machine, or something that plays one.
class Runtime {
public:
    virtual ~Runtime() = default;

    /// `name` has dots between packages and "$" before a nested class. Throws `Error` when there is no such class.
    [[nodiscard]] virtual std::shared_ptr<Object> FindClass(std::string_view name) = 0;
};

/// Called once in a run, before the first frame. A run that never calls it has no Java; the application's shutdown
/// forgets the runtime.
void SetRuntime(std::shared_ptr<Runtime> runtime);
[[nodiscard]] bool IsAvailable();

/// Null in a process without Java.
[[nodiscard]] std::shared_ptr<Object> FindClass(std::string_view name);

}  // namespace Java

/*
 * Stands in for the Java side: class lookups and `getInstance` lead back to the same object, so
 * calls on whatever the code under test obtains end up in one list of text. A call is checked
 * against `missing`, described, recorded and then answered from `answers`, which tests fill
 * beforehand.
 */
#include "recording_java.h"

#include "base/text.h"

namespace Testing {
namespace {

// One overload per kind of value keeps the types apart in the text: 7 as 32 bits reads "7", as 64
// bits "7L", and as a string "'7'".
struct Describer {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool flag) const { return fmt::to_string(flag); }
    std::string operator()(std::int32_t number) const { return fmt::to_string(number); }
    std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
    std::string operator()(const std::string& text) const { return fmt::format("'{}'", text); }
    std::string operator()(const std::shared_ptr<Java::Object>&) const { return "object"; }
    // The last part of the interface name is shown, so "a.b.Listener" reads "<Listener>"; a null
    // proxy reads like any null.
    std::string operator()(const std::shared_ptr<Java::Proxy>& proxy) const {
        if (!proxy) {
            return "null";
        }
        return fmt::format("<{}>", Base::Split(proxy->InterfaceName(), ".").back());
    }
};

}  // namespace

RecordingJava& RecordingJava::Install() {
    const auto java = std::make_shared<RecordingJava>();
    Java::SetRuntime(java);
    return *java;
}

Java::Value RecordingJava::Call(std::string_view method, const Java::Arguments& arguments) {
    const std::string name(method);
    // Thrown before anything is recorded, so a missing method leaves no entry in the calls.
    if (missing.contains(name)) {
        throw Java::Error("no method " + name);
    }
    std::vector<std::string> described;
    for (const Java::Value& argument : arguments) {
        described.push_back(std::visit(Describer(), argument.Get()));
        // A null proxy does not replace the one kept from an earlier call.
        if (const auto* proxy = std::get_if<std::shared_ptr<Java::Proxy>>(&argument.Get()); proxy && *proxy) {
            proxies[name] = *proxy;
        }
    }
    m_calls.push_back(fmt::format("{}({})", name, Base::Join(described, ", ")));
    return name == "getInstance" ? Java::Value(Self()) : answers[name];
}

}  // namespace Testing

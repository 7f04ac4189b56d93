#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/java/java.h"

namespace Testing {

/// Plays every Java class and object at once, and writes down what it is asked. Main thread only.
class RecordingJava final : public Java::Runtime, public Java::Object {
public:
    /// Makes a new one the process's runtime.
    static RecordingJava& Install();

    /// The calls since the last time, such as `localPush(7L, 'title', null, true, <interface name>)`.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    std::shared_ptr<Java::Object> FindClass(std::string_view) override { return Self(); }
    Java::Value Field(std::string_view) override { return hasActivity ? Java::Value(Self()) : Java::Value(); }
    Java::Value Call(std::string_view method, const Java::Arguments& arguments) override;

    std::shared_ptr<Java::Object> Self() { return Base::Share<Java::Object>(this); }

    bool hasActivity = true;
    /// By method. Any other answers null.
    std::map<std::string, Java::Value> answers;
    /// The methods that throw.
    std::set<std::string> missing;
    /// The last one passed to each method.
    std::map<std::string, std::shared_ptr<Java::Proxy>> proxies;

private:
    std::vector<std::string> m_calls;
};

}  // namespace Testing

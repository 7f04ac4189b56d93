#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The running components of one class, oldest first. Each joins when it is enabled and leaves when it is disabled.
template <class T>
class Roster {
public:
    static void Join(T& member) { Members()[member.InstanceId()] = &member; }
    static void Leave(const T& member) { Members().erase(member.InstanceId()); }

    /// A copy, so callbacks may run while it is walked.
    [[nodiscard]] static std::vector<Handle<T>> All() {
        std::vector<Handle<T>> all;
        all.reserve(Members().size());
        for (const auto& [id, member] : Members()) {
            all.emplace_back(member);
        }
        return all;
    }

private:
    static std::map<int, T*>& Members() {
        static auto& members = *new std::map<int, T*>;
        return members;
    }
};

}  // namespace Engine

#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The running components of one class, oldest first. Each joins when it is enabled and leaves when it is disabled.
template <class T>
class Roster {
public:
    static void Join(T& member) {
        if (Spares().empty()) {
            Members()[member.InstanceId()] = &member;
            return;
        }
        Node node = std::move(Spares().back());
        Spares().pop_back();
        node.key() = member.InstanceId();
        node.mapped() = &member;
        Members().insert(std::move(node));
    }

    static void Leave(const T& member) {
        if (Node node = Members().extract(member.InstanceId())) {
            Spares().push_back(std::move(node));
        }
    }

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
    using Node = typename std::map<int, T*>::node_type;

    /// The nodes of those that have left, so that showing and hiding a pooled object allocates nothing.
    static std::vector<Node>& Spares() {
        static auto& spares = *new std::vector<Node>;
        return spares;
    }

    static std::map<int, T*>& Members() {
        static auto& members = *new std::map<int, T*>;
        return members;
    }
};

}  // namespace Engine

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/value.h"
#include "core/pools/object_pool.h"
#include "engine/loop/application.h"

/// Lets a hot patch give any object further fields of type `T`, in a table beside it. The table keeps a shared object
/// alive until its fields are released, or the run ends: the next run patches its own objects, in its own Lua state.
/// Main thread only.
template <class T>
class PatchField {
public:
    T _Value{};

    /// Throws for a nil object.
    static void SetField(const Base::Value& object, const std::string& name, T value) {
        if (object.IsNil()) {
            throw Base::NullError("the object to set a field on is null");
        }
        std::shared_ptr<Fields>& fields = Table()[object];
        if (!fields) {
            fields = FieldsPool::Get();
        }
        Holder& holder = (*fields)[name];
        if (!holder) {
            holder = _Acquire();
        }
        // The old value goes last, since its destructor may come back here.
        std::swap(holder->_Value, value);
    }

    /// `T{}` if it has not been set.
    [[nodiscard]] static T GetField(const Base::Value& object, const std::string& name) {
        const auto entry = Table().find(object);
        return entry != Table().end() && entry->second->contains(name) ? entry->second->at(name)->_Value : T{};
    }

    static void ReleaseField(const Base::Value& object, const std::string& name) {
        const auto entry = Table().find(object);
        if (entry == Table().end() || !entry->second->contains(name)) {
            return;
        }
        if (entry->second->size() == 1) {
            ReleaseField(object);
        } else {
            _Release(std::move(entry->second->extract(name).mapped()));
        }
    }

    /// All of the object's fields.
    static void ReleaseField(const Base::Value& object) {
        const auto entry = Table().extract(object);
        if (!entry) {
            return;
        }
        const std::shared_ptr<Fields>& fields = entry.mapped();
        for (auto& [name, holder] : *fields) {
            _Release(std::move(holder));
        }
        // The pool hands a map out as it got it.
        fields->clear();
        FieldsPool::Release(fields);
    }

private:
    using Holder = std::unique_ptr<PatchField>;
    using Fields = std::unordered_map<std::string, Holder>;
    using FieldsPool = Ilvo::DictionaryPool<std::string, Holder>;

    using Objects = std::unordered_map<Base::Value, std::shared_ptr<Fields>>;

    /// Never destroyed, since the objects in it may release their fields as they go.
    static Objects& Table() {
        static auto& table = *new Objects;
        [[maybe_unused]] static const bool forgottenAtShutdown = (
            Engine::Application::OnShutDown() +=
            [] { [[maybe_unused]] const Objects ended = std::exchange(table, {}); },
            true);
        return table;
    }

    static std::deque<Holder>& FreeHolders() {
        static auto& holders = *new std::deque<Holder>;
        return holders;
    }

    static Holder _Acquire() {
        if (FreeHolders().empty()) {
            return std::make_unique<PatchField>();
        }
        Holder holder = std::move(FreeHolders().front());
        FreeHolders().pop_front();
        return holder;
    }

    static void _Release(Holder holder) {
        holder->_Value = T{};
        FreeHolders().push_back(std::move(holder));
    }
};

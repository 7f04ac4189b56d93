#pragma once

#include <memory>

#include "base/object.h"
#include "base/type_info.h"

/// Services that exist once. `T` derives from the base and has a public default constructor; making a `T` by hand does
/// not fill the slot. Instances are owned by shared pointers, so scripts can hold them (`Base::Share` gives one), and
/// are made on the main thread.
namespace Ilvo {

/// Made on first use, and kept until the process ends.
template <class T>
class Singleton : public Base::Object {
public:
    [[nodiscard]] static T& Instance() {
        if (!Slot()) {
            Slot() = std::make_shared<T>();
        }
        return *Slot();
    }

    [[nodiscard]] static bool IsValid() { return Slot() != nullptr; }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace Ilvo

namespace Framework::Utils::NonEngine {
namespace Detail {

void KeepUntilEndOfFrame(std::shared_ptr<Base::Object> object);
void LogDuplicateInstance(const Base::TypeInfo& type);

template <class T>
class DisposableSlot : public Base::Object {
public:
    /// Empties the slot. The instance's memory stays until the end of the frame, so it may be disposed of from inside
    /// one of its own callbacks. An override releases what it owns and calls this too.
    virtual void Dispose() { KeepUntilEndOfFrame(std::move(Slot())); }

protected:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace Detail

/// Made on first use, and again on the first use after `Dispose`.
template <class T>
class Singleton : public Detail::DisposableSlot<T> {
public:
    [[nodiscard]] static T& Instance() {
        std::shared_ptr<T>& slot = Singleton::Slot();
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *slot;
    }
    /// Whether one has been made since the last `Dispose`.
    [[nodiscard]] static bool IsValid() { return Singleton::Slot() != nullptr; }
};

/// Exists from `CreateInstance` to `Dispose`.
template <class T>
class LazySingleton : public Detail::DisposableSlot<T> {
public:
    /// Null while there is none.
    [[nodiscard]] static T* Instance() { return LazySingleton::Slot().get(); }

    /// A second call logs an error and keeps the first instance.
    static void CreateInstance() {
        if (Instance()) {
            Detail::LogDuplicateInstance(Base::TypeOf<T>());
        } else {
            LazySingleton::Slot() = std::make_shared<T>();
        }
    }
};

}  // namespace Framework::Utils::NonEngine
